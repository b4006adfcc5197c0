#pragma once

#include "DesktopNotification.h"
#include "RunNotice.h"

#include <QElapsedTimer>
#include <QObject>

class QWidget;
struct FileVerdict;

// A desktop notification when a long run ends while the window is not the
// active one, so that the user who turned to something else hears of it.
class RunEndNotice : public QObject
{
    Q_OBJECT

public:
    explicit RunEndNotice(QWidget &window, QObject *parent = nullptr);

    // Called as a run of count files starts.
    void runStarting(int count);
    void fileFinished(const FileVerdict &verdict);
    // How long a run must last to be worth a notification.
    void setMinimumDuration(qint64 ms) { m_minimumMs = ms; }

    [[nodiscard]] static bool worthNotifying(qint64 elapsedMs, qint64 minimumMs, bool windowActive);

    static constexpr qint64 DefaultMinimumMs = 5000;

Q_SIGNALS:
    // The notification's button: the folder of the run's first copy.
    void folderRequested(const QString &folder);

private:
    void notify();

    QWidget &m_window;
    DesktopNotification m_notification;
    RunNotice m_notice;
    QString m_noticeFolder; // the folder of the notification shown last
    QElapsedTimer m_clock;
    qint64 m_minimumMs = DefaultMinimumMs;
    int m_expected = 0;
    int m_finished = 0;
};
