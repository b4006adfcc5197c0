/*
 * Shows one row's report in a read-only, selectable text box with a Close button. The text comes
 * from the static describe(), which combines the path, the copy's path when one was written, a
 * sentence for the verdict kind, and the details. text() reads back what the box holds.
 */
#include "RowDetailsDialog.h"

#include "copy/CleanCopy.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

RowDetailsDialog::RowDetailsDialog(const QString &path, const RowVerdict &verdict, QWidget *parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("RowDetailsDialog"));
    setWindowTitle(tr("What %1 carried").arg(QFileInfo(path).fileName()));
    m_text->setObjectName(QStringLiteral("RowDetailsText"));
    m_text->setReadOnly(true);
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setPlainText(describe(path, verdict));
    m_text->setAccessibleName(windowTitle());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("RowDetailsButtons"));
    // Close has the rejecting role, so pressing it closes the dialog through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(520, 360);
    // Ready for arrow keys and Ctrl+C at once.
    m_text->setFocus();
}

QString RowDetailsDialog::text() const
{
    return m_text->toPlainText();
}

QString RowDetailsDialog::describe(const QString &path, const RowVerdict &verdict)
{
    // Every kind other than Failed and None counts as having written a copy, whose path comes from
    // OutputPathFor.
    const bool copied = verdict.kind != RowVerdict::Kind::Failed && verdict.kind != RowVerdict::Kind::None;
    QStringList lines{tr("File: %1").arg(path), copied ? tr("Copy: %1").arg(OutputPathFor(path)) : tr("Copy: none"),
                      checkSentence(verdict.kind)};
    // Details, when present, follow a blank line. For a failure they are introduced by "Why:".
    if (!verdict.details.isEmpty()) {
        lines.append(QString());
        if (verdict.kind == RowVerdict::Kind::Failed)
            lines.append(tr("Why:"));
        lines.append(verdict.details);
    }
    return lines.join(u'\n');
}

QString RowDetailsDialog::checkSentence(RowVerdict::Kind kind)
{
    switch (kind) {
    case RowVerdict::Kind::Cleaned:
        return tr("Check: every byte of the copy outside the picture's coded data was written by Kelvane from "
                  "values it checked, and the copy was read back: it holds only what decides how the picture looks.");
    case RowVerdict::Kind::NotChecked:
        return tr("Check: every byte of the copy outside the picture's coded data was written by Kelvane from "
                  "values it checked, but the copy could not be read back.");
    case RowVerdict::Kind::Leftovers:
        return tr("Check: the copy was read back and still holds data ExifTool cannot remove.");
    case RowVerdict::Kind::Failed:
        return tr("No clean copy was written.");
    // None has no check sentence, so the third line of the text is empty.
    case RowVerdict::Kind::None:
        break;
    }
    return {};
}
