#pragma once

#include <QList>
#include <QObject>
#include <QString>

// One desktop notification through org.freedesktop.Notifications on the
// session bus, with at most one button. Everything is asynchronous: the
// answer comes back as shown(), then actionInvoked() or closed().
class DesktopNotification : public QObject
{
    Q_OBJECT

public:
    explicit DesktopNotification(QObject *parent = nullptr);

    // True when a notification service owns its name on the session bus or
    // the bus can start one.
    [[nodiscard]] static bool isAvailable();

    // actionLabel, when given and the service shows buttons, becomes the
    // notification's one button.
    void show(const QString &summary, const QString &body, const QString &actionLabel = QString());

Q_SIGNALS:
    // The service took the notification; withAction when it has the button.
    void shown(bool withAction);
    void actionInvoked();
    // Closed by the user or the service, expired, or refused by the service.
    void closed();

private Q_SLOTS:
    void onActionInvoked(uint id, const QString &key);
    void onNotificationClosed(uint id, uint reason);

private:
    void listen();
    void sendNotify(bool withAction);
    void onNotifyAnswered(uint id, bool withAction);

    QString m_summary;
    QString m_body;
    QString m_actionLabel;
    uint m_id = 0;
    bool m_listening = false;
    // Answers that arrived before the reply that says which notification is
    // ours: the service may send both at once, in either order.
    QList<uint> m_earlyActions;
    QList<uint> m_earlyCloses;
};
