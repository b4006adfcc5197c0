#pragma once

#include "core/Prompts.h"

#include <QCoreApplication>

#include <functional>

// The questions of a run without a window: messages and errors go to standard
// error, questions are answered No or Cancel at once, so a script never waits.
class CommandLinePrompts : public Prompts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLinePrompts)

public:
    // beforeWriting runs before each line, e.g. to clear a progress line.
    explicit CommandLinePrompts(std::function<void()> beforeWriting = {});

    void showMessage(const QString &text, const QString &details) override;
    void showError(const QString &text) override;
    bool askYesNo(const QString &question) override;
    QString askText(const QString &prompt, const QString &defaultText) override;
    QStringList chooseFiles(const QString &title, const QStringList &filters) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;

private:
    void write(const QString &text);

    std::function<void()> m_beforeWriting;
};
