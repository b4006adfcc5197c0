#pragma once

#include "core/FolderOpener.h"

// Opens folders in the desktop's file manager: through Qt in the window, and
// without a display (the command line) by asking the file manager over D-Bus.
class DesktopFolderOpener : public FolderOpener
{
public:
    bool openFolder(const QString &folder) override;
    // Asks the file manager to pick the file out (org.freedesktop.FileManager1).
    bool showFile(const QString &path) override;
};
