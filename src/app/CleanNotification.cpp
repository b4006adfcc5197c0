/*
 * Gathers file verdicts into a RunNotice, shows them as one desktop notification, then exits the
 * event loop with the stored status. finish() comes after all add() calls. end() stops the timer
 * and exits when the notification closes, when it shows without a button, when the button is used,
 * or when the wait runs out.
 */
#include "CleanNotification.h"

#include "DesktopFolderOpener.h"

#include <QCoreApplication>

CleanNotification::CleanNotification(QObject *parent)
    : QObject(parent)
{
    m_wait.setSingleShot(true);
    m_wait.setInterval(AnswerWaitMs);
    connect(&m_wait, &QTimer::timeout, this, &CleanNotification::end);
    connect(&m_notification, &DesktopNotification::shown, this, &CleanNotification::onShown);
    connect(&m_notification, &DesktopNotification::actionInvoked, this, &CleanNotification::openFolder);
    connect(&m_notification, &DesktopNotification::closed, this, &CleanNotification::end);
}

bool CleanNotification::finish(int status)
{
    if (!DesktopNotification::isAvailable())
        return false;
    m_status = status;
    // An empty label makes DesktopNotification send no button, so with no copy folder
    // onShown(false) ends the run as soon as the service answers.
    const QString label = m_notice.copyFolder().isEmpty() ? QString() : RunNotice::openFolderLabel();
    m_notification.show(m_notice.summary(), m_notice.body(), label);
    // Also when the service never answers.
    m_wait.start();
    return true;
}

void CleanNotification::onShown(bool withAction)
{
    if (!withAction)
        end();
}

void CleanNotification::openFolder()
{
    DesktopFolderOpener().openFolder(m_notice.copyFolder());
    end();
}

void CleanNotification::end()
{
    m_wait.stop();
    QCoreApplication::exit(m_status);
}
