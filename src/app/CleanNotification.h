#pragma once

#include "DesktopNotification.h"
#include "RunNotice.h"

#include <QObject>
#include <QTimer>

struct FileVerdict;

// `kelvane --clean --notify`: one desktop notification when the run is over,
// with a button that opens the folder of the copies. The program waits a
// while for that button before it ends with the run's status.
class CleanNotification : public QObject
{
    Q_OBJECT

public:
    explicit CleanNotification(QObject *parent = nullptr);

    void add(const FileVerdict &verdict) { m_notice.add(verdict); }
    // Sends the notification and ends the application with status once it
    // is answered; false without a notification service, and nothing sent.
    [[nodiscard]] bool finish(int status);

    static constexpr int AnswerWaitMs = 60 * 1000;

private:
    void onShown(bool withAction);
    void openFolder();
    void end();

    DesktopNotification m_notification;
    RunNotice m_notice;
    QTimer m_wait;
    int m_status = 0;
};
