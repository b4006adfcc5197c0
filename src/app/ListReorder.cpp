#include "ListReorder.h"

#include "FileListView.h"
#include "core/Logging.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"

#include <QItemSelectionModel>
#include <QPixmap>

ListReorder::ListReorder(FileListView &view, FileList &list, WindowPointer &pointer, QString dragIconPath,
                         QObject *parent)
    : QObject(parent)
    , m_view(view)
    , m_list(list)
    , m_pointer(pointer)
    , m_dragIconPath(std::move(dragIconPath))
{
    connect(&m_view, &FileListView::mousePressed, this, &ListReorder::ListView1_MouseDown);
    connect(&m_view, &FileListView::pressed, this, &ListReorder::ListView1_ItemClick);
    connect(&m_view, &FileListView::mouseMoved, this, &ListReorder::ListView1_MouseMove);
    connect(&m_view, &FileListView::mouseReleased, this, &ListReorder::ListView1_MouseUp);
    connect(&m_view, &FileListView::rowMoveRequested, this, &ListReorder::moveSelectedRow);
}

int ListReorder::dragPosition() const
{
    return m_DragItem.isValid() ? m_DragItem.row() + 1 : 0;
}

std::optional<QCursor> ListReorder::loadDragPointer() const
{
    const QPixmap picture(m_dragIconPath);
    if (picture.isNull()) {
        qCDebug(lcApp) << "No drag pointer in" << m_dragIconPath << "- the list keeps its pointer";
        return std::nullopt;
    }
    return QCursor(picture);
}

void ListReorder::ListView1_MouseDown()
{
    m_ListMouseDown = true;
}

void ListReorder::ListView1_ItemClick()
{
    // Read at every click, as the picture may be replaced while the program
    // runs; without it the list keeps its usual pointer and dragging still works.
    if (const std::optional<QCursor> dragPointer = loadDragPointer())
        m_view.viewport()->setCursor(*dragPointer);
    const QModelIndexList selected = m_view.selectionModel()->selectedRows();
    m_DragItem = selected.isEmpty() ? QPersistentModelIndex() : QPersistentModelIndex(selected.first());
}

void ListReorder::ListView1_MouseMove(Qt::MouseButtons buttons, const QPoint &pos, int screenY)
{
    if (!m_pointer.isBusy())
        m_pointer.setShape(WindowPointer::Default);
    // A box that opens during a drag (the run's "Done.", say) takes the
    // release; without this a plain move over the list would go on swapping.
    if (m_ListMouseDown && buttons == Qt::NoButton)
        ListView1_MouseUp();
    if (!m_ListMouseDown)
        return;
    const QModelIndex hovered = m_view.indexAt(pos);
    if (!hovered.isValid() || !m_DragItem.isValid())
        return;
    // Also true over the dragged row itself, and over another row with the same path.
    if (m_list.itemText(hovered.row() + 1) == m_list.itemText(m_DragItem.row() + 1))
        return;
    swapWithDragged(hovered);
    scrollNearEdges(hovered.row() + 1, screenY);
}

void ListReorder::swapWithDragged(const QModelIndex &hovered)
{
    const int dragged = m_DragItem.row() + 1;
    const int target = hovered.row() + 1;
    m_list.swap(dragged, target); // each verdict moves with its file
    m_view.selectionModel()->setCurrentIndex(hovered, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_DragItem = hovered;
}

void ListReorder::scrollNearEdges(int position, int screenY)
{
    if (screenY < ScrollUpBelow && position > 1)
        m_view.scrollTo(m_list.index(position - 2), QAbstractItemView::EnsureVisible);
    else if (screenY >= ScrollDownFrom && position < m_list.count())
        m_view.scrollTo(m_list.index(position), QAbstractItemView::EnsureVisible);
}

void ListReorder::ListView1_MouseUp()
{
    m_ListMouseDown = false;
    m_view.viewport()->unsetCursor();
}

void ListReorder::moveSelectedRow(int step)
{
    const QModelIndexList selected = m_view.selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const QModelIndex neighbour = m_list.index(selected.first().row() + step);
    if (!neighbour.isValid())
        return;
    m_DragItem = selected.first();
    swapWithDragged(neighbour); // with the same path on both rows only the selection moves
    m_view.scrollTo(neighbour, QAbstractItemView::EnsureVisible);
}
