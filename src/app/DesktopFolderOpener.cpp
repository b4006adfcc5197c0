#include "DesktopFolderOpener.h"

#include <QDesktopServices>
#include <QUrl>

bool DesktopFolderOpener::openFolder(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
