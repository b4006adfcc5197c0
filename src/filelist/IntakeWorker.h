#pragma once

#include "DirectoryReader.h"
#include "SkippedPath.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

// One intake action for the worker thread: "Add All…" on one folder with its
// pattern, or the paths of one drop.
struct IntakeJob
{
    enum class Kind
    {
        AddFolder,
        Drop
    };

    int id = 0;
    Kind kind = Kind::AddFolder;
    QString folder;
    QString pattern;
    QStringList dropped;
    DirectoryReader reader = readDirectory;
};

// Walks folders and lists their files on its own thread, one job after
// another, and hands the accepted rows over in batches, so that the window
// stays responsive and the rows of one job stay together and in order.
class IntakeWorker : public QObject
{
    Q_OBJECT

public:
    // The stop flag is shared: a worker may outlive the intake that set it.
    explicit IntakeWorker(std::shared_ptr<const std::atomic_bool> stop);

    void run(const IntakeJob &job);

Q_SIGNALS:
    void rowsFound(int job, const QStringList &rows);
    // A failed statement of the "Add All…" handler, by its line number.
    void statementFailed(int job, int line, const QString &description);
    // Once a job, after its last rows: the folders it could not read and the
    // names it could not take.
    void pathsSkipped(int job, const QList<SkippedPath> &skipped);
    void jobFinished(int job);

private:
    void takeFolder(const QString &folder, const QString &pattern);
    void takeDropped(const QString &path);
    void add(const QString &row);
    void flush();
    [[nodiscard]] bool stopped() const { return m_stop->load(std::memory_order_relaxed); }

    std::shared_ptr<const std::atomic_bool> m_stop;
    IntakeJob m_job;
    QStringList m_batch;
    QList<SkippedPath> m_skipped;
    QElapsedTimer m_sinceFlush;
};
