#include "DesktopFolderOpener.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>
#include <QUrl>

namespace {

const QString FileManager = QStringLiteral("org.freedesktop.FileManager1");

bool fileManagerAvailable(const QDBusConnection &bus)
{
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(FileManager).value()
        || bus.interface()->activatableServiceNames().value().contains(FileManager);
}

QDBusMessage fileManagerCall(const QString &method, const QString &path)
{
    QDBusMessage message = QDBusMessage::createMethodCall(FileManager, QStringLiteral("/org/freedesktop/FileManager1"),
                                                          FileManager, method);
    message << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    return message;
}

} // namespace

bool DesktopFolderOpener::openFolder(const QString &folder)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    // Qt opens URLs only with a display; the command line has none. The
    // program ends right after, so the call is answered before it goes on.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (fileManagerAvailable(bus)
        && bus.call(fileManagerCall(QStringLiteral("ShowFolders"), folder)).type() == QDBusMessage::ReplyMessage)
        return true;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {folder});
}

bool DesktopFolderOpener::showFile(const QString &path)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!fileManagerAvailable(bus))
        return FolderOpener::showFile(path);
    // Not waited for: starting the file manager may take a while.
    bus.asyncCall(fileManagerCall(QStringLiteral("ShowItems"), path));
    return true;
}
