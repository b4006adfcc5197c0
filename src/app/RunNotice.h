#pragma once

#include <QCoreApplication>
#include <QString>

struct FileVerdict;

// What the desktop notification at the end of a run says: how many files got
// a clean copy, how many did not, and where the first copy lies.
class RunNotice
{
    Q_DECLARE_TR_FUNCTIONS(RunNotice)

public:
    void add(const FileVerdict &verdict);
    void clear() { *this = RunNotice(); }

    [[nodiscard]] int cleaned() const { return m_cleaned; }
    [[nodiscard]] int notCleaned() const { return m_notCleaned; }
    // The folder of the first copy written; empty when none was.
    [[nodiscard]] const QString &copyFolder() const { return m_copyFolder; }

    [[nodiscard]] QString summary() const;
    [[nodiscard]] QString body() const;
    [[nodiscard]] static QString openFolderLabel();

private:
    int m_cleaned = 0;
    int m_notCleaned = 0;
    QString m_copyFolder;
};
