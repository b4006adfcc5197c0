#pragma once

#include "core/ProgressDisplay.h"

#include <QObject>

// The run's progress as a bar would show it, kept here and told by signals:
// whoever shows the run (the window's bar, the terminal's line) follows them.
class RunProgress : public QObject, public ProgressDisplay
{
    Q_OBJECT

public:
    using QObject::QObject;

    [[nodiscard]] double exactValue() const override { return m_value; }
    void setExactValue(double value) override
    {
        m_value = value;
        Q_EMIT valueChanged(value);
    }
    [[nodiscard]] QString text() const override { return m_text; }
    void setText(const QString &text) override
    {
        m_text = text;
        Q_EMIT textChanged(text);
    }

Q_SIGNALS:
    void valueChanged(double value);
    void textChanged(const QString &text);

private:
    double m_value = 0;
    QString m_text = IdleProgressCaption;
};
