#pragma once

#include <QTreeView>

// The report-style view of the file list: one column, whole rows, uniform row
// heights so that long lists stay cheap.
class FileListView : public QTreeView
{
    Q_OBJECT

public:
    explicit FileListView(QWidget *parent = nullptr);

Q_SIGNALS:
    // Local paths dropped on the list, in the dropped order.
    void pathsDropped(const QStringList &paths);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
