/*
 * Samples the GUI thread's event loop with a precise 10 ms timer and records, for each stretch
 * between two ticks, the wall time and the thread's CPU and run-queue time read from the Linux
 * scheduler statistics in /proc. start() sets the clock and the baseline readings, and each tick()
 * stores the differences from the previous tick as a Gap before making the current readings the
 * new baseline. stop() records the last stretch, and print() summarises a sorted copy.
 */
#include "GapMeter.h"

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int TickMs = 10;

ThreadTimes threadTimes()
{
    // Opened once and kept open; each call seeks back to the start to reread the current counters,
    // and a failed open leaves both times at 0.
    static QFile schedstat(QStringLiteral("/proc/thread-self/schedstat"));
    ThreadTimes times;
    if (!schedstat.isOpen() && !schedstat.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return times;
    schedstat.seek(0);
    const QList<QByteArray> fields = schedstat.readAll().simplified().split(' ');
    // The first two fields are nanoseconds spent on the CPU and nanoseconds spent waiting on a run
    // queue; a missing field reads as 0.
    times.cpuNs = fields.value(0).toLongLong();
    times.queuedNs = fields.value(1).toLongLong();
    return times;
}

} // namespace

GapMeter::GapMeter()
    : m_traced(qEnvironmentVariableIsSet("BENCH_TRACE_GAPS"))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(TickMs);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
}

void GapMeter::start()
{
    m_clock.start();
    m_last = 0;
    m_lastTimes = threadTimes();
    m_timer.start();
}

void GapMeter::stop()
{
    tick();
    m_timer.stop();
}

void GapMeter::tick()
{
    const qint64 now = m_clock.nsecsElapsed();
    const ThreadTimes times = threadTimes();
    const Gap gap{double(now - m_last) / 1e6, double(times.cpuNs - m_lastTimes.cpuNs) / 1e6,
                  double(times.queuedNs - m_lastTimes.queuedNs) / 1e6};
    if (m_traced && gap.wallMs > 30)
        std::fprintf(stderr, "gap %.1f ms (on the CPU %.1f ms, waiting for a core %.1f ms) ending at %.1f ms\n",
                     gap.wallMs, gap.cpuMs, gap.queuedMs, double(now) / 1e6);
    m_gaps.push_back(gap);
    m_last = now;
    m_lastTimes = times;
}

void GapMeter::print() const
{
    if (m_gaps.empty())
        return;
    std::vector<Gap> gaps = m_gaps;
    std::sort(gaps.begin(), gaps.end(), [](const Gap &a, const Gap &b) { return a.wallMs < b.wallMs; });
    const auto over50 = std::count_if(gaps.begin(), gaps.end(), [](const Gap &gap) { return gap.wallMs > 50; });
    // Index of the 99th percentile of the sorted gaps: 250 gaps give 247, and a single gap gives
    // 0.
    const size_t p99 = std::min(gaps.size() - 1, size_t(double(gaps.size()) * 0.99));
    double ownWorst = 0;
    for (const Gap &gap : gaps)
        ownWorst = std::max(ownWorst, gap.wallMs - gap.queuedMs);
    const Gap &worst = gaps.back();
    std::printf("gaps %zu\nworst_ms %.1f\nworst_cpu_ms %.1f\nworst_queued_ms %.1f\np99_ms %.1f\nover50 %ld\n"
                "own_worst_ms %.1f\n",
                gaps.size(), worst.wallMs, worst.cpuMs, worst.queuedMs, gaps[p99].wallMs, long(over50), ownWorst);
}
