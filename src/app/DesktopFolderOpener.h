#pragma once

#include "core/FolderOpener.h"

// Opens folders in the desktop's file manager.
class DesktopFolderOpener : public FolderOpener
{
public:
    bool openFolder(const QString &folder) override;
};
