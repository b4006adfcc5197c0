/*
 * Builds a fresh context menu for a row whenever the view asks for one. "What it carried…" is
 * enabled only for rows with a verdict, and "Show Copy" only when a copy was written and still
 * exists on disk. The menu and the details dialog are each held by a QPointer and delete
 * themselves on close. The old one is therefore deleted before a new one is made, and the pointer
 * reads null once it has closed. Folder and copy requests leave as signals.
 */
#include "RowMenu.h"

#include "FileListView.h"
#include "RowDetailsDialog.h"
#include "filelist/FileList.h"
#include "copy/CleanCopy.h"

#include <QFileInfo>
#include <QMenu>

namespace {

bool hasCopy(const QString &path, RowVerdict::Kind kind)
{
    const bool written = kind != RowVerdict::Kind::None && kind != RowVerdict::Kind::Failed;
    // The disk is checked when the menu pops up, not when the action is chosen.
    return written && QFileInfo::exists(OutputPathFor(path));
}

} // namespace

RowMenu::RowMenu(FileListView &view, const FileList &list, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_list(list)
{
    connect(&m_view, &FileListView::rowMenuRequested, this, &RowMenu::popUp);
}

void RowMenu::popUp(int position, const QPoint &globalPos)
{
    // Positions are 1-based, and a request outside 1..count is ignored.
    if (position < 1 || position > m_list.count())
        return;
    const QString path = m_list.itemText(position);
    const RowVerdict verdict = m_list.verdict(position);
    delete m_menu;
    m_menu = new QMenu(&m_view);
    m_menu->setObjectName(QStringLiteral("RowMenu"));
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    // Only the position is captured, so showDetails reads the row's verdict again when the action
    // is chosen.
    QAction *details = m_menu->addAction(tr("What it carried…"), this, [this, position] { showDetails(position); });
    details->setObjectName(QStringLiteral("WhatItCarriedAction"));
    details->setEnabled(verdict.kind != RowVerdict::Kind::None);
    QAction *folder = m_menu->addAction(tr("Open Folder"), this,
                                        [this, path] { Q_EMIT folderRequested(QFileInfo(path).absolutePath()); });
    folder->setObjectName(QStringLiteral("OpenFolderAction"));
    QAction *copy =
        m_menu->addAction(tr("Show Copy"), this, [this, path] { Q_EMIT copyRequested(OutputPathFor(path)); });
    copy->setObjectName(QStringLiteral("ShowCopyAction"));
    copy->setEnabled(hasCopy(path, verdict.kind));
    // The keyboard starts on "What it carried…" when it is enabled, otherwise on "Open Folder".
    m_menu->setActiveAction(details->isEnabled() ? details : folder);
    m_menu->popup(globalPos);
}

// The row as it is now: the run may have given it its verdict meanwhile.
void RowMenu::showDetails(int position)
{
    // The list may have shrunk while the menu was open, so a position past the end is dropped.
    if (position > m_list.count())
        return;
    delete m_dialog;
    m_dialog = new RowDetailsDialog(m_list.itemText(position), m_list.verdict(position), m_view.window());
    m_dialog->setAttribute(Qt::WA_DeleteOnClose);
    m_dialog->open();
}
