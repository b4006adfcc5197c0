#pragma once

// The shape of the run's cleaning commands, written once for the arguments
// the program builds and for the checks of what the engine accepts; plain
// C++, as the launcher uses it too.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace CleaningCommand {

inline const std::vector<std::string> RemovalOptions{"-all=", "-Photoshop:All=", "-XMP-crss:all="};

// ExifTool reads an output name as a pattern in which codes such as %d and %f
// are expanded: a name or folder holding this character is never handed to
// it as part of an output name.
inline constexpr char PatternCode = '%';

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

// The run's own commands, with absolute paths, and nothing else:
//   -all= -Photoshop:All= -XMP-crss:all= -out OUT SRC
inline bool isCleaningCommand(const std::vector<std::string> &arguments)
{
    const std::size_t end = RemovalOptions.size();
    if (arguments.size() != end + 3 || !std::equal(RemovalOptions.begin(), RemovalOptions.end(), arguments.begin())
        || arguments[end] != "-out")
        return false;
    return isCarriedPath(arguments[end + 1]) && isCarriedPath(arguments[end + 2]);
}

} // namespace CleaningCommand
