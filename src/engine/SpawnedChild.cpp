/*
 * Starts a program in a vfork child and watches it until it ends. SpawnChild builds a ChildPlan
 * first, blocks every signal and vforks. The child, runChild, sets up its files, folder and
 * process group, then runs the program, leaving errno in the parent's variable if any step fails.
 * The parent resumes once the child has run the program or exited, and returns its pid and process
 * descriptor, or the error. A SpawnedChild then waits on that descriptor, or on a 5 ms timer, and
 * reaps the child to emit its exit code.
 */
#include "SpawnedChild.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

// What the child needs, made before it starts: between vfork and exec the
// child may only make system calls.
struct ChildPlan
{
    QByteArray program;
    QList<QByteArray> arguments;
    QList<QByteArray> environment;
    QByteArray workingDirectory;
    QByteArray errorFile;
    bool privateFiles = false;
    // Pointers into the buffers of arguments and environment, ended by nullptr for execve; those
    // lists must not change once these are filled.
    std::vector<char *> argv;
    std::vector<char *> envp;

    explicit ChildPlan(const ProcessRequest &request)
        : program(QFile::encodeName(request.program))
        , workingDirectory(QFile::encodeName(request.workingDirectory))
        , errorFile(request.errorFile.isEmpty() ? QByteArray("/dev/null") : QFile::encodeName(request.errorFile))
        , privateFiles(request.privateFiles)
    {
        arguments.append(program);
        for (const QString &argument : request.arguments)
            arguments.append(argument.toLocal8Bit());
        for (QByteArray &argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // This program's environment, with the request's entries in place of
        // any of the same name.
        QList<QByteArray> added;
        for (const QString &entry : request.environment)
            added.append(entry.toLocal8Bit());
        for (char **entry = environ; entry && *entry; ++entry) {
            const QByteArrayView current(*entry);
            // The name with its '=', so "PATH=" matches "PATH=/opt" but not "PATHX=1". An entry
            // without '=' gives indexOf -1 and so an empty name, and is kept as it is.
            const QByteArrayView name = current.first(current.indexOf('=') + 1);
            const bool replaced = std::any_of(added.cbegin(), added.cend(), [&](const QByteArray &entry) {
                return !name.isEmpty() && entry.startsWith(name);
            });
            if (!replaced)
                environment.append(QByteArray(*entry));
        }
        environment += added;
        for (QByteArray &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
    }
};

// In the child: every call here is async-signal-safe.
[[noreturn]] void runChild(const ChildPlan &plan, const sigset_t &mask, volatile int *failure)
{
    // A handler of ours must not run in the child while it shares our memory.
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction current
        {
        };
        // Installed handlers go back to the default, since one would otherwise run on the parent's
        // memory before exec.
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN
            && current.sa_handler != SIG_DFL) {
            current.sa_handler = SIG_DFL;
            current.sa_flags = 0;
            (void)::sigaction(signal, &current, nullptr);
        }
    }
    ::setpgid(0, 0);
    if (plan.privateFiles)
        ::umask(077);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int output = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const int errors = ::open(plan.errorFile.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // Any failure ends the child with 127 and leaves its errno for the parent. Only descriptors 0,
    // 1 and 2 outlive exec, because dup2's copies are not close-on-exec.
    if (input < 0 || output < 0 || errors < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0
        || ::dup2(errors, 2) < 0 || (!plan.workingDirectory.isEmpty() && ::chdir(plan.workingDirectory.constData()) != 0)) {
        *failure = errno;
        ::_exit(127);
    }
    ::sigprocmask(SIG_SETMASK, &mask, nullptr);
    ::execve(plan.program.constData(), plan.argv.data(), plan.envp.data());
    *failure = errno;
    ::_exit(127);
}

int exitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : ProcessOutcome::Crashed;
}

} // namespace

Spawned SpawnChild(const ProcessRequest &request)
{
    const ChildPlan plan(request);
    sigset_t all;
    // Gets the caller's mask while everything is blocked; the parent restores it after vfork, and
    // the child restores it just before execve.
    sigset_t mask;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &mask);
    // Written only by the child, through vfork's shared memory; when vfork returns it holds the
    // errno of a failed set-up or exec, or 0.
    volatile int failure = 0;
    const pid_t pid = ::vfork();
    if (pid == 0)
        runChild(plan, mask, &failure);
    Spawned spawned;
    spawned.error = pid < 0 ? errno : failure;
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    // That child has already exited with 127; waiting here keeps it from staying a zombie.
    if (pid > 0 && spawned.error != 0) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (pid < 0 || spawned.error != 0)
        return spawned;
    spawned.pid = pid;
#ifdef SYS_pidfd_open
    spawned.pidfd = int(::syscall(SYS_pidfd_open, pid, 0));
    if (spawned.pidfd >= 0)
        ::fcntl(spawned.pidfd, F_SETFD, FD_CLOEXEC);
#endif
    return spawned;
}

// The child's end shows as its process descriptor becoming readable; a
// system without them is asked every few milliseconds.
SpawnedChild::SpawnedChild(const Spawned &spawned, QObject *parent)
    : QObject(parent)
    , m_pid(spawned.pid)
    , m_pidfd(spawned.pidfd)
{
    if (m_pidfd >= 0) {
        m_notifier = new QSocketNotifier(m_pidfd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SpawnedChild::reap);
        return;
    }
    m_poll = new QTimer(this);
    m_poll->setInterval(5);
    connect(m_poll, &QTimer::timeout, this, &SpawnedChild::reap);
    m_poll->start();
}

SpawnedChild::~SpawnedChild()
{
    if (m_pidfd >= 0)
        ::close(m_pidfd);
}

void SpawnedChild::reap()
{
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(m_pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (done == 0)
        return; // still running
    // The descriptor stays readable once the child has ended, so the notifier is turned off to
    // keep reap from running again.
    if (m_notifier)
        m_notifier->setEnabled(false);
    if (m_poll)
        m_poll->stop();
    Q_EMIT ended(done < 0 ? ProcessOutcome::Crashed : exitCodeOf(status));
}
