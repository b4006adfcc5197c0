/*
 * Lets the window pointer follow the mouse by filtering mouse-move events of registered widgets:
 * buttons ask for the Custom shape, background widgets for the Default one, and neither changes it
 * while the pointer reports busy. Mouse tracking is switched on for each watched widget so that
 * moves without a pressed button arrive too.
 */
#include "HoverPointers.h"

#include "core/WindowPointer.h"

#include <QMouseEvent>
#include <QWidget>

HoverPointers::HoverPointers(WindowPointer &pointer, QObject *parent)
    : QObject(parent)
    , m_pointer(pointer)
{
}

void HoverPointers::watchButton(QWidget *button)
{
    m_buttons.append(button);
    button->setMouseTracking(true);
    button->installEventFilter(this);
}

void HoverPointers::watchBackground(QWidget *widget)
{
    m_background.append(widget);
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void HoverPointers::PushButton_MouseMove()
{
    if (!m_pointer.isBusy())
        m_pointer.setShape(WindowPointer::Custom);
}

void HoverPointers::Form_MouseMove()
{
    if (!m_pointer.isBusy())
        m_pointer.setShape(WindowPointer::Default);
}

bool HoverPointers::eventFilter(QObject *watched, QEvent *event)
{
    // Events other than mouse moves pass on untouched.
    if (event->type() != QEvent::MouseMove)
        return false;
    if (m_buttons.contains(watched)) {
        PushButton_MouseMove();
        // A button ignores moves without a pressed mouse button, which would
        // then reach the window and turn the hand back into the default pointer.
        if (static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            event->accept();
            return true;
        }
    } else if (m_background.contains(watched)) {
        Form_MouseMove();
    }
    // Background moves, and button moves with a mouse button held, still reach the widget.
    return false;
}
