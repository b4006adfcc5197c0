/*
 * Serves the freedesktop notification and file manager interfaces on a private bus connection, so
 * tests can see what the program sent and script how the user answers. The constructor opens a
 * uniquely named connection, exports this object and a FileManagerStandIn, and claims both service
 * names. Notify records each notice and replies through answerNotice, either during the call or
 * later from the event loop. The file manager writes local paths straight into this object's
 * lists, which it holds by reference.
 */
#include "NotificationStandIn.h"

#include "FileManagerStandIn.h"

#include <QTimer>
#include <QUrl>

namespace {

// Gives each connection its own name, because connectToBus with a name already in use returns that
// existing connection instead of opening a new one.
int connections = 0;

QStringList localPaths(const QStringList &uris)
{
    QStringList paths;
    for (const QString &uri : uris)
        paths.append(QUrl(uri).toLocalFile());
    return paths;
}

} // namespace

FileManagerStandIn::FileManagerStandIn(QStringList &folders, QStringList &items, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_items(items)
{
}

void FileManagerStandIn::ShowFolders(const QStringList &uris, const QString &)
{
    m_folders.append(localPaths(uris));
    Q_EMIT called();
}

void FileManagerStandIn::ShowItems(const QStringList &uris, const QString &)
{
    m_items.append(localPaths(uris));
    Q_EMIT called();
}

NotificationStandIn::NotificationStandIn(const QString &address, QObject *parent)
    : QObject(parent)
    , m_bus(QDBusConnection::connectToBus(address, QStringLiteral("stand-in-%1").arg(++connections)))
    , m_connectionName(m_bus.name())
{
    // The child holds references to shownFolders and shownItems, so parenting it to this keeps it
    // from outliving them.
    auto *fileManager = new FileManagerStandIn(shownFolders, shownItems, this);
    connect(fileManager, &FileManagerStandIn::called, this, &NotificationStandIn::fileManagerCalled);
    const auto everything = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals;
    // The && chain stops at the first failure, so m_registered is true only when the connection is
    // up and both objects and both names were registered.
    m_registered = m_bus.isConnected()
        && m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this, everything)
        && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"))
        && m_bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), fileManager, everything)
        && m_bus.registerService(QStringLiteral("org.freedesktop.FileManager1"));
}

NotificationStandIn::~NotificationStandIn()
{
    QDBusConnection::disconnectFromBus(m_connectionName);
}

uint NotificationStandIn::Notify(const QString &appName, uint, const QString &, const QString &summary,
                                 const QString &body, const QStringList &actions, const QVariantMap &hints, int)
{
    notices.append({appName, summary, body, actions, hints});
    // replacesId is ignored, so each call adds a record, and ids are 1-based positions: the first
    // notice gets 1 and is notices[0].
    const uint id = uint(notices.size());
    // After the reply has gone out, as a person would act; or, as a busy
    // service may, before it.
    if (answer == Answer::PressButtonAtOnce)
        answerNotice(id, actions);
    else
        QTimer::singleShot(0, this, [this, id, actions] { answerNotice(id, actions); });
    Q_EMIT noticeReceived();
    return id;
}

void NotificationStandIn::answerNotice(uint id, const QStringList &actions)
{
    // A pressed answer with no actions sends no ActionInvoked but still closes the notice with
    // reason 3.
    const bool pressed = answer == Answer::PressButton || answer == Answer::PressButtonAtOnce;
    if (pressed && !actions.isEmpty())
        Q_EMIT ActionInvoked(id, actions.first());
    // Close reports reason 2 (dismissed by the user), and pressed answers report 3; None emits
    // nothing.
    if (answer != Answer::None)
        Q_EMIT NotificationClosed(id, answer == Answer::Close ? 2 : 3);
}

QStringList NotificationStandIn::GetCapabilities() const
{
    return showsActions ? QStringList{QStringLiteral("body"), QStringLiteral("actions")}
                        : QStringList{QStringLiteral("body")};
}

void NotificationStandIn::CloseNotification(uint id)
{
    // Reports reason 3 for any id, known or not.
    Q_EMIT NotificationClosed(id, 3);
}
