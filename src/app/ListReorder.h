#pragma once

#include <QCursor>
#include <QObject>
#include <QPersistentModelIndex>

#include <optional>

class FileList;
class FileListView;
class WindowPointer;

// Reordering by dragging a row: the dragged path swaps places with each row it
// passes (the rows between two swaps stay where they are), the moved row stays
// selected, and the list scrolls when the pointer nears the top or bottom of
// the screen. Not held back by a run: the run takes each path from where it
// stands when its turn comes.
class ListReorder : public QObject
{
    Q_OBJECT

public:
    // Pointer heights on the screen, in pixels, above and from which a swap
    // also brings the next row into view.
    static constexpr int ScrollUpBelow = 305;
    static constexpr int ScrollDownFrom = 365;

    ListReorder(FileListView &view, FileList &list, WindowPointer &pointer, QString dragIconPath,
                QObject *parent = nullptr);

    void ListView1_MouseDown();
    void ListView1_ItemClick();
    void ListView1_MouseMove(Qt::MouseButtons buttons, const QPoint &pos, int screenY);
    void ListView1_MouseUp();
    // Ctrl+Up / Ctrl+Down: swaps the selected row with its neighbour.
    void moveSelectedRow(int step);

    [[nodiscard]] bool ListMouseDown() const { return m_ListMouseDown; }
    // The dragged row, 1-based; 0 when there is none or it has been removed.
    [[nodiscard]] int dragPosition() const;

private:
    [[nodiscard]] std::optional<QCursor> loadDragPointer() const;
    void swapWithDragged(const QModelIndex &hovered);
    void scrollNearEdges(int position, int screenY);

    FileListView &m_view;
    FileList &m_list;
    WindowPointer &m_pointer;
    QString m_dragIconPath;
    bool m_ListMouseDown = false;
    // Follows its row through insertions and removals; invalid once removed.
    QPersistentModelIndex m_DragItem;
};
