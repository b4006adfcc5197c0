#pragma once

#include "core/FolderOpener.h"

#include <QStringList>

// Records the folders (and files) the program asked to show, instead of
// opening a file manager.
class RecordingFolderOpener : public FolderOpener
{
public:
    explicit RecordingFolderOpener(QStringList &opened, bool succeeds = true)
        : m_opened(opened)
        , m_succeeds(succeeds)
    {
    }

    bool openFolder(const QString &folder) override
    {
        m_opened.append(folder);
        return m_succeeds;
    }

    bool showFile(const QString &path) override
    {
        m_opened.append(path);
        return m_succeeds;
    }

private:
    QStringList &m_opened;
    bool m_succeeds;
};
