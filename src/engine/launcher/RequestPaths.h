#pragma once

// How the launcher turns its arguments into a command the engine can run.
// The engine's ExifTool runs in another folder, so relative names are made
// absolute against the launcher's working folder, and ExifTool's messages get
// the names back as they were given. Plain C++: the launcher has no Qt.

#include "EngineProtocol.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace RequestPaths {

struct EngineRequest
{
    std::vector<std::string> arguments;
    // (absolute name, name as given), longest absolute name first
    std::vector<std::pair<std::string, std::string>> givenNames;
};

// The command for the engine, or nothing when only a plain ExifTool can run
// these arguments exactly as given.
inline std::optional<EngineRequest> engineRequestFor(const std::vector<std::string> &given,
                                                     const std::string &workingFolder)
{
    if (given.size() < 6 || given.size() > EngineProtocol::MaxArguments)
        return std::nullopt;
    // The command's last two arguments are the copy and the source.
    const std::size_t outputAt = given.size() - 2;
    const std::string &output = given[outputAt];
    EngineRequest request{given, {}};
    for (std::size_t i = outputAt; i < given.size(); ++i) {
        const std::string &name = given[i];
        if (name.empty() || name.front() == '/')
            continue;
        // The output name is a pattern whose %d and %f come from the source's
        // text; prefixing a folder would change what they expand to.
        if (workingFolder.empty() || workingFolder.front() != '/'
            || workingFolder.find(CleaningCommand::PatternCode) != std::string::npos
            || output.find(CleaningCommand::PatternCode) != std::string::npos)
            return std::nullopt;
        const bool endsWithSlash = workingFolder.back() == '/';
        request.arguments[i] = workingFolder + (endsWithSlash ? "" : "/") + name;
        request.givenNames.emplace_back(request.arguments[i], name);
    }
    if (!CleaningCommand::isCleaningCommand(request.arguments))
        return std::nullopt;
    std::sort(request.givenNames.begin(), request.givenNames.end(),
              [](const auto &a, const auto &b) { return a.first.size() > b.first.size(); });
    return request;
}

// ExifTool's output with every absolute name put back as it was given.
inline std::string restoreGivenNames(const std::string &text,
                                     const std::vector<std::pair<std::string, std::string>> &givenNames)
{
    if (givenNames.empty())
        return text;
    std::string restored;
    restored.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto match = std::find_if(givenNames.begin(), givenNames.end(), [&](const auto &names) {
            return text.compare(pos, names.first.size(), names.first) == 0;
        });
        if (match == givenNames.end()) {
            restored += text[pos++];
            continue;
        }
        restored += match->second;
        pos += match->first.size();
    }
    return restored;
}

} // namespace RequestPaths
