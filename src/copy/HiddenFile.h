#pragma once

#include "core/FileIdentity.h"
#include "core/PlainFiles.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QFileInfo;

// A copy in the making under a fresh, unguessable hidden name beside its
// source: ".kelvane-<32 hex digits>.<the source's suffix>". Whoever makes the
// name owns the file written there: it either moves it to the copy's name
// (moveIntoPlace) or removes it, and nobody else touches it.
//
// The file itself is created by ExifTool, which refuses a name that is taken
// and runs with umask 077, so the copy is private from its first byte.
// Ownership is explicit rather than tied to the object's life: a file a
// launcher still writes when the program ends is the launcher's to finish.
// Every name is written down in the user's journal of hidden copies before
// the file can exist and struck when it is moved or removed, so a copy left
// by a killed run is removed at the next start.
// Every hidden name: this prefix, 32 lowercase hex digits, a dot and a suffix.
inline constexpr char HiddenNamePrefix[] = ".kelvane-";
inline constexpr qsizetype HiddenNamePrefixLength = sizeof(HiddenNamePrefix) - 1;
inline constexpr qsizetype HiddenNameHexDigits = 32;
// The prefix, the digits and their dot: what comes before the suffix.
inline constexpr qsizetype HiddenStemLength = HiddenNamePrefixLength + HiddenNameHexDigits + 1;

// A fresh, unguessable hidden name ending in the suffix.
[[nodiscard]] QString NewHiddenName(const QString &suffix);
// The start of a fresh hidden name, up to and with its dot, that several
// copies share, each followed by its source's file name.
[[nodiscard]] QString NewHiddenStem();

class HiddenFile
{
public:
    HiddenFile() = default;
    [[nodiscard]] static HiddenFile besideSource(const QString &source);
    // The stem (NewHiddenStem) and the source's file name, beside it.
    [[nodiscard]] static HiddenFile besideSource(const QString &source, const QString &stem);

    [[nodiscard]] bool isNull() const { return m_path.isEmpty(); }
    [[nodiscard]] const QString &path() const { return m_path; }
    [[nodiscard]] const QByteArray &nativePath() const { return m_native; }
    [[nodiscard]] QString fileName() const;
    // Something stands at the name, not followed.
    [[nodiscard]] bool exists() const { return !isNull() && PlainFiles::entryExists(m_native.constData()); }

    // Gives the file the name to only while that name is free (never
    // following or replacing what stands there), and only while it is the
    // file that was checked, with the same bytes: a file someone put at the
    // hidden name meanwhile never gets the copy's name. On failure the hidden
    // file is removed and the reason returned.
    [[nodiscard]] std::optional<QString> moveIntoPlace(const QString &to, const FileIdentity &checked,
                                                       PlainFiles::Move way = PlainFiles::Move::Rename) const;
    // Gives the file to another owner under nativeTo, a name that owner has
    // recorded, only while that name is free. 0, or the error; on failure
    // the file stays where it is, still this one's.
    [[nodiscard]] int handTo(const QByteArray &nativeTo, PlainFiles::Move way = PlainFiles::Move::Rename) const;
    // Removes the file if it is there: a link is removed itself, never what
    // it points to, and a folder someone put at the name stays.
    void remove() const;
    // Adds the device and inode of the file now at the name to its record,
    // so the next start removes that file and no other; returns the file's
    // identity, none when nothing stands there.
    std::optional<FileIdentity> recordIdentity() const;
    // Strikes the name from the journal without touching what stands there:
    // for a name nothing was written to.
    void recordGone() const;

private:
    explicit HiddenFile(const QString &path);
    [[nodiscard]] static HiddenFile recordedBeside(const QFileInfo &source, const QString &name);
    [[nodiscard]] QByteArray nativeFolder() const;
    [[nodiscard]] QByteArray nativeName() const;

    QString m_path;
    QByteArray m_native;
};

// The reason a copy could not get its name because something stands there.
[[nodiscard]] QString AlreadyExistsReason(const QString &output);
