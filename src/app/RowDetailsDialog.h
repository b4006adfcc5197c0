#pragma once

#include "filelist/RowVerdict.h"

#include <QDialog>

class QPlainTextEdit;

// "What it carried…": one row's file, its copy, how the copy was checked and
// what the file carried or why it got no copy, as text a reader can select,
// copy and go through with the keyboard or a screen reader.
class RowDetailsDialog : public QDialog
{
    Q_OBJECT

public:
    RowDetailsDialog(const QString &path, const RowVerdict &verdict, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    // The dialog's text for a row: file, copy, check, then the details.
    [[nodiscard]] static QString describe(const QString &path, const RowVerdict &verdict);

private:
    [[nodiscard]] static QString checkSentence(RowVerdict::Kind kind);

    QPlainTextEdit *m_text = nullptr;
};
