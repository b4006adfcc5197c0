#pragma once

#include <QString>
#include <QStringList>

// Every modal question the program asks goes through one object of this kind,
// so that tests can answer the boxes and see what was asked.
class Prompts
{
public:
    virtual ~Prompts() = default;

    // An OK box under the application title; details go into an expandable part.
    virtual void showMessage(const QString &text, const QString &details = QString()) = 0;
    // The "Application Error" box with the warning icon.
    virtual void showError(const QString &text) = 0;
    // A Yes/No box under the application title; true for Yes.
    virtual bool askYesNo(const QString &question) = 0;
    // A one-line text prompt; an empty text on Cancel.
    virtual QString askText(const QString &prompt, const QString &defaultText) = 0;
    // Existing files, several at once; empty on Cancel. Filters as in QFileDialog.
    virtual QStringList chooseFiles(const QString &title, const QStringList &filters) = 0;
    // An existing folder; empty on Cancel.
    virtual QString chooseFolder(const QString &title, const QString &startFolder) = 0;
};
