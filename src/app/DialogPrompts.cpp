/*
 * Shows the program's message boxes, questions and file and folder choosers as modal dialogs
 * parented to the owner widget given at construction. Each method builds its dialog, runs it with
 * exec() and turns the outcome into a plain value, so callers see only text, a bool or paths.
 * Boxes without a caption of their own take the application display name as their title.
 */
#include "DialogPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {

// Read anew on each call, so a display name set after this object was built still reaches every
// later box.
QString applicationTitle()
{
    return QApplication::applicationDisplayName();
}

} // namespace

DialogPrompts::DialogPrompts(QWidget *owner)
    : m_owner(owner)
{
}

void DialogPrompts::showMessage(const QString &text, const QString &details)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), text, QMessageBox::Ok, m_owner);
    box.setObjectName(QStringLiteral("MessageBox"));
    // Plain text keeps a path or message holding angle brackets from being read as rich text.
    box.setTextFormat(Qt::PlainText);
    // An empty details string leaves the box without its "Show Details" part.
    if (!details.isEmpty())
        box.setDetailedText(details);
    box.exec();
}

void DialogPrompts::showError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("DialogPrompts", "Application Error"), text,
                    QMessageBox::Ok, m_owner);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool DialogPrompts::askYesNo(const QString &question)
{
    QMessageBox box(QMessageBox::NoIcon, applicationTitle(), question, QMessageBox::Yes | QMessageBox::No, m_owner);
    box.setObjectName(QStringLiteral("QuestionBox"));
    box.setTextFormat(Qt::PlainText);
    // Only the Yes button yields true; No, or closing the box, yields false.
    return box.exec() == QMessageBox::Yes;
}

QString DialogPrompts::askText(const QString &prompt, const QString &defaultText)
{
    bool accepted = false;
    const QString answer =
        QInputDialog::getText(m_owner, applicationTitle(), prompt, QLineEdit::Normal, defaultText, &accepted);
    // A cancelled dialog returns a null string, whatever the field held.
    return accepted ? answer : QString();
}

QStringList DialogPrompts::chooseFiles(const QString &title, const QStringList &filters)
{
    QFileDialog dialog(m_owner, title);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    // The patterns may spell letters as classes ("*.[jJ][pP][gG]"); the choice
    // reads better by its name alone, as desktop dialogs show it anyway.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(filters);
    // Cancelling returns an empty list; ExistingFiles lets the user pick several files, each of
    // which must exist.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QString DialogPrompts::chooseFolder(const QString &title, const QString &startFolder)
{
    // An empty string comes back when the user cancels.
    return QFileDialog::getExistingDirectory(m_owner, title, startFolder, QFileDialog::ShowDirsOnly);
}
