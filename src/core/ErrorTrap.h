#pragma once

#include "AppError.h"

#include <QString>

#include <exception>

class Prompts;

inline const QString SupportAddress = QStringLiteral("support@kelvane.app");

// The text of the "Application Error" box for a failed statement.
[[nodiscard]] QString errorReportText(const QString &description, const QString &procedurePath, int line);

// Runs the numbered statements of one handler. A statement that throws is
// reported with its line number and the handler goes on with the next one.
class ErrorTrap
{
public:
    ErrorTrap(Prompts &prompts, QString procedurePath);

    template <typename Statement> bool run(int line, Statement &&statement)
    {
        try {
            statement();
            return true;
        } catch (const AppError &error) {
            report(error.description(), line);
        } catch (const std::exception &error) {
            report(QString::fromLocal8Bit(error.what()), line);
        }
        return false;
    }

    void report(const QString &description, int line);
    [[nodiscard]] const QString &procedurePath() const { return m_procedurePath; }

private:
    Prompts &m_prompts;
    QString m_procedurePath;
};

// Procedure path of a handler of the main window, e.g. "…Form1.PushButton2_Click".
[[nodiscard]] QString form1Procedure(const char *handler);
