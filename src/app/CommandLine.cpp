/*
 * Registers the program's options on a QCommandLineParser, turns arguments into a
 * CommandLineRequest, and rejects options that belong to the other mode. parse() picks one mode by
 * precedence and copies every option's value; checked() then turns the first rule broken into
 * UsageError. needsNoWindow() is a separate scan of the raw list that uses no parser.
 */
#include "CommandLine.h"

namespace {

// "-?" and "--help-all" are not registered options, so parse() reports them as usage errors;
// listing them here still keeps that report out of a window.
const QStringList NoWindowOptions{QStringLiteral("--clean"), QStringLiteral("--help"),     QStringLiteral("-h"),
                                  QStringLiteral("-?"),      QStringLiteral("--help-all"), QStringLiteral("--version"),
                                  QStringLiteral("-v")};

// The only long option that keeps the window; its value may follow as the next argument or after
// "=".
const QString WindowOption = QStringLiteral("--color-scheme");

} // namespace

CommandLine::CommandLine()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, tr("Show this help and exit."))
    , m_version({QStringLiteral("v"), QStringLiteral("version")}, tr("Show the version and exit."))
    , m_clean(QStringLiteral("clean"),
              tr("Clean the files and folders given without opening a window: write a clean copy "
                 "\"removed_<name>\" beside each file and print one line per file."))
    , m_extension(
          QStringLiteral("ext"),
          tr("With --clean, take the files in folders whose names end in .PATTERN, as \"Add All JPG/PNG "
             "File(s) In Folder\" does (* for all files). Without it: .jpg, .jpeg, .png, .webp, .gif, .tif, .tiff, .heic, .heif and .avif in any case."),
          tr("PATTERN"))
    , m_colorScheme(QStringLiteral("color-scheme"),
                    tr("Show the window light or dark instead of following the desktop."), tr("light|dark"))
    , m_notify(QStringLiteral("notify"),
               tr("With --clean, show a desktop notification when the cleaning is over, with a button that "
                  "opens the folder of the copies."))
    , m_json(QStringLiteral("json"),
             tr("With --clean, write one JSON object per file (path, copy, verdict, reason, what the photo "
                "carried) and a summary object last."))
    , m_null(QStringLiteral("null"),
             tr("With --clean, end each record on standard output with NUL instead of a line break and write names "
                "unquoted; --files-from then reads NUL-separated paths."))
    , m_filesFrom(QStringLiteral("files-from"),
                  tr("With --clean, also clean the paths listed in FILE, one a line (\"-\" for standard input)."),
                  tr("FILE"))
{
    m_parser.setApplicationDescription(
        tr("Removes hidden metadata (camera, GPS position, author, comments) "
           "from JPEG, PNG, WebP, GIF, TIFF, HEIC and AVIF photos, writing a clean copy beside each one."));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_clean);
    m_parser.addOption(m_extension);
    m_parser.addOption(m_colorScheme);
    m_parser.addOption(m_notify);
    m_parser.addOption(m_json);
    m_parser.addOption(m_null);
    m_parser.addOption(m_filesFrom);
    m_parser.addPositionalArgument(tr("paths"), tr("Files and folders to list or clean."), tr("[PATH...]"));
}

// An unknown long option is a usage error, told without a window too. Qt's
// own window options (-style, -platform) have one dash.
bool CommandLine::needsNoWindow(const QStringList &arguments)
{
    // mid(1) skips the program name.
    for (const QString &argument : arguments.mid(1)) {
        // Everything after "--" is a path, so a file named "--clean" there does not ask for a run
        // without a window.
        if (argument == QStringLiteral("--"))
            return false;
        if (NoWindowOptions.contains(argument))
            return true;
        // For example "--colour" or "--ext" return true, while "--color-scheme" and
        // "--color-scheme=dark" fall through to the next argument.
        if (argument.startsWith(QStringLiteral("--")) && argument != WindowOption
            && !argument.startsWith(WindowOption + u'='))
            return true;
    }
    return false;
}

CommandLineRequest CommandLine::parse(const QStringList &arguments)
{
    CommandLineRequest request;
    // Fails on unknown options and on options missing their value; the request then carries only
    // the mode and Qt's error text.
    if (!m_parser.parse(arguments)) {
        request.mode = CommandLineRequest::Mode::UsageError;
        request.error = m_parser.errorText();
        return request;
    }
    // Precedence: "--help --clean" gives Help. When none of the three is set, the default mode
    // Window stays.
    if (m_parser.isSet(m_help))
        request.mode = CommandLineRequest::Mode::Help;
    else if (m_parser.isSet(m_version))
        request.mode = CommandLineRequest::Mode::Version;
    else if (m_parser.isSet(m_clean))
        request.mode = CommandLineRequest::Mode::Clean;
    // Values are copied for every mode, because checked() judges them against the mode.
    request.paths = m_parser.positionalArguments();
    request.extension = m_parser.value(m_extension);
    request.colorScheme = m_parser.value(m_colorScheme);
    request.notify = m_parser.isSet(m_notify);
    request.json = m_parser.isSet(m_json);
    request.nullTerminated = m_parser.isSet(m_null);
    request.filesFrom = m_parser.value(m_filesFrom);
    return checked(std::move(request));
}

CommandLineRequest CommandLine::checked(CommandLineRequest request) const
{
    // The lambda changes the captured request and returns a copy of it, so each rule can return at
    // once.
    const auto fail = [&request](const QString &error) {
        request.mode = CommandLineRequest::Mode::UsageError;
        request.error = error;
        return request;
    };
    const bool cleaning = request.mode == CommandLineRequest::Mode::Clean;
    // Only the first rule broken is reported. For example, "--json --notify" without --clean
    // reports --json, since that loop comes before the --notify rule.
    if (m_parser.isSet(m_extension) && !cleaning)
        return fail(tr("--ext is only used with --clean."));
    // names().constFirst() gives "json", "null" or "files-from", so the message reads "--json is
    // only used with --clean."
    for (const QCommandLineOption *option : {&m_json, &m_null, &m_filesFrom}) {
        if (m_parser.isSet(*option) && !cleaning)
            return fail(tr("--%1 is only used with --clean.").arg(option->names().constFirst()));
    }
    // isSet is tested along with isEmpty because value() is empty both when the option is absent
    // and when it is given "".
    if (m_parser.isSet(m_filesFrom) && request.filesFrom.isEmpty())
        return fail(tr("--files-from needs a file, or \"-\" for standard input."));
    if (m_parser.isSet(m_extension) && request.extension.isEmpty())
        return fail(tr("--ext needs a pattern, e.g. --ext jpg or --ext \"*\"."));
    if (request.notify && !cleaning)
        return fail(tr("--notify is only used with --clean."));
    // --files-from alone is enough input for a cleaning run; what the file lists is not checked
    // here.
    if (cleaning && request.paths.isEmpty() && !m_parser.isSet(m_filesFrom))
        return fail(tr("--clean needs at least one file or folder."));
    // This comes before the value check, so "--clean --color-scheme blue" reports the mode clash,
    // not the value.
    if (cleaning && m_parser.isSet(m_colorScheme))
        return fail(tr("--color-scheme is only used with the window."));
    const QString scheme = request.colorScheme;
    // The comparison is exact, so "Dark" is refused.
    if (m_parser.isSet(m_colorScheme) && scheme != QStringLiteral("light") && scheme != QStringLiteral("dark"))
        return fail(tr("--color-scheme takes \"light\" or \"dark\", not \"%1\".").arg(scheme));
    return request;
}

QString CommandLine::versionText()
{
    return QStringLiteral("kelvane ") + QCoreApplication::applicationVersion();
}

QString CommandLine::usageHint()
{
    return tr("Try \"kelvane --help\" for more information.");
}
