/*
 * Turns SIGINT and SIGTERM into the Qt signal received by means of a pipe to itself. install makes
 * a non-blocking pipe and points both signals at handle, which writes one byte holding the signal
 * number. A QSocketNotifier on the read end then calls onReadable from the event loop, which
 * drains the pipe and emits received once for each byte. The pipe is file-static because a handler
 * gets no object, so only one instance can be installed at a time; the destructor puts the earlier
 * handlers back and closes the pipe.
 */
#include "StopSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

int s_pipe[2] = {-1, -1};

} // namespace

StopSignals::StopSignals(QObject *parent)
    : QObject(parent)
{
}

StopSignals::~StopSignals()
{
    if (!m_installed)
        return;
    ::sigaction(SIGINT, &m_oldInterrupt, nullptr);
    ::sigaction(SIGTERM, &m_oldTerminate, nullptr);
    ::close(s_pipe[0]);
    ::close(s_pipe[1]);
    s_pipe[0] = s_pipe[1] = -1;
}

bool StopSignals::install()
{
    // A read end that is already open means another object has installed itself, so a second
    // install is refused.
    if (m_installed || s_pipe[0] >= 0 || ::pipe2(s_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action
    {
    };
    action.sa_handler = &StopSignals::handle;
    ::sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &m_oldInterrupt);
    ::sigaction(SIGTERM, &action, &m_oldTerminate);
    m_notifier = new QSocketNotifier(s_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &StopSignals::onReadable);
    m_installed = true;
    return true;
}

void StopSignals::handle(int signal)
{
    // write may change errno, and restoring it keeps the code the signal interrupted from seeing a
    // changed value.
    const int savedErrno = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = ::write(s_pipe[1], &number, 1);
    errno = savedErrno;
}

void StopSignals::onReadable()
{
    char numbers[16];
    ssize_t count = 0;
    // Reads until read returns 0 or fails on the empty non-blocking pipe, so a burst of signals is
    // all handled in one activation; two quick Ctrl+C presses leave two bytes and give two
    // received emissions.
    while ((count = ::read(s_pipe[0], numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i)
            Q_EMIT received(int(numbers[i]));
    }
}
