#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <vector>

// The GUI thread's time on the CPU and its time spent ready to run but
// waiting for a core, from the kernel's scheduler statistics.
struct ThreadTimes
{
    qint64 cpuNs = 0;
    qint64 queuedNs = 0;
};

// One stretch between two ticks, with the thread's part of it: on the CPU (the
// window's own work), waiting for a core (other programs' turn); the rest it
// slept or blocked in a call.
struct Gap
{
    double wallMs = 0;
    double cpuMs = 0;
    double queuedMs = 0;
};

// The gaps between the ticks of a precise 10 ms timer on the GUI thread: how
// long its event loop went without turning. With BENCH_TRACE_GAPS set, each
// gap over 30 ms is told on stderr as it ends.
class GapMeter
{
public:
    GapMeter();

    void start();
    // Counts the stretch since the last tick too: a stall just before the end.
    void stop();
    // Prints the gaps, the worst with its parts, the 99th percentile, the
    // gaps over 50 ms, and the longest gap less its wait for a core.
    void print() const;

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    ThreadTimes m_lastTimes;
    std::vector<Gap> m_gaps;
    bool m_traced = false;
};
