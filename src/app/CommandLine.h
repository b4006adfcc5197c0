#pragma once

#include <QByteArrayList>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

// What the program was asked to do on its command line.
struct CommandLineRequest
{
    enum class Mode
    {
        Window, // open the window and list the paths
        Clean, // clean the paths without a window
        Help,
        Version,
        UsageError,
    };

    Mode mode = Mode::Window;
    QStringList paths;
    QString extension; // --ext; empty for the formats the program cleans
    QString colorScheme; // --color-scheme; empty to follow the desktop
    bool notify = false; // --notify: a desktop notification when the cleaning is over
    bool json = false; // --json
    bool nullTerminated = false; // --null
    QString filesFrom; // --files-from; "-" for standard input
    QByteArrayList nativeArguments; // the arguments as the system gave them, for names that are not UTF-8
    QString error; // for UsageError
};

// The options of `kelvane [--clean [--ext PATTERN] [--json] [--null]
// [--files-from FILE]] [PATH...]`, with texts in
// the language of the installed translation.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();

    // True when the arguments ask for something that needs no window (cleaning,
    // help, version), decided before any application object exists.
    [[nodiscard]] static bool needsNoWindow(const QStringList &arguments);

    [[nodiscard]] CommandLineRequest parse(const QStringList &arguments);
    [[nodiscard]] QString helpText() const { return m_parser.helpText(); }
    [[nodiscard]] static QString versionText();
    [[nodiscard]] static QString usageHint();

private:
    [[nodiscard]] CommandLineRequest checked(CommandLineRequest request) const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_clean;
    QCommandLineOption m_extension;
    QCommandLineOption m_colorScheme;
    QCommandLineOption m_notify;
    QCommandLineOption m_json;
    QCommandLineOption m_null;
    QCommandLineOption m_filesFrom;
};
