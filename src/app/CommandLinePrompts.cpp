#include "CommandLinePrompts.h"

#include "ConsoleOutput.h"

#include <QCoreApplication>

CommandLinePrompts::CommandLinePrompts(std::function<void()> beforeWriting)
    : m_beforeWriting(std::move(beforeWriting))
{
}

void CommandLinePrompts::write(const QString &text)
{
    if (m_beforeWriting)
        m_beforeWriting();
    // One line per message: a blank line that separates parts of a box says nothing here.
    QString line = text.trimmed();
    line.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
    ConsoleOutput::writeLine(stderr, QStringLiteral("kelvane: ") + line);
}

// Details repeat what was printed as it came.
void CommandLinePrompts::showMessage(const QString &text, const QString &)
{
    write(text);
}

void CommandLinePrompts::showError(const QString &text)
{
    write(text);
}

bool CommandLinePrompts::askYesNo(const QString &question)
{
    write(tr("%1 (answered No: there is nobody to ask)").arg(question));
    return false;
}

QString CommandLinePrompts::askText(const QString &prompt, const QString &)
{
    write(tr("%1 (cancelled: there is nobody to ask)").arg(prompt));
    return {};
}

QStringList CommandLinePrompts::chooseFiles(const QString &, const QStringList &)
{
    return {};
}

QString CommandLinePrompts::chooseFolder(const QString &, const QString &)
{
    return {};
}
