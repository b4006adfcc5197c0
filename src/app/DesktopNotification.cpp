/*
 * Drives the freedesktop notification service over the session bus, using asynchronous calls only.
 * show() subscribes to ActionInvoked and NotificationClosed. It asks for capabilities when a
 * button is wanted, then sends Notify. The id in Notify's reply decides which later signals belong
 * to this notification; signals that arrive before it is known are buffered and replayed.
 */
#include "DesktopNotification.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The key sent with the button's label; ActionInvoked carries it back, and only this key counts.
const QString ActionKey = QStringLiteral("button");

QDBusMessage call(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

// Runs done with the reply once the call is answered, or with an error reply.
template <typename Done> void whenAnswered(const QDBusMessage &message, QObject *context, Done done)
{
    // Both the watcher's parent and the connection's context are context, so destroying context
    // drops the pending callback.
    auto *watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, done] {
        // deleteLater, not delete, because the watcher is still in use by its own signal and by
        // done below.
        watcher->deleteLater();
        done(*watcher);
    });
}

} // namespace

DesktopNotification::DesktopNotification(QObject *parent)
    : QObject(parent)
{
}

bool DesktopNotification::isAvailable()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    // Many desktops start their notification service on the first call.
    return bus.interface()->isServiceRegistered(Service).value()
        || bus.interface()->activatableServiceNames().value().contains(Service);
}

void DesktopNotification::show(const QString &summary, const QString &body, const QString &actionLabel)
{
    m_summary = summary;
    m_body = body;
    m_actionLabel = actionLabel;
    // A zero id puts both signal handlers into buffering mode until the new Notify reply arrives.
    m_id = 0;
    listen();
    if (actionLabel.isEmpty()) {
        sendNotify(false);
        return;
    }
    // A button the service would not show would leave the user nothing to click.
    whenAnswered(call(QStringLiteral("GetCapabilities")), this, [this](const QDBusPendingCall &answer) {
        // An error reply makes isValid() false and sends the notification without a button, as for
        // a service that lacks "actions".
        const QDBusPendingReply<QStringList> capabilities = answer;
        sendNotify(capabilities.isValid() && capabilities.value().contains(QStringLiteral("actions")));
    });
}

// Before the notification goes out, so that no answer to it is missed.
void DesktopNotification::listen()
{
    if (m_listening)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    m_listening = bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                              SLOT(onActionInvoked(uint, QString)))
        && bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                       SLOT(onNotificationClosed(uint, uint)));
}

void DesktopNotification::sendNotify(bool withAction)
{
    QDBusMessage notify = call(QStringLiteral("Notify"));
    // Actions are a flat list of key and label pairs; here there is one pair.
    const QStringList actions = withAction ? QStringList{ActionKey, m_actionLabel} : QStringList();
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("app.kelvane.Kelvane")}};
    // Notify takes, in order: application name, replaces-id 0 for a new notification, icon,
    // summary, body, actions, hints, and expiry -1 for the server's default.
    notify << QStringLiteral("Kelvane") << uint(0) << QStringLiteral("kelvane") << m_summary << m_body << actions
           << hints << int(-1);
    whenAnswered(notify, this, [this, withAction](const QDBusPendingCall &answer) {
        const QDBusPendingReply<uint> id = answer;
        // A failed call maps to id 0, which onNotifyAnswered treats as a refusal.
        onNotifyAnswered(id.isValid() ? id.value() : 0, withAction);
    });
}

void DesktopNotification::onNotifyAnswered(uint id, bool withAction)
{
    m_id = id;
    // 0 is never a notification id, so a refused or failed Notify reports closed() without
    // shown().
    if (id == 0) {
        Q_EMIT closed();
        return;
    }
    Q_EMIT shown(withAction);
    // m_id is already set, so the replayed calls below emit normally: the action first, then the
    // close. Buffered ids of other notifications are dropped.
    const bool acted = m_earlyActions.contains(id);
    const bool closedEarly = m_earlyCloses.contains(id);
    m_earlyActions.clear();
    m_earlyCloses.clear();
    if (acted)
        onActionInvoked(id, ActionKey);
    if (closedEarly)
        onNotificationClosed(id, 0);
}

void DesktopNotification::onActionInvoked(uint id, const QString &key)
{
    // While m_id is 0 the notification's id is unknown, so every id with the right key is kept for
    // onNotifyAnswered to match.
    if (m_id == 0 && key == ActionKey)
        m_earlyActions.append(id);
    if (m_id != 0 && id == m_id && key == ActionKey)
        Q_EMIT actionInvoked();
}

void DesktopNotification::onNotificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    if (m_id == 0)
        m_earlyCloses.append(id);
    if (m_id != 0 && id == m_id) {
        // Cleared so that a repeated close for the same id is not reported twice.
        m_id = 0;
        Q_EMIT closed();
    }
}
