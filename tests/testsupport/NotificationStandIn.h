#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

// Stands in for the desktop's notification service and file manager on a
// private bus: records each notification and each folder or file it is asked
// to show, and presses a notification's button or closes it when told to.
class NotificationStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    enum class Answer
    {
        None, // leave the notification showing
        PressButton, // the user presses its button, which closes it
        Close, // the user closes it
        PressButtonAtOnce, // the button's answer goes out even before the reply with the id
    };

    struct Notice
    {
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    // Registers both services on the bus at address; connected() says whether it did.
    explicit NotificationStandIn(const QString &address, QObject *parent = nullptr);
    ~NotificationStandIn() override;

    [[nodiscard]] bool connected() const { return m_registered; }

    Answer answer = Answer::None;
    bool showsActions = true;
    QList<Notice> notices;
    QStringList shownFolders; // ShowFolders
    QStringList shownItems; // ShowItems

public Q_SLOTS:
    uint Notify(const QString &appName, uint replacesId, const QString &appIcon, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int timeout);
    QStringList GetCapabilities() const;
    void CloseNotification(uint id);

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);
    // Not on the bus: for the test to wait on.
    void noticeReceived();
    void fileManagerCalled();

private:
    void answerNotice(uint id, const QStringList &actions);

    QDBusConnection m_bus;
    QString m_connectionName;
    bool m_registered = false;
};
