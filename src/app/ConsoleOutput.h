#pragma once

#include <QString>

#include <cstdio>

// Lines for standard output and standard error, in the locale's encoding and
// written at once, so that scripts and terminals see them as they come.
namespace ConsoleOutput {

void writeLine(std::FILE *stream, const QString &line);

} // namespace ConsoleOutput
