#pragma once

#include "BusyState.h"

#include <QObject>

// The main window's pointer value. It shows the busy state: while the state it
// follows is busy it stays the hourglass, whatever shape is asked for, so a
// walk that ends during a run (or a run during a walk) leaves the hourglass.
class WindowPointer : public QObject
{
    Q_OBJECT

public:
    enum Shape
    {
        Default = 0,
        Arrow = 1,
        Hourglass = 11,
        Custom = 99
    };
    Q_ENUM(Shape)

    explicit WindowPointer(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    // The busy state shown; none, as without a window, shows only what is set.
    void follow(const BusyState *busy) { m_busy = busy; }

    // The busy state it follows, not its shape: the handlers that must not act
    // during a run or a walk ask here.
    [[nodiscard]] bool isBusy() const { return m_busy && m_busy->isBusy(); }
    [[nodiscard]] Shape shape() const { return m_shape; }
    void setShape(Shape shape)
    {
        if (m_busy && m_busy->isBusy())
            shape = Hourglass;
        if (shape == m_shape)
            return;
        m_shape = shape;
        Q_EMIT shapeChanged(shape);
    }

Q_SIGNALS:
    void shapeChanged(WindowPointer::Shape shape);

private:
    Shape m_shape = Default;
    const BusyState *m_busy = nullptr;
};
