/*
 * Declares the Prompts implementation that asks its questions with real Qt dialogs, all parented
 * to one owner widget.
 */
#pragma once

#include "core/Prompts.h"

class QWidget;

// The real boxes and dialogs, owned by the main window.
class DialogPrompts : public Prompts
{
public:
    explicit DialogPrompts(QWidget *owner);

    void showMessage(const QString &text, const QString &details) override;
    void showError(const QString &text) override;
    bool askYesNo(const QString &question) override;
    QString askText(const QString &prompt, const QString &defaultText) override;
    QStringList chooseFiles(const QString &title, const QStringList &filters) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;

private:
    // Parent of each dialog shown; held as a plain pointer and never deleted here.
    QWidget *m_owner;
};
