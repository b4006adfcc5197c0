#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>

#include <sys/types.h>

// Where the program writes down each hidden copy it names, so that the copies
// of a run that was killed are removed at the next start.
//
// One record a line, appended with O_APPEND under a lock and written in one
// call, so a kill leaves at most a torn last line:
//   <pid>:<start time> made|gone <device> <inode> <folder in hex> <name in hex> .
// The closing dot tells a whole record from one torn inside its name.
// A name is recorded before the file can exist, with device and inode 0; a
// later "made" for the same name adds the identity once the file is there.
//
// The sweep removes only what is certainly ours: a regular file owned by this
// user, under a hidden copy's name, with the recorded identity when one is
// known, left by a process that is gone. A process is known by its pid and
// start time, so two programs running at once never sweep each other's
// copies and a reused pid is not mistaken for the run. Everything else stays.
class HiddenFileJournal
{
public:
    struct Entry
    {
        pid_t pid = 0;
        quint64 started = 0;
        quint64 device = 0;
        quint64 inode = 0;
        QByteArray folder;
        QByteArray name;
    };

    // folder holds the journal; it is made 0700 and must be this user's.
    explicit HiddenFileJournal(const QString &folder);
    HiddenFileJournal(const HiddenFileJournal &) = delete;
    HiddenFileJournal &operator=(const HiddenFileJournal &) = delete;
    ~HiddenFileJournal();

    // The one the whole process records in, in the user's private folder.
    [[nodiscard]] static HiddenFileJournal &forThisUser();
    // $XDG_RUNTIME_DIR/kelvane, else the state folder's kelvane.
    [[nodiscard]] static QString userFolder();

    [[nodiscard]] bool isUsable() const { return m_fd >= 0; }
    [[nodiscard]] QString journalPath() const { return m_path; }

    void recordMade(const QByteArray &folder, const QByteArray &name, quint64 device = 0, quint64 inode = 0);
    void recordGone(const QByteArray &folder, const QByteArray &name);

    // Removes the copies left by runs that are gone and keeps only the
    // records of living ones. Returns how many files were removed.
    int sweep();

    // The names still outstanding after the records in bytes, in order.
    [[nodiscard]] static QList<Entry> outstanding(const QByteArray &bytes);
    [[nodiscard]] static QByteArray recordLine(bool made, const Entry &entry);
    [[nodiscard]] static quint64 startOf(pid_t pid);
    // ".kelvane-" and 32 lowercase hex digits, a dot and a suffix without '/'.
    [[nodiscard]] static bool isHiddenName(const QByteArray &name);

private:
    void append(const QByteArray &lines);
    // With the lock held.
    int sweepLocked();
    [[nodiscard]] QByteArray readAll() const;

    QString m_path;
    int m_fd = -1;
    off_t m_compactAbove = off_t(1) << 20;
    QMutex m_mutex;
};
