#pragma once

#include <QTreeView>

// The report-style view of the file list: one column, whole rows, uniform row
// heights so that long lists stay cheap. It never starts a drag of its own:
// rows are reordered by the window's own handling of the mouse signals below.
class FileListView : public QTreeView
{
    Q_OBJECT

public:
    explicit FileListView(QWidget *parent = nullptr);

    // True when the row's text does not fit in the visible part of its cell.
    [[nodiscard]] bool isCutShort(const QModelIndex &index) const;
    // The room the Result column needs for the widest verdict of the
    // language in use, with its dot, and for its header.
    [[nodiscard]] int resultColumnWidth() const;

Q_SIGNALS:
    // Local paths dropped on the list, in the dropped order.
    void pathsDropped(const QStringList &paths);
    // Every key press, before the list acts on it.
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // Ctrl+Up (-1) or Ctrl+Down (+1): the keyboard's way of dragging a row.
    void rowMoveRequested(int step);
    void mousePressed();
    // pos in the list's own coordinates, screenY on the whole screen.
    void mouseMoved(Qt::MouseButtons buttons, const QPoint &pos, int screenY);
    void mouseReleased();
    void listDoubleClicked();
    // The right mouse button, the Menu key or Shift+F10 over the row at
    // position (counted from 1); globalPos is where the menu goes.
    void rowMenuRequested(int position, const QPoint &globalPos);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void requestMenuAtCurrentRow();
};
