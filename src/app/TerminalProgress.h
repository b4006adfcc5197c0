#pragma once

#include "core/ProgressDisplay.h"

// The progress of a run without a window: one line on standard error that
// rewrites itself, drawn only when standard error is a terminal.
class TerminalProgress : public ProgressDisplay
{
public:
    TerminalProgress();

    [[nodiscard]] double exactValue() const override { return m_value; }
    void setExactValue(double value) override;
    [[nodiscard]] QString text() const override { return m_text; }
    void setText(const QString &text) override;

    // Takes the line away so that another one can be written in its place.
    void clear();

private:
    void draw();

    bool m_enabled = false;
    bool m_drawn = false;
    double m_value = 0;
    QString m_text = IdleProgressCaption;
};
