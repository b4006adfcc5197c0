#pragma once

#include <QList>
#include <QObject>

class QWidget;
class WindowPointer;

// The window's pointer follows the mouse: the hand over a button, the default
// pointer over the rest of the window. The hourglass of a run or a folder walk
// is never replaced. (Moves over the list reset the pointer in ListReorder.)
class HoverPointers : public QObject
{
    Q_OBJECT

public:
    explicit HoverPointers(WindowPointer &pointer, QObject *parent = nullptr);

    void watchButton(QWidget *button);
    // The window itself and plain widgets on it, such as the progress bar.
    void watchBackground(QWidget *widget);

    void PushButton_MouseMove();
    void Form_MouseMove();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    WindowPointer &m_pointer;
    QList<QObject *> m_buttons;
    QList<QObject *> m_background;
};
