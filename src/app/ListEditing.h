#pragma once

#include <QObject>

class FileList;
class FileListView;
class Prompts;
class WindowPointer;

// Removing rows: the selected one by the Delete key or a double-click, all of
// them by "Clear List". None of them acts while a run or a folder walk is under
// way (the window's busy state), so that what the user sees of either stays put.
class ListEditing : public QObject
{
    Q_OBJECT

public:
    ListEditing(FileListView &view, FileList &list, WindowPointer &pointer, Prompts &prompts,
                QObject *parent = nullptr);

    void ListView1_KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void ListView1_DblClick();
    void PushButton4_Click();

private:
    void removeSelectedItem();

    FileListView &m_view;
    FileList &m_list;
    WindowPointer &m_pointer;
    Prompts &m_prompts;
};
