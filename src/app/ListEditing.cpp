/*
 * Removes rows from the file list for the view's Delete key and double-click, and empties it for
 * the clear button. Each of these first asks the window pointer whether the window is busy, and
 * does nothing if it is. The clear runs inside an ErrorTrap, so a failure there is reported under
 * this procedure's name.
 */
#include "ListEditing.h"

#include "FileListView.h"
#include "core/ErrorTrap.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"

#include <QItemSelectionModel>

ListEditing::ListEditing(FileListView &view, FileList &list, WindowPointer &pointer, Prompts &prompts, QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_list(list)
    , m_pointer(pointer)
    , m_prompts(prompts)
{
    connect(&m_view, &FileListView::keyPressed, this, &ListEditing::ListView1_KeyDown);
    connect(&m_view, &FileListView::listDoubleClicked, this, &ListEditing::ListView1_DblClick);
}

void ListEditing::ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Only the key is checked, so any modifier combination with Delete also removes the row.
    Q_UNUSED(modifiers) // Shift+Delete removes the row as Delete does
    if (key == Qt::Key_Delete)
        removeSelectedItem();
}

void ListEditing::ListView1_DblClick()
{
    removeSelectedItem();
}

void ListEditing::removeSelectedItem()
{
    if (m_pointer.isBusy())
        return;
    const QModelIndexList selected = m_view.selectionModel()->selectedRows();
    if (m_list.count() == 0 || selected.isEmpty())
        return;
    // FileList positions are 1-based and model rows are 0-based, so row 0 is position 1. Only the
    // first selected row is removed.
    m_list.remove(selected.first().row() + 1);
    // The row that moved up into its place is selected, so Delete can go on.
    const QModelIndex next = m_view.currentIndex();
    if (next.isValid())
        m_view.selectionModel()->select(next, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ListEditing::PushButton4_Click()
{
    ErrorTrap trap(m_prompts, form1Procedure("PushButton4_Click"));
    trap.run(100, [this] {
        if (!m_pointer.isBusy())
            m_list.clear();
    });
}
