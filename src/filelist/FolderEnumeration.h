#pragma once

#include "DirectoryReader.h"
#include "SkippedPath.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

class WildcardPattern;

struct MatchedFile
{
    QString name;
    int attributes = 0;
};

// One folder walk: GetSubDirectories2016 reads every folder it enters once and
// keeps the file entries it saw, so that listing the files of those folders
// afterwards needs no second pass over them.
class FolderEnumeration
{
public:
    explicit FolderEnumeration(const std::atomic_bool *stop = nullptr, DirectoryReader reader = readDirectory);

    // Breadth-first: the entries of the collection, then the accepted folders
    // one level below them, then two levels below, and so on. Within a folder
    // subfolders are taken in natural order. Links to folders found on the way
    // are neither entered nor taken, so a link loop cannot run away; an entry
    // that is itself a link is entered. A folder that cannot be read leaves the
    // collection and is among skipped().
    void GetSubDirectories2016(QStringList &collection);

    // The folder's files that match, in natural order, with their attribute
    // values. Throws AppError when the folder cannot be searched; a folder that
    // no longer exists has no files. A name that matches but cannot be taken
    // is among skipped().
    [[nodiscard]] QList<MatchedFile> matchingFiles(const QString &folder, const WildcardPattern &pattern);

    // Folders that could not be read and names that could not be taken, in
    // the order they were met. A folder that vanished meanwhile is not among them.
    [[nodiscard]] const QList<SkippedPath> &skipped() const { return m_skipped; }

    [[nodiscard]] static QString procedurePath();

private:
    [[nodiscard]] bool stopped() const;
    void walkLevel(QStringList &level, bool chosen);
    [[nodiscard]] bool visit(const QString &entry, bool chosen, QStringList &next);
    [[nodiscard]] int listSubfolders(const QString &entry, const QByteArray &native, QStringList &next);
    void skip(const QByteArray &native, const QString &reason, bool isFolder);
    void skipFile(const QByteArray &native, const WildcardPattern &pattern);
    void skipOther(const QByteArray &native, EntryType type);
    [[nodiscard]] QByteArray filesOf(const QString &key) const;

    const std::atomic_bool *m_stop;
    DirectoryReader m_read;
    // Packed file entries of each folder entered, by folder path.
    QHash<QString, QByteArray> m_files;
    QList<SkippedPath> m_skipped;
};
