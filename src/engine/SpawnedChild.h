#pragma once

#include "copy/ProcessRequest.h"

#include <QObject>

#include <sys/types.h>

class QSocketNotifier;
class QTimer;

// A program started for a photo: its process and, where the system has them,
// a descriptor that becomes readable when it ends.
struct Spawned
{
    pid_t pid = -1;
    int pidfd = -1;
    int error = 0; // errno when it could not be started
};

// Starts the program the way posix_spawn does (the child borrows this
// process's memory until it runs the program), not by fork: copying the page
// tables of a process this size cost the run more than a millisecond a
// photo. The child gets a process group of its own, the request's working
// folder, umask, standard files and environment, and nothing else of ours:
// every descriptor this program opens is close-on-exec. The calling thread
// waits until the program runs, or its folder answers: call it from a disk
// worker, never the window's thread. Safe on any thread.
[[nodiscard]] Spawned SpawnChild(const ProcessRequest &request);

// Watches a spawned child on this object's thread and reaps it when it ends.
class SpawnedChild : public QObject
{
    Q_OBJECT

public:
    explicit SpawnedChild(const Spawned &spawned, QObject *parent = nullptr);
    // Stops watching. A child that must be left to finish is abandoned with
    // its watcher instead (AbandonProcess), which reaps it when it ends.
    ~SpawnedChild() override;

    [[nodiscard]] pid_t pid() const { return m_pid; }

Q_SIGNALS:
    // Its exit code, or ProcessOutcome::Crashed when a signal ended it.
    void ended(int exitCode);

private:
    void reap();

    pid_t m_pid = -1;
    int m_pidfd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_poll = nullptr; // where the system has no process descriptors
};
