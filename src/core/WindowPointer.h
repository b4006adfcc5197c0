#pragma once

#include <QObject>

// The main window's pointer value. Hourglass means a run or a folder walk is
// under way, and the handlers that remove rows then do nothing.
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

    [[nodiscard]] Shape shape() const { return m_shape; }
    [[nodiscard]] bool isBusy() const { return m_shape == Hourglass; }
    void setShape(Shape shape)
    {
        if (shape == m_shape)
            return;
        m_shape = shape;
        Q_EMIT shapeChanged(shape);
    }

Q_SIGNALS:
    void shapeChanged(WindowPointer::Shape shape);

private:
    Shape m_shape = Default;
};
