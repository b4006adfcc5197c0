#pragma once

#include "filelist/WildcardPattern.h"

#include <QCoreApplication>
#include <QList>
#include <QStringList>

// The paths of a run without a window: files as they were given, folders
// walked as "Add All JPG/PNG File(s) In Folder" walks them, keeping the names
// that match the pattern (the formats the program cleans when there is none).
class CommandLineIntake
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineIntake)

public:
    // extension as the "Add All…" prompt takes it ("jpg", "*"); empty for the formats the program cleans.
    explicit CommandLineIntake(const QString &extension);

    // The files to clean, in order: each file path as given, each folder's
    // matching files in the walk's order.
    [[nodiscard]] QStringList take(const QStringList &paths);
    // A path that is not taken, said among the problems.
    void skip(const QByteArray &native, const QString &reason);
    // Folders that could not be read and names that could not be taken, one
    // "PATH: reason" each, the path quoted when it holds control characters.
    [[nodiscard]] const QStringList &problems() const { return m_problems; }

private:
    void takeFolder(const QString &folder, QStringList &taken);
    [[nodiscard]] bool wanted(const QString &row) const;

    QList<WildcardPattern> m_patterns;
    QStringList m_problems;
};
