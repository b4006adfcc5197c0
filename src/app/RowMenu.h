#pragma once

#include "RowDetailsDialog.h"

#include <QMenu>
#include <QObject>
#include <QPointer>

class FileList;
class FileListView;

// The menu of a row of the list: "What it carried…", "Open Folder" and
// "Show Copy". It pops up without blocking, and so does the details dialog,
// so both can be looked at while they show. Opening folders is the window's
// business: the menu only asks for it.
class RowMenu : public QObject
{
    Q_OBJECT

public:
    RowMenu(FileListView &view, const FileList &list, QObject *parent = nullptr);

    // The menu that shows, or null.
    [[nodiscard]] QMenu *menu() const { return m_menu; }
    // The last details dialog opened, while it shows.
    [[nodiscard]] RowDetailsDialog *detailsDialog() const { return m_dialog; }

Q_SIGNALS:
    void folderRequested(const QString &folder);
    void copyRequested(const QString &copy);

private:
    void popUp(int position, const QPoint &globalPos);
    void showDetails(int position);

    FileListView &m_view;
    const FileList &m_list;
    QPointer<QMenu> m_menu;
    QPointer<RowDetailsDialog> m_dialog;
};
