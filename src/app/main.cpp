/*
 * Decides from the raw arguments, before any application object exists, whether to run without a
 * window or with one. The windowless path makes only a QCoreApplication, answers help, version and
 * usage errors, sweeps hidden copies and runs the clean command in the event loop. The window path
 * makes a QApplication and applies the colour scheme. It then either hands the paths to a window
 * already listening and exits with 0, or shows a new window, listens for later starts and opens
 * its own paths.
 */
#include "CleanCommand.h"
#include "ColorScheme.h"
#include "CommandLine.h"
#include "ConsoleOutput.h"
#include "Form1.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "copy/HiddenFileJournal.h"

#include <QApplication>

namespace {

// The exit status for usage errors, also returned when a windowless request is not a clean
// request.
constexpr int UsageError = 2;

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Halvick"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVANE_VERSION));
}

// Help, version and usage errors; -1 when the request goes on.
int answered(const CommandLineRequest &request, const CommandLine &commandLine)
{
    switch (request.mode) {
    case CommandLineRequest::Mode::Help:
        ConsoleOutput::writeLine(stdout, commandLine.helpText().trimmed());
        return 0;
    case CommandLineRequest::Mode::Version:
        ConsoleOutput::writeLine(stdout, CommandLine::versionText());
        return 0;
    case CommandLineRequest::Mode::UsageError:
        ConsoleOutput::writeLine(stderr, QStringLiteral("kelvane: ") + request.error);
        ConsoleOutput::writeLine(stderr, CommandLine::usageHint());
        return UsageError;
    // Any other mode gives -1, which tells the caller to carry on with the request.
    default:
        return -1;
    }
}

// Before the command line's texts are made, so that --help is translated too.
void speakUsersLanguage(QCoreApplication &application)
{
    nameApplication();
    Translations::install(application, QCoreApplication::applicationDirPath());
}

// Hidden copies a killed run left go before anything new is made; a run still
// going in another process keeps its own.
void sweepHiddenCopies()
{
    HiddenFileJournal::forThisUser().sweep();
}

// Without a window, and without a display: nothing here makes a QGuiApplication.
int runWithoutWindow(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    speakUsersLanguage(application);
    CommandLine commandLine;
    CommandLineRequest request = commandLine.parse(QCoreApplication::arguments());
    if (const int status = answered(request, commandLine); status >= 0)
        return status;
    // Only a clean request runs without a window; any other mode reaching here ends with the usage
    // error status.
    if (request.mode != CommandLineRequest::Mode::Clean)
        return UsageError;
    sweepHiddenCopies();
    // The raw bytes of each argument after the program name are added to the request beside the
    // decoded arguments that parse read.
    for (int index = 1; index < argc; ++index)
        request.nativeArguments.append(QByteArray(argv[index]));
    CleanCommand command(QCoreApplication::applicationDirPath());
    command.start(request);
    // exec runs until the command ends the event loop, and the code passed to exit becomes the
    // program's status.
    return QCoreApplication::exec();
}

int runWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    speakUsersLanguage(application);
    CommandLine commandLine;
    const CommandLineRequest request = commandLine.parse(QCoreApplication::arguments());
    if (const int status = answered(request, commandLine); status >= 0)
        return status;
    sweepHiddenCopies();
    ColorScheme::apply(request.colorScheme);
    // Paths are made absolute against this process's current folder before any hand-over, because
    // the listening window has a current folder of its own.
    const QStringList paths = SingleInstance::absolutePaths(request.paths);
    const QString socket = SingleInstance::socketPath();
    // An empty socket path means no private folder was found; then no hand-over is tried, and this
    // start opens its own window without listening. The hand-over runs before any window exists,
    // as handOver requires.
    if (!socket.isEmpty() && SingleInstance::handOver(socket, paths))
        return 0;
    Form1 window;
    // Declared after the window, so it is destroyed first and cannot deliver pathsReceived to a
    // window that is already gone.
    SingleInstance instance;
    if (!socket.isEmpty())
        instance.listen(socket);
    QObject::connect(&instance, &SingleInstance::pathsReceived, &window, &Form1::openPaths);
    window.show();
    if (!paths.isEmpty())
        window.openPaths(paths);
    return QApplication::exec();
}

} // namespace

int main(int argc, char *argv[])
{
    // These decoded arguments serve only to choose the path; each path parses
    // QCoreApplication::arguments again after its application object exists.
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    if (CommandLine::needsNoWindow(arguments))
        return runWithoutWindow(argc, argv);
    return runWindow(argc, argv);
}
