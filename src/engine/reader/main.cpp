// The program's own reader of what a file holds, as a resident process the
// run starts like an ExifTool. It speaks the part of ExifTool's stay-open
// protocol the run uses (arguments one a line, "-echo4" with "${status}",
// "-executeN", "-stay_open False"), so one pool drives both, and answers a
// read with an inspection frame (inspect/Inspection.h): facts, not text the run
// would have to parse. A read with "-fast" is a copy's, whose answer is what
// it still holds; any other is a source's, whose answer is what it carried.
//
// Reading runs here, out of the window's process, so that a file built to
// break a parser (or the maker-note library) can at worst end this process:
// the run fails that one file and starts a new reader for the next.

#include "copy/FileBytes.h"
#include "inspect/Inspection.h"
#include "inspect/metadata/MetadataReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeAll(int fd, QByteArrayView data)
{
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t written = ::write(fd, data.data() + done, std::size_t(data.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            std::_Exit(1); // the run is gone
        done += written;
    }
}

// One read: the options ExifTool would take are ignored, the last argument
// names the file. Returns the exit status ExifTool would give.
int readFile(const QList<QByteArray> &arguments)
{
    QByteArray path;
    InspectionPurpose purpose = InspectionPurpose::Source;
    for (const QByteArray &argument : arguments) {
        if (!argument.startsWith('-'))
            path = argument;
        else if (argument == "-fast")
            purpose = InspectionPurpose::Copy;
    }
    MetadataReading reading;
    const FileDescriptor file(path.isEmpty() ? -1
                                             : ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat info
    {
    };
    if (path.isEmpty()) {
        reading.error = QStringLiteral("No file specified");
    } else if (file.get() < 0 || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        reading.error = QStringLiteral("Error opening file");
    } else if (const FileBytes bytes(file.get(), info.st_size, FileBytes::Reading::Parts); bytes.error() != 0) {
        reading.error = QStringLiteral("Error opening file");
    } else {
        // No field lies past a JPEG's first scan (ExifTool reads no segment
        // there either): the image data and what follows it are left to the
        // copy's own walk, and a read is done where they begin (-fast or not).
        reading = ReadMetadata(bytes.bytes(), WalkDepth::UpToImageData);
    }
    writeAll(STDOUT_FILENO, InspectionFrame::toLine(Inspect(reading.fileType, reading.error, reading.fields, purpose)));
    return reading.error.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    // A file changed under the map raises SIGBUS; that ends this process and
    // fails only the file being read, as any crash here does.
    ::signal(SIGPIPE, SIG_IGN);
    if (argc != 5 || std::string(argv[1]) != "-stay_open" || std::string(argv[3]) != "-@"
        || std::string(argv[4]) != "-") {
        std::fprintf(stderr, "usage: %s -stay_open True -@ -\n", argv[0]);
        return 2;
    }
    QList<QByteArray> arguments;
    QByteArray echo;
    bool echoNext = false;
    bool stayOpenNext = false;
    std::string line;
    int c = 0;
    while ((c = std::getchar()) != EOF) {
        if (c != '\n') {
            line.push_back(char(c));
            continue;
        }
        const QByteArray argument = QByteArray::fromStdString(line);
        line.clear();
        if (echoNext) {
            echo = argument;
            echoNext = false;
        } else if (stayOpenNext) {
            if (argument.compare("false", Qt::CaseInsensitive) == 0)
                return 0;
            stayOpenNext = false;
        } else if (argument == "-echo4") {
            echoNext = true;
        } else if (argument == "-stay_open") {
            stayOpenNext = true;
        } else if (argument.startsWith("-execute")) {
            const int status = readFile(arguments);
            writeAll(STDOUT_FILENO, "{ready" + argument.mid(8) + "}\n");
            if (!echo.isEmpty())
                writeAll(STDERR_FILENO, echo.replace("${status}", QByteArray::number(status)) + '\n');
            arguments.clear();
            echo.clear();
        } else {
            arguments.append(argument);
        }
    }
    return 0;
}
