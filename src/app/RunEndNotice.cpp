/*
 * Counts a run's verdicts and acts when the last expected one arrives. It shows a desktop
 * notification only if the run lasted at least the minimum time, the window is not active, and
 * notifications are available. runStarting must come first, to reset the notice, the expected
 * count and the clock.
 */
#include "RunEndNotice.h"

#include <QWidget>

RunEndNotice::RunEndNotice(QWidget &window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
    connect(&m_notification, &DesktopNotification::actionInvoked, this,
            [this] { Q_EMIT folderRequested(m_noticeFolder); });
}

void RunEndNotice::runStarting(int count)
{
    m_notice.clear();
    m_expected = count;
    m_finished = 0;
    m_clock.start();
}

// The run gives every file exactly one verdict, so the last one ends it,
// before its closing box waits for the user.
void RunEndNotice::fileFinished(const FileVerdict &verdict)
{
    // Verdicts beyond the expected count are ignored, so each run can notify at most once. With a
    // count of 0, no verdict ever notifies.
    if (m_finished >= m_expected)
        return;
    m_notice.add(verdict);
    if (++m_finished < m_expected)
        return;
    if (worthNotifying(m_clock.elapsed(), m_minimumMs, m_window.isActiveWindow()) && DesktopNotification::isAvailable())
        notify();
}

bool RunEndNotice::worthNotifying(qint64 elapsedMs, qint64 minimumMs, bool windowActive)
{
    // With the default 5000 ms, a 4999 ms run is never notified. A 5000 ms run is notified if the
    // window is inactive.
    return !windowActive && elapsedMs >= minimumMs;
}

void RunEndNotice::notify()
{
    m_noticeFolder = m_notice.copyFolder();
    // With no copy folder the button label is empty.
    const QString label = m_noticeFolder.isEmpty() ? QString() : RunNotice::openFolderLabel();
    m_notification.show(m_notice.summary(), m_notice.body(), label);
}
