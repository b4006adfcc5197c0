#pragma once

#include <QString>

#include <stdexcept>

// A failure of one step of a handler. The error trap shows its description in
// the "Application Error" box and lets the handler go on with its next step.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString &description)
        : std::runtime_error(description.toStdString())
    {
    }

    [[nodiscard]] QString description() const { return QString::fromStdString(what()); }
};
