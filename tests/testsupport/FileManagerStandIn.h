/*
 * Stands in for org.freedesktop.FileManager1 on D-Bus: its public slots ShowFolders and ShowItems
 * are the interface's methods, and called is its signal.
 */
#pragma once

#include <QObject>
#include <QStringList>

// The org.freedesktop.FileManager1 side of NotificationStandIn.
class FileManagerStandIn : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Keeps references to folders and items, not copies, so both lists must outlive this object.
    FileManagerStandIn(QStringList &folders, QStringList &items, QObject *parent);

public Q_SLOTS:
    void ShowFolders(const QStringList &uris, const QString &startupId);
    void ShowItems(const QStringList &uris, const QString &startupId);

Q_SIGNALS:
    void called();

private:
    QStringList &m_folders;
    QStringList &m_items;
};
