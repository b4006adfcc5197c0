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
// The look copied by ExifTool from the source itself, when its values are unknown.
inline const std::vector<std::string> CopiedLook{"-tagsFromFile",   "@",          "-Orientation",      "-ICC_Profile",
                                                 "-ColorSpaceTags", "-PNG:Gamma", "-PNG:SRGBRendering"};
// After written-back values: a PNG's profile is copied (ExifTool writes iCCP
// anew), a JPEG's is kept as it stands.
inline const std::vector<std::string> CopiedPngProfile{"-tagsFromFile", "@", "-ICC_Profile"};
inline const std::vector<std::string> KeptProfile{"--ICC_Profile:all"};

// The written-back look values, in the order ExifTool is given them.
inline constexpr const char *LookTags[] = {"-IFD0:Orientation#=",        "-ExifIFD:ColorSpace#=",
                                           "-ExifIFD:Gamma#=",           "-InteropIFD:InteropIndex#=",
                                           "-PNG:Gamma#=",               "-PNG:SRGBRendering#="};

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
    for (const char *tag : LookTags) {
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
    if (!startsWithAt(arguments, 0, RemovalOptions))
        return 0;
    const std::size_t at = RemovalOptions.size();
    if (startsWithAt(arguments, at, CopiedLook))
        return at + CopiedLook.size();
    const std::size_t afterValues = skipLookValues(arguments, at);
    if (startsWithAt(arguments, afterValues, KeptProfile))
        return afterValues + KeptProfile.size();
    if (startsWithAt(arguments, afterValues, CopiedPngProfile))
        return afterValues + CopiedPngProfile.size();
    // The plain removal, which keeps nothing.
    return afterValues == at ? at : 0;
}

} // namespace Detail

// A value a written-back look tag may carry: a number of that field's form.
inline bool isLookValue(const std::string &tag, const std::string &value)
{
    return Detail::isLookValue(tag, value);
}

// The run's own commands, with absolute paths, and nothing else:
//   -all= -Photoshop:All= -XMP-crss:all= [KEEP] -out OUT SRC
// where KEEP is nothing, or the fields copied from the source
// (-tagsFromFile @ -Orientation -ICC_Profile -ColorSpaceTags -PNG:Gamma
// -PNG:SRGBRendering), or the source's look values written back as numbers
// (-IFD0:Orientation#=N ... -PNG:SRGBRendering#=N, each checked for its form)
// followed by --ICC_Profile:all or -tagsFromFile @ -ICC_Profile.
inline bool isCleaningCommand(const std::vector<std::string> &arguments)
{
    const std::size_t end = Detail::optionsEnd(arguments);
    if (end == 0 || arguments.size() != end + 3 || arguments[end] != "-out")
        return false;
    return isCarriedPath(arguments[end + 1]) && isCarriedPath(arguments[end + 2]);
}

// Where the written-back look values of a cleaning command end when the
// command keeps the profile as it stands (a JPEG's form):
//   -all= -Photoshop:All= -XMP-crss:all= VALUES --ICC_Profile:all -out OUT SRC
// The values begin after RemovalOptions. 0 for any other command, and for
// one without values.
inline std::size_t lookValuesEnd(const std::vector<std::string> &arguments)
{
    if (!isCleaningCommand(arguments))
        return 0;
    const std::size_t begin = RemovalOptions.size();
    const std::size_t end = Detail::skipLookValues(arguments, begin);
    return end > begin && Detail::startsWithAt(arguments, end, KeptProfile) ? end : 0;
}

// The copy a cleaning command writes and the source it reads; only for a
// command isCleaningCommand() takes.
inline const std::string &commandOutput(const std::vector<std::string> &arguments)
{
    return arguments[arguments.size() - 2];
}

inline const std::string &commandSource(const std::vector<std::string> &arguments)
{
    return arguments.back();
}

} // namespace CleaningCommand
