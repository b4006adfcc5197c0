#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

// SIGINT and SIGTERM as a Qt signal: the handler only writes the signal's
// number into a pipe that the event loop watches, as nothing else is safe in
// a handler. One at a time; the previous handlers come back when it goes.
class StopSignals : public QObject
{
    Q_OBJECT

public:
    explicit StopSignals(QObject *parent = nullptr);
    ~StopSignals() override;

    // False when the pipe could not be made; the signals then end the
    // program as they would without it.
    [[nodiscard]] bool install();

    // The exit status a shell gives a program the signal ended: 128 + number.
    [[nodiscard]] static int exitStatusFor(int signal) { return 128 + signal; }

Q_SIGNALS:
    void received(int signal);

private:
    static void handle(int signal);
    void onReadable();

    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
    struct sigaction m_oldInterrupt
    {
    };
    struct sigaction m_oldTerminate
    {
    };
};
