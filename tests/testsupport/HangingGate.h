#pragma once

#include <QDeadlineTimer>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>

// Stands in for a folder that has stopped answering, as on a network mount
// that has gone away: a disk call that passes through it waits until the
// test opens the gate. The wait gives up after a minute only so that a
// program that does wait fails its test instead of hanging it.
class HangingGate
{
public:
    // Called on the thread that makes the disk call.
    void pass()
    {
        m_entered = true;
        QMutexLocker lock(&m_mutex);
        const QDeadlineTimer giveUp(60000);
        while (!m_open && !giveUp.hasExpired())
            m_opened.wait(&m_mutex, giveUp);
        m_passed = true;
    }

    void open()
    {
        QMutexLocker lock(&m_mutex);
        m_open = true;
        m_opened.wakeAll();
    }

    [[nodiscard]] bool entered() const { return m_entered; }
    [[nodiscard]] bool passed() const { return m_passed; }

private:
    QMutex m_mutex;
    QWaitCondition m_opened;
    bool m_open = false;
    std::atomic_bool m_entered = false;
    std::atomic_bool m_passed = false;
};
