// The tool the removal run starts for every file. It hands the command to the
// resident ExifTool of the process that started it and ends with that
// command's exit status, output and error lines. When the engine is not there
// or cannot take the command, it becomes the installed exiftool itself, so the
// result is never worse than a plain ExifTool call.

#include "EngineProtocol.h"
#include "OrphanedCopy.h"
#include "RequestPaths.h"
#include "core/PlainFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct EngineReply
{
    int status = 0;
    std::string output;
    std::string errors;
};

void writeAll(int fd, const std::string &data)
{
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, data.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        done += std::size_t(written);
    }
}

std::string workingFolder()
{
    char buffer[PATH_MAX];
    return ::getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

// The folder this launcher was started from, with a trailing '/'; empty when unknown.
std::string ownFolder(const char *argv0)
{
    std::string path = argv0 ? argv0 : "";
    if (path.find('/') == std::string::npos) {
        char buffer[PATH_MAX];
        const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
        path.assign(buffer, size > 0 ? std::size_t(size) : 0);
    }
    return path.substr(0, path.rfind('/') + 1);
}

int connectTo(const std::string &socketPath)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= sizeof address.sun_path)
        return -1;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
        || !EngineProtocol::peerIsSameUser(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const std::string &message)
{
    std::size_t done = 0;
    while (done < message.size()) {
        const ssize_t sent = ::send(fd, message.data() + done, message.size() - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        done += std::size_t(sent);
    }
    return true;
}

// Reads until the reply is whole; false when it is a refusal or never came.
bool receiveReply(int fd, EngineReply &reply)
{
    using EngineProtocol::Parse;
    std::string buffer;
    std::vector<std::string> fields;
    char chunk[65536];
    for (;;) {
        const Parse kind = EngineProtocol::readFields(buffer, 1, fields);
        if (kind == Parse::Malformed || (kind == Parse::Complete && fields[0] != EngineProtocol::Done))
            return false;
        const Parse whole = kind == Parse::Complete ? EngineProtocol::readFields(buffer, 4, fields) : kind;
        if (whole == Parse::Malformed)
            return false;
        if (whole == Parse::Complete)
            break;
        const ssize_t received = ::recv(fd, chunk, sizeof chunk, 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        buffer.append(chunk, std::size_t(received));
    }
    const std::string &status = fields[1];
    if (status.empty() || status.size() > 3 || status.find_first_not_of("0123456789") != std::string::npos)
        return false;
    reply.status = std::atoi(status.c_str());
    reply.output = fields[2];
    reply.errors = fields[3];
    return reply.status <= 255;
}

bool askEngine(const std::string &socketPath, const std::vector<std::string> &arguments, EngineReply &reply)
{
    const int fd = connectTo(socketPath);
    if (fd < 0)
        return false;
    const bool answered = sendAll(fd, EngineProtocol::requestMessage(arguments)) && receiveReply(fd, reply);
    ::close(fd);
    return answered;
}

bool isSelf(const std::string &candidate)
{
    struct stat self
    {
    };
    struct stat other
    {
    };
    return ::stat("/proc/self/exe", &self) == 0 && ::stat(candidate.c_str(), &other) == 0 && self.st_dev == other.st_dev
        && self.st_ino == other.st_ino;
}

// The installed exiftool from the absolute folders of PATH, never this launcher.
std::string installedExifTool()
{
    const char *path = std::getenv("PATH");
    std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    folders += ':';
    for (std::size_t start = 0, end; (end = folders.find(':', start)) != std::string::npos; start = end + 1) {
        const std::string folder = folders.substr(start, end - start);
        if (folder.empty() || folder.front() != '/')
            continue;
        const std::string candidate = folder + "/exiftool";
        struct stat info
        {
        };
        if (::stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(candidate.c_str(), X_OK) == 0
            && !isSelf(candidate))
            return candidate;
    }
    return {};
}

int cannotStart(const std::string &exiftool, int error)
{
    writeAll(2, "Error: Cannot start " + exiftool + ": " + std::strerror(error) + "\n");
    return 126;
}

// Runs ExifTool as a child and ends as it ended; when the program that started
// this launcher has gone meanwhile, removes the copy nobody can check.
int runAndFinish(const std::string &exiftool, char **argv, pid_t run, const OrphanedCopy::Plan &plan)
{
    const pid_t child = ::fork();
    if (child < 0)
        return cannotStart(exiftool, errno);
    if (child == 0) {
        ::execv(exiftool.c_str(), argv);
        _exit(cannotStart(exiftool, errno));
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    if (::getppid() != run)
        OrphanedCopy::discard(plan);
    if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runInstalledExifTool(char **argv, pid_t run)
{
    const std::string exiftool = installedExifTool();
    if (exiftool.empty()) {
        writeAll(2, "Error: ExifTool is not installed\n");
        return 127;
    }
    argv[0] = const_cast<char *>(exiftool.c_str());
    if (const auto plan = OrphanedCopy::fromEnvironment())
        return runAndFinish(exiftool, argv, run, *plan);
    ::execv(exiftool.c_str(), argv);
    return cannotStart(exiftool, errno);
}

} // namespace

int main(int argc, char *argv[])
{
    // Whatever ExifTool writes, here or after the exec below, is private from its first byte.
    PlainFiles::makeNewFilesPrivate();
    const pid_t run = ::getppid();
    const std::vector<std::string> given(argv + 1, argv + argc);
    if (const auto request = RequestPaths::engineRequestFor(given, workingFolder())) {
        const std::string folder = ownFolder(argv[0]);
        EngineReply reply;
        if (!folder.empty() && askEngine(folder + EngineProtocol::socketName(long(run)), request->arguments, reply)) {
            writeAll(1, RequestPaths::restoreGivenNames(reply.output, request->givenNames));
            writeAll(2, RequestPaths::restoreGivenNames(reply.errors, request->givenNames));
            return reply.status;
        }
    }
    // Started ahead of its file's turn, it only ever hands the command over.
    if (const char *ahead = std::getenv(EngineProtocol::StartedAhead); ahead && *ahead)
        return EngineProtocol::NotRunStatus;
    return runInstalledExifTool(argv, run);
}
