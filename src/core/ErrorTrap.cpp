#include "ErrorTrap.h"

#include "Prompts.h"

QString errorReportText(const QString &description, const QString &procedurePath, int line)
{
    return description + QLatin1Char('\n') + QStringLiteral("in ") + procedurePath + QStringLiteral(" at line ")
        + QString::number(line) + QStringLiteral("\n\n") + QStringLiteral("Please email screenshot of this message to ")
        + SupportAddress;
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
