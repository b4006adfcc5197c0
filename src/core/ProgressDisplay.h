#pragma once

#include <QString>

// What the removal run and the process runner need of the progress bar: a
// value from 0 to 100 (fractions allowed, larger values tolerated) and a caption.
class ProgressDisplay
{
public:
    virtual ~ProgressDisplay() = default;

    [[nodiscard]] virtual double exactValue() const = 0;
    virtual void setExactValue(double value) = 0;
    [[nodiscard]] virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

inline const QString IdleProgressCaption = QStringLiteral("Progress Bar");
