#pragma once

// What the launcher at the tool path and the resident ExifTool engine of the
// window's process say to each other. Plain C++: the launcher has no Qt.
//
// Every message is a row of netstrings ("<length>:<bytes>,").
//   request: Greeting, the argument count, the arguments
//   reply:   Refused                      (the launcher runs ExifTool itself)
//            Done, status, stdout, stderr (ExifTool's result for the command)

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
inline constexpr std::size_t MaxMessage = 1 << 20;
inline constexpr std::size_t MaxArguments = 64;

// The socket of the engine owned by the process pid; it lies in the tool
// folder, beside the launcher that process starts.
inline constexpr const char *SocketPrefix = "engine-";

inline std::string socketName(long pid)
{
    return SocketPrefix + std::to_string(pid);
}

// The stay-open argument file carries one argument per line, drops leading
// blanks, a trailing CR, empty lines and lines starting with '#'. An argument
// that none of that touches reaches ExifTool unchanged.
inline bool isCarriedArgument(const std::string &argument)
{
    return !argument.empty() && argument.front() != ' ' && argument.front() != '\t' && argument.front() != '#'
        && argument.find_first_of(std::string("\n\r\0", 3)) == std::string::npos;
}

// An absolute path the argument file carries unchanged.
inline bool isCarriedPath(const std::string &argument)
{
    return !argument.empty() && argument.front() == '/' && isCarriedArgument(argument);
}

namespace Detail {

inline bool isDigits(const std::string &text, std::size_t from, std::size_t to)
{
    return from < to && to <= text.size()
        && std::all_of(text.begin() + long(from), text.begin() + long(to), [](char c) { return c >= '0' && c <= '9'; });
}

// 1-6 digits, then optionally '.' and 1-17 digits.
inline bool isDecimal(const std::string &value)
{
    const std::size_t dot = value.find('.');
    if (dot == std::string::npos)
        return value.size() <= 6 && isDigits(value, 0, value.size());
    return dot <= 6 && value.size() - dot - 1 <= 17 && isDigits(value, 0, dot)
        && isDigits(value, dot + 1, value.size());
}

inline bool isLookValue(const std::string &tag, const std::string &value)
{
    if (tag == "-IFD0:Orientation#=")
        return value.size() == 1 && value[0] >= '1' && value[0] <= '8';
    if (tag == "-ExifIFD:ColorSpace#=")
        return value.size() <= 5 && isDigits(value, 0, value.size());
    if (tag == "-ExifIFD:Gamma#=" || tag == "-PNG:Gamma#=")
        return isDecimal(value);
    if (tag == "-InteropIFD:InteropIndex#=")
        return !value.empty() && value.size() <= 4 && std::all_of(value.begin(), value.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
    if (tag == "-PNG:SRGBRendering#=")
        return value.size() == 1 && value[0] >= '0' && value[0] <= '3';
    return false;
}

// The written-back look values, each at most once and in this order.
inline std::size_t skipLookValues(const std::vector<std::string> &arguments, std::size_t at)
{
    static const char *const tags[] = {"-IFD0:Orientation#=",        "-ExifIFD:ColorSpace#=", "-ExifIFD:Gamma#=",
                                       "-InteropIFD:InteropIndex#=", "-PNG:Gamma#=",          "-PNG:SRGBRendering#="};
    for (const char *tag : tags) {
        const std::string prefix(tag);
        if (at < arguments.size() && arguments[at].compare(0, prefix.size(), prefix) == 0
            && isLookValue(prefix, arguments[at].substr(prefix.size())))
            ++at;
    }
    return at;
}

inline bool startsWithAt(const std::vector<std::string> &arguments, std::size_t at,
                         const std::vector<std::string> &expected)
{
    if (arguments.size() < at + expected.size())
        return false;
    return std::equal(expected.begin(), expected.end(), arguments.begin() + long(at));
}

// Where "-out OUT SRC" must start after the options, or 0 when they are not
// one of the run's forms.
inline std::size_t optionsEnd(const std::vector<std::string> &arguments)
{
    static const std::vector<std::string> removal{"-all=", "-Photoshop:All=", "-XMP-crss:all="};
    static const std::vector<std::string> copied{"-tagsFromFile",   "@",          "-Orientation",      "-ICC_Profile",
                                                 "-ColorSpaceTags", "-PNG:Gamma", "-PNG:SRGBRendering"};
    static const std::vector<std::string> pngProfile{"-tagsFromFile", "@", "-ICC_Profile"};
    static const std::vector<std::string> keptProfile{"--ICC_Profile:all"};
    if (!startsWithAt(arguments, 0, removal))
        return 0;
    const std::size_t at = removal.size();
    if (startsWithAt(arguments, at, copied))
        return at + copied.size();
    const std::size_t afterValues = skipLookValues(arguments, at);
    if (startsWithAt(arguments, afterValues, keptProfile))
        return afterValues + keptProfile.size();
    if (startsWithAt(arguments, afterValues, pngProfile))
        return afterValues + pngProfile.size();
    // The plain removal, which keeps nothing.
    return afterValues == at ? at : 0;
}

} // namespace Detail

// The engine takes the run's own commands and nothing else, with absolute paths:
//   -all= -Photoshop:All= -XMP-crss:all= [KEEP] -out OUT SRC
// where KEEP is nothing, or the fields copied from the source
// (-tagsFromFile @ -Orientation -ICC_Profile -ColorSpaceTags -PNG:Gamma
// -PNG:SRGBRendering), or the source's look values written back as numbers
// (-IFD0:Orientation#=N ... -PNG:SRGBRendering#=N, each checked for its form)
// followed by --ICC_Profile:all or -tagsFromFile @ -ICC_Profile.
inline bool isEngineCommand(const std::vector<std::string> &arguments)
{
    const std::size_t end = Detail::optionsEnd(arguments);
    if (end == 0 || arguments.size() != end + 3 || arguments[end] != "-out")
        return false;
    return isCarriedPath(arguments[end + 1]) && isCarriedPath(arguments[end + 2]);
}

// The copy an engine command writes and the source it reads; only for a
// command isEngineCommand() takes.
inline const std::string &commandOutput(const std::vector<std::string> &arguments)
{
    return arguments[arguments.size() - 2];
}

inline const std::string &commandSource(const std::vector<std::string> &arguments)
{
    return arguments.back();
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
