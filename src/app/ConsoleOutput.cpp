/*
 * Appends the newline before encoding, then flushes so the line never waits in the stdio buffer.
 */
#include "ConsoleOutput.h"

void ConsoleOutput::writeLine(std::FILE *stream, const QString &line)
{
    const QByteArray bytes = (line + u'\n').toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
    std::fflush(stream);
}
