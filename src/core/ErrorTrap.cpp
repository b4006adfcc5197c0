/*
 * Builds the text of the error box and shows it through Prompts, with the handler's procedure path
 * and the number of the failed line.
 */
#include "ErrorTrap.h"

#include "Prompts.h"

#include <QCoreApplication>

QString errorReportText(const QString &description, const QString &procedurePath, int line)
{
    // The description comes first, then where it failed, then a blank line and the request for a
    // screenshot.
    return description + QLatin1Char('\n')
        + QCoreApplication::translate("ErrorTrap", "in %1 at line %2").arg(procedurePath, QString::number(line))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate("ErrorTrap", "Please email screenshot of this message to %1").arg(SupportAddress);
}

ErrorTrap::ErrorTrap(Prompts &prompts, QString procedurePath)
    : m_prompts(prompts)
    , m_procedurePath(std::move(procedurePath))
{
}

void ErrorTrap::report(const QString &description, int line)
{
    m_prompts.showError(errorReportText(description, m_procedurePath, line));
}

QString form1Procedure(const char *handler)
{
    return QStringLiteral("Tessoran2021/08/31.Form1.") + QLatin1String(handler);
}
