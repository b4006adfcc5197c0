#pragma once

#include "ResidentEngine.h"
#include "copy/HiddenCopyRewrite.h"
#include "copy/HiddenFile.h"
#include "core/DiskWorker.h"
#include "core/FileHelpers.h"
#include "core/FileIdentity.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// The run's next files, prepared on the engine's idle processes in the run's
// order: what a source holds is read (by the engine's readers), the source is
// cleaned (by an ExifTool) into a hidden name
// of its own beside it (privately, under a fresh name, as every copy is made)
// and that copy is read back.
//
// At a file's turn the run takes both reads from here, and the launcher's
// command gets the prepared copy under the name it asked for, with the answer
// ExifTool gave: what the command itself would have done and said. That holds
// only while the source is the very file that was prepared (device, inode,
// size, modification and change times) and the copy is untouched; otherwise
// the file is read and cleaned at its turn. Sources are read further ahead
// than copies are made: at most copiesAhead() prepared copies exist at a
// time, finished or being written; copies nobody takes are removed.
//
// Each file ahead is one Entry that moves through its states:
//   ReadingSource -> SourceRead -> Writing -> Measuring -> ReadingCopy -> Ready
//   -> HandingOver -> Claimed
// and leaves any of them for Dropped, its copy removed, or, while ExifTool
// still writes the copy, for Abandoned, whose copy goes when the write ends.
// drop() is the one place that cleans up after each state; a copy being
// handed over is settled by the hand-over itself.
//
// Every look at the sources' folders (their status, the copies' status, the
// moves and removals) runs on disk workers, so a folder that stops answering
// holds them, never the window: one for the work ahead, one for the file at
// its turn, so that a later file's folder cannot hold the current one.
class FilesAhead : public QObject
{
    Q_OBJECT

public:
    explicit FilesAhead(ResidentEngine &engine, QObject *parent = nullptr);
    ~FilesAhead() override;

    // The run's files as absolute paths, in its order; preparing starts now.
    void begin(const QStringList &sources);
    // Removes every copy not taken and stops the work on them.
    void end();
    // The run has reached the file at index; what was prepared for earlier
    // files and not taken is removed.
    void moveTo(int index);

    // The engine's read of the file at index (source is its absolute path):
    // the one made ahead when the source has not changed since, else a new
    // one. readFinished() follows with the returned id.
    quint64 readSource(int index, const QString &source);
    // The read of the file's copy, once the launcher's command has ended and
    // the copy has its name; up to its image data, as the copy's own walk
    // has been through the rest.
    quint64 readCopy(int index, const QString &copy);

    // The walk of the file's copy made ahead, once its command was answered
    // with that copy; nothing when it was not.
    [[nodiscard]] std::optional<HiddenCopyRewrite> checkedCopy(int index) const;

    // How the files' status is read; tests put one here that hangs.
    void setFileStatus(FileStatus status) { m_fileStatus = std::move(status); }

    // Commands answered with a prepared copy.
    [[nodiscard]] int claimedCount() const { return m_claimed; }
    // Prepared copies that exist now, finished or being written.
    [[nodiscard]] int copiesPresent() const;
    // How many may exist at once.
    [[nodiscard]] int copiesAhead() const;
    // The most small files one ExifTool command cleans.
    static constexpr int MaxSharedFiles = 8;
    // Prepared copies finished, checked and waiting for their turn.
    [[nodiscard]] int copiesWaiting() const;

Q_SIGNALS:
    void readFinished(quint64 id, bool ok, const QByteArray &output);

private:
    // What makes a file this file: for a source, its change time too.
    enum class State
    {
        ReadingSource,
        SourceRead,
        Writing,
        ReadingCopy,
        Ready,
        Measuring, // written; the copy's identity is being taken
        HandingOver, // the copy is being given the launcher's name
        Claimed, // the copy has the launcher's name: it is the run's now
        Abandoned, // passed or given up while ExifTool writes the copy
        Dropped
    };
    struct Entry
    {
        int index = 0;
        quint64 serial = 0; // tells this entry from one made later for the same file
        State state = State::ReadingSource;
        QByteArray source;
        FileIdentity sourceIdentity;
        quint64 task = 0; // the pool's job for the current state
        QByteArray sourceRead;
        HiddenFile copy;
        FileIdentity copyIdentity;
        ResidentEngine::Answer answer;
        bool shared = false; // its copy is written by a command with other files
        HiddenCopyRewrite checked; // the copy's walk, made ahead
        bool copyReadOk = false;
        QByteArray copyRead;
        quint64 waitingRead = 0; // the run's read waiting for the source read
        QList<QByteArray> claimArguments; // a launcher's command waiting for the copy
        ResidentEngine::AnswerCall waitingClaim;

        [[nodiscard]] bool isLive() const { return state != State::Abandoned && state != State::Dropped; }
        [[nodiscard]] bool holdsCopy() const;
    };

    void fill();
    void onLooked(quint64 generation, int index, const std::optional<FileIdentity> &identity);
    struct Measured
    {
        std::optional<FileIdentity> identity;
        HiddenCopyRewrite checked;
    };
    void onMeasured(Entry &entry, bool ok, const Measured &copy);
    void onHandedOver(quint64 serial, bool moved, const HiddenFile &copy, const ResidentEngine::Answer &given,
                      const ResidentEngine::AnswerCall &answer);
    void removeCopy(const HiddenFile &copy);
    void prune();
    void startWrites();
    void writeAlone(Entry &entry);
    void writeShared(const QList<Entry *> &entries);
    void onSharedWritten(quint64 task, bool ok, const QByteArray &errors);
    [[nodiscard]] static bool isSmall(const Entry &entry);
    void onTaskFinished(quint64 task, bool ok, int status, const QByteArray &output, const QByteArray &errors);
    void onSourceRead(Entry &entry, bool ok, const QByteArray &output);
    void onWritten(Entry &entry, bool ok, int status, const QByteArray &output, const QByteArray &errors);
    void onCopyRead(Entry &entry, bool ok, const QByteArray &output);
    void claim(const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer);
    void settleClaim(Entry &entry);
    void handOver(Entry &entry, const QList<QByteArray> &arguments, const ResidentEngine::AnswerCall &answer);
    enum class Writer
    {
        LetFinish,
        Kill
    };
    void drop(Entry &entry, Writer writer = Writer::LetFinish);
    void deliverSourceRead(Entry &entry, quint64 id);
    quint64 readNow(const QString &path, ReadScope scope = ReadScope::WholeFile);
    [[nodiscard]] Entry *entryAt(int index);
    [[nodiscard]] Entry *entryOfTask(quint64 task);
    [[nodiscard]] Entry *entryOfSerial(quint64 serial);
    [[nodiscard]] static std::optional<FileIdentity> identityOf(const QByteArray &path, bool followLinks,
                                                                const FileStatus &status);
    [[nodiscard]] static std::optional<FileIdentity> identityToPrepare(const QString &source, const FileStatus &status);
    quint64 readTask(const QByteArray &path, int index, ReadScope scope = ReadScope::WholeFile);
    [[nodiscard]] int window() const;

    ExifToolPool &m_pool; // writes the copies
    ExifToolPool &m_readers; // reads sources and copies
    ResidentEngine &m_engine;
    DiskWorker m_aheadDisk; // the files ahead
    // Composing a copy is most of the work ahead: two copies are composed at
    // once, each always on the same worker, so that what is done to one copy
    // (composed, then removed) keeps its order.
    DiskWorker m_copyDisks[2];
    [[nodiscard]] DiskWorker &diskFor(const HiddenFile &copy);
    DiskWorker m_turnDisk; // the file at its turn
    FileStatus m_fileStatus = statPath;
    QStringList m_sources;
    bool m_active = false;
    int m_current = 0;
    int m_next = 0; // the next file to prepare
    QList<Entry> m_entries; // by index
    int m_looking = 0; // sources being looked at before they get an entry
    quint64 m_generation = 0; // one a begin(): looks of an earlier run are not taken
    quint64 m_lastSerial = 0;
    QHash<quint64, quint64> m_liveReads; // the pool's read -> the run's id
    quint64 m_lastId = 0;
    int m_claimed = 0;
};
