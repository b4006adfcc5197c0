#pragma once

#include <QFileInfo>
#include <QString>

// Shows a folder to the user in the desktop's file manager. Tests put a
// recorder in its place so that no file manager opens.
class FolderOpener
{
public:
    virtual ~FolderOpener() = default;

    // False when the desktop could not open the folder.
    virtual bool openFolder(const QString &folder) = 0;
    // The file's folder with the file picked out where the file manager can
    // do that; otherwise just its folder.
    virtual bool showFile(const QString &path) { return openFolder(QFileInfo(path).absolutePath()); }
};
