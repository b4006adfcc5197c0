#pragma once

// What the launcher at the tool path and the resident ExifTool engine of the
// window's process say to each other. Plain C++: the launcher has no Qt.
//
// Every message is a row of netstrings ("<length>:<bytes>,").
//   request: Greeting, the argument count, the arguments
//   reply:   Refused                      (the launcher runs ExifTool itself)
//            Done, status, stdout, stderr (ExifTool's result for the command)
//
// A launcher the run starts before the file's turn (StartedAhead in its
// environment) waits at the engine until the run lets its command go. It only
// ever hands the command to the engine: when that fails, it ends with
// NotRunStatus having done nothing, and the run starts the file's launcher
// again at its turn.

#include "copy/CleaningCommand.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace EngineProtocol {

inline constexpr const char *LauncherName = "kelvane-exiftool";
inline constexpr const char *Greeting = "kelvane-engine-1";
inline constexpr const char *Refused = "refused";
inline constexpr const char *Done = "done";
inline constexpr const char *StartedAhead = "KELVANE_STARTED_AHEAD";
inline constexpr int NotRunStatus = 75;
inline constexpr std::size_t MaxMessage = 1 << 20;
inline constexpr std::size_t MaxArguments = 64;

// The socket of the engine owned by the process pid; it lies in the tool
// folder, beside the launcher that process starts.
inline constexpr const char *SocketPrefix = "engine-";

inline std::string socketName(long pid)
{
    return SocketPrefix + std::to_string(pid);
}

inline void appendField(std::string &message, const std::string &field)
{
    message += std::to_string(field.size());
    message += ':';
    message += field;
    message += ',';
}

enum class Parse
{
    Incomplete,
    Complete,
    Malformed
};

// Reads the netstring at pos; on Complete, pos is moved past it.
inline Parse readField(const std::string &buffer, std::size_t &pos, std::string &field)
{
    std::size_t length = 0;
    std::size_t at = pos;
    for (; at < buffer.size() && buffer[at] != ':'; ++at) {
        const char digit = buffer[at];
        if (digit < '0' || digit > '9' || at - pos > 8)
            return Parse::Malformed;
        length = length * 10 + std::size_t(digit - '0');
    }
    if (at == buffer.size())
        return Parse::Incomplete;
    if (at == pos || length > MaxMessage)
        return Parse::Malformed;
    if (buffer.size() < at + 1 + length + 1)
        return Parse::Incomplete;
    if (buffer[at + 1 + length] != ',')
        return Parse::Malformed;
    field.assign(buffer, at + 1, length);
    pos = at + 1 + length + 1;
    return Parse::Complete;
}

// Reads count netstrings from the start of buffer.
inline Parse readFields(const std::string &buffer, std::size_t count, std::vector<std::string> &fields)
{
    fields.clear();
    std::size_t pos = 0;
    std::string field;
    while (fields.size() < count) {
        const Parse state = readField(buffer, pos, field);
        if (state != Parse::Complete)
            return state;
        fields.push_back(field);
    }
    return Parse::Complete;
}

inline std::string requestMessage(const std::vector<std::string> &arguments)
{
    std::string message;
    appendField(message, Greeting);
    appendField(message, std::to_string(arguments.size()));
    for (const std::string &argument : arguments)
        appendField(message, argument);
    return message;
}

inline Parse parseRequest(const std::string &buffer, std::vector<std::string> &arguments)
{
    std::vector<std::string> head;
    Parse state = readFields(buffer, 2, head);
    if (state != Parse::Complete)
        return state;
    const std::string &count = head[1];
    if (head[0] != Greeting || count.empty() || count.size() > 2
        || count.find_first_not_of("0123456789") != std::string::npos || std::stoul(count) > MaxArguments)
        return Parse::Malformed;
    state = readFields(buffer, 2 + std::stoul(count), arguments);
    if (state == Parse::Complete)
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    return state;
}

// The peer of a local socket may use the engine only when it runs as the
// same user: nobody else may clean, read or write files through it.
inline bool isSameUser(const ucred &peer)
{
    return peer.uid == ::geteuid();
}

inline bool peerIsSameUser(int socket)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer && isSameUser(peer);
}

} // namespace EngineProtocol
