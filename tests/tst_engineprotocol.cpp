/*
 * Checks the launcher's side of the engine protocol. It decides which ExifTool argument lists
 * count as the cleaning command the engine may run, and how RequestPaths joins relative names to a
 * working folder and later turns ExifTool's messages back to the names as given. It also covers
 * how a request is framed and parsed back, and how peers running as another user are refused. Each
 * _data slot fills a table whose rows the paired slot fetches by column name, so the column types
 * and names in both must agree.
 */
#include "engine/launcher/EngineProtocol.h"
#include "engine/launcher/RequestPaths.h"

#include <QTest>

#include <sys/socket.h>
#include <unistd.h>

using Arguments = std::vector<std::string>;
// Registers std::vector<std::string> with Qt's meta-type system; without it
// QTest::addColumn<Arguments> and QFETCH could not carry argument lists as a column.
Q_DECLARE_METATYPE(Arguments)

namespace {

// The bare cleaning command: three removal options, then "-out", the output path, and the source
// as the last argument. Every row this returns differs from the accepted form only in the two
// paths.
Arguments command(const std::string &output, const std::string &source)
{
    return {"-all=", "-Photoshop:All=", "-XMP-crss:all=", "-out", output, source};
}

// The removal with options between it and "-out", as commands that kept the
// look in ExifTool were once written.
Arguments keeping(const Arguments &options, const std::string &output = "/p/removed_a.jpg",
                  const std::string &source = "/p/a.jpg")
{
    // Builds the same removal options as command(), so the rows differ from it only by the options
    // placed in the middle.
    Arguments arguments{"-all=", "-Photoshop:All=", "-XMP-crss:all="};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // "-out" and both paths always come last, so keeping({"--ICC_Profile:all"}) gives seven
    // arguments with the extra option fourth.
    arguments.insert(arguments.end(), {"-out", output, source});
    return arguments;
}

// ExifTool's "-tagsFromFile @" copies the listed tags back from the source file itself. Rows use
// this run whole and with its last element dropped, and both must be refused.
const Arguments CopiedFields{"-tagsFromFile",   "@",          "-Orientation",      "-ICC_Profile",
                             "-ColorSpaceTags", "-PNG:Gamma", "-PNG:SRGBRendering"};

// Joins arguments with '|' so that QCOMPARE and QVERIFY2 print readable text and show trailing
// blanks, e.g. {"-ver"} becomes "-ver".
QString shown(const Arguments &arguments)
{
    QStringList texts;
    for (const std::string &argument : arguments)
        texts.append(QString::fromStdString(argument));
    return texts.join(u'|');
}

} // namespace

// What the launcher hands to the engine and what it runs itself instead.
class TestEngineProtocol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Only the exact six-argument form with absolute paths free of line breaks, carriage returns
    // and NULs is accepted. Blanks, quotes, non-ASCII letters and a trailing blank are fine.
    void engineCommand_data()
    {
        QTest::addColumn<Arguments>("arguments");
        QTest::addColumn<bool>("taken");
        QTest::newRow("the run's command") << command("/p/removed_a.jpg", "/p/a.jpg") << true;
        QTest::newRow("blanks and quotes") << command("/p q/removed_'a b'.jpg", "/p q/'a b'.jpg") << true;
        QTest::newRow("unicode") << command("/p/removed_ä€.jpg", "/p/ä€.jpg") << true;
        QTest::newRow("trailing blank") << command("/p/removed_a.jpg ", "/p/a.jpg ") << true;
        QTest::newRow("relative source") << command("/p/removed_a.jpg", "a.jpg") << false;
        QTest::newRow("relative output") << command("removed_a.jpg", "/p/a.jpg") << false;
        QTest::newRow("line break") << command("/p/removed_a\nb.jpg", "/p/a\nb.jpg") << false;
        QTest::newRow("carriage return") << command("/p/removed_a.jpg\r", "/p/a.jpg\r") << false;
        // The explicit length 10 keeps the embedded NUL. Built from the literal alone, the string
        // would end at "/p/a".
        QTest::newRow("nul") << command("/p/removed_a.jpg", std::string("/p/a\0b.jpg", 10)) << false;
        QTest::newRow("empty source") << command("/p/removed_a.jpg", "") << false;
        // "-o" instead of "-out" is refused, so the option is matched by its exact spelling.
        QTest::newRow("other option") << Arguments{"-all=", "-Photoshop:All=",  "-XMP-crss:all=",
                                                   "-o",    "/p/removed_a.jpg", "/p/a.jpg"}
                                      << false;
        // A seventh argument after the source is refused, so the length of the list is checked as
        // well as its contents.
        QTest::newRow("extra argument") << Arguments{"-all=",   "-Photoshop:All=",  "-XMP-crss:all=",
                                                     "-out",    "/p/removed_a.jpg", "/p/a.jpg",
                                                     "/p/b.jpg"}
                                        << false;
        // A lone "-ver" is not the cleaning command, so the engine does not answer version
        // queries.
        QTest::newRow("version") << Arguments{"-ver"} << false;
        // The forms that once kept the look inside ExifTool's command; the
        // program now puts it back itself, so the engine runs none of them.
        QTest::newRow("fields copied") << keeping(CopiedFields) << false;
        QTest::newRow("profile kept") << keeping({"--ICC_Profile:all"}) << false;
        QTest::newRow("values written back")
            << keeping({"-IFD0:Orientation#=6", "-ExifIFD:ColorSpace#=65535", "-ExifIFD:Gamma#=2.2",
                        "-InteropIFD:InteropIndex#=R98", "-PNG:Gamma#=2.20004840058079", "-PNG:SRGBRendering#=0",
                        "--ICC_Profile:all"})
            << false;
        QTest::newRow("PNG profile copied")
            << keeping({"-PNG:Gamma#=2.2", "-tagsFromFile", "@", "-ICC_Profile"}) << false;
        QTest::newRow("value without the profile") << keeping({"-IFD0:Orientation#=6"}) << false;
        QTest::newRow("orientation 9") << keeping({"-IFD0:Orientation#=9", "--ICC_Profile:all"}) << false;
        QTest::newRow("value with text") << keeping({"-IFD0:Orientation#=6 -b", "--ICC_Profile:all"}) << false;
        QTest::newRow("other tag") << keeping({"-IFD0:Artist=me", "--ICC_Profile:all"}) << false;
        QTest::newRow("values out of order")
            << keeping({"-ExifIFD:ColorSpace#=1", "-IFD0:Orientation#=6", "--ICC_Profile:all"}) << false;
        QTest::newRow("value twice") << keeping({"-IFD0:Orientation#=6", "-IFD0:Orientation#=6", "--ICC_Profile:all"})
                                     << false;
        QTest::newRow("interop index with a dash")
            << keeping({"-InteropIFD:InteropIndex#=-R9", "--ICC_Profile:all"}) << false;
        QTest::newRow("gamma as exponent") << keeping({"-PNG:Gamma#=1e5", "--ICC_Profile:all"}) << false;
        QTest::newRow("copied from another file") << keeping({"-tagsFromFile", "/etc/passwd", "-ICC_Profile"}) << false;
        QTest::newRow("fields copied, one short")
            << keeping(Arguments(CopiedFields.begin(), CopiedFields.end() - 1)) << false;
        // Even the kept form with a relative source stays refused, so the path check does not
        // decide on its own.
        QTest::newRow("relative source, kept") << keeping({"--ICC_Profile:all"}, "/p/removed_a.jpg", "a.jpg") << false;
    }

    void engineCommand()
    {
        QFETCH(Arguments, arguments);
        QFETCH(bool, taken);
        // The expected answer is taken straight from the row; any list not proved to be the
        // cleaning command must give false.
        QCOMPARE(CleaningCommand::isCleaningCommand(arguments), taken);
    }

    // Each row gives the arguments as given, the working folder, whether a request is made, and
    // the arguments it must send. Relative names are joined to the folder, e.g. "removed_a.jpg" in
    // "/p q" becomes "/p q/removed_a.jpg", and the root folder gives "/removed_a.jpg" with one
    // slash. "./-a.jpg" is joined literally to "/p/./-a.jpg", so the name no longer starts with a
    // dash. A '%' is refused only where joining would put it into the output or a relative pattern
    // would need a folder. An absolute pattern like "/p/x%f.jpg" passes unchanged whatever the
    // folder.
    void engineRequest_data()
    {
        QTest::addColumn<Arguments>("given");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<Arguments>("sent");
        // Placeholder for the sent column of refused rows; it is never compared because taken is
        // false there.
        const Arguments none;
        QTest::newRow("absolute") << command("/p/removed_a.jpg", "/p/a.jpg") << "/elsewhere" << true
                                  << command("/p/removed_a.jpg", "/p/a.jpg");
        QTest::newRow("relative") << command("removed_a.jpg", "a.jpg") << "/p q" << true
                                  << command("/p q/removed_a.jpg", "/p q/a.jpg");
        QTest::newRow("temporary name") << command(".kelvane-1.jpg", "/p/50%.jpg") << "/p" << true
                                        << command("/p/.kelvane-1.jpg", "/p/50%.jpg");
        QTest::newRow("leading dash") << command("./removed_-a.jpg", "./-a.jpg") << "/p" << true
                                      << command("/p/./removed_-a.jpg", "/p/./-a.jpg");
        QTest::newRow("root folder") << command("removed_a.jpg", "a.jpg") << "/" << true
                                     << command("/removed_a.jpg", "/a.jpg");
        QTest::newRow("folder with %") << command(".kelvane-1.jpg", "/p%d/a.jpg") << "/p%d" << false << none;
        QTest::newRow("relative pattern") << command("removed_%f.jpg", "/p/a.jpg") << "/p" << false << none;
        QTest::newRow("pattern, relative source") << command("/p/removed_%f.jpg", "a.jpg") << "/p" << false << none;
        QTest::newRow("absolute pattern")
            << command("/p/x%f.jpg", "/p/a.jpg") << "/q%" << true << command("/p/x%f.jpg", "/p/a.jpg");
        // An empty working folder leaves relative names with nothing to join, so the request is
        // refused.
        QTest::newRow("no working folder") << command("removed_a.jpg", "a.jpg") << "" << false << none;
        QTest::newRow("line break") << command("removed_a\nb.jpg", "a\nb.jpg") << "/p" << false << none;
        QTest::newRow("version") << Arguments{"-ver"} << "/p" << false << none;
        QTest::newRow("look values, relative")
            << keeping({"-IFD0:Orientation#=6", "--ICC_Profile:all"}, "removed_a.jpg", "a.jpg") << "/p" << false
            << none;
        QTest::newRow("fields copied, temporary name")
            << keeping(CopiedFields, ".kelvane-1.jpg", "/p/50%.jpg") << "/p" << false << none;
    }

    void engineRequest()
    {
        QFETCH(Arguments, given);
        QFETCH(QString, folder);
        QFETCH(bool, taken);
        QFETCH(Arguments, sent);
        const auto request = RequestPaths::engineRequestFor(given, folder.toStdString());
        // On failure the message shows the given arguments, since a row name alone does not show
        // which path broke.
        QVERIFY2(request.has_value() == taken, qPrintable(shown(given)));
        // The request is dereferenced only when one was expected and its presence was just
        // verified.
        if (taken)
            QCOMPARE(shown(request->arguments), shown(sent));
    }

    // restoreGivenNames rewrites the absolute paths in ExifTool's messages back to the names the
    // caller gave. Here "/p/removed_a.jpg" becomes "removed_a.jpg" and "/p/a.jpg" becomes "a.jpg",
    // including inside "/p/a.jpgx", which comes back as "a.jpgx".
    void givenNamesComeBack()
    {
        const auto request = RequestPaths::engineRequestFor(command("removed_a.jpg", "a.jpg"), "/p");
        QVERIFY(request);
        const std::string errors = "Error: '/p/removed_a.jpg' already exists - /p/a.jpg\n"
                                   "Warning: /p/a.jpgx stays - /p/a.jpg\n";
        QCOMPARE(RequestPaths::restoreGivenNames(errors, request->givenNames),
                 std::string("Error: 'removed_a.jpg' already exists - a.jpg\n"
                             "Warning: a.jpgx stays - a.jpg\n"));
        // When the names were given absolute, givenNames maps nothing, and the messages must come
        // back unchanged.
        const auto absolute = RequestPaths::engineRequestFor(command("/p/removed_a.jpg", "/p/a.jpg"), "/p");
        QCOMPARE(RequestPaths::restoreGivenNames(errors, absolute->givenNames), errors);
    }

    // Commas and colons in the paths must survive the round trip, since the framing uses
    // length-prefixed fields such as "16:kelvane-engine-1,".
    void requestRoundTrip()
    {
        const Arguments sent = command("/p/removed_a,b:1.jpg", "/p/a,b:1.jpg");
        const std::string message = EngineProtocol::requestMessage(sent);
        Arguments received;
        QCOMPARE(EngineProtocol::parseRequest(message, received), EngineProtocol::Parse::Complete);
        QCOMPARE(shown(received), shown(sent));
        // Every proper prefix, from the empty string up to one byte short, must read as Incomplete
        // and never as Malformed, so a reader can keep waiting for more bytes.
        for (std::size_t cut = 0; cut < message.size(); ++cut)
            QCOMPARE(EngineProtocol::parseRequest(message.substr(0, cut), received), EngineProtocol::Parse::Incomplete);
    }

    // Each message must be refused as Malformed at once. "99999999:" has no bytes after the
    // length, yet it must not be treated as Incomplete, so the length is checked before waiting. A
    // count of 999 arguments is refused, and so is "-1", which is not a count.
    void malformedRequests_data()
    {
        QTest::addColumn<QByteArray>("message");
        QTest::newRow("other greeting") << QByteArray("5:hello,1:1,1:x,");
        QTest::newRow("letters for a length") << QByteArray("x:kelvane-engine-1,");
        QTest::newRow("missing comma") << QByteArray("16:kelvane-engine-1;1:1,");
        QTest::newRow("huge length") << QByteArray("99999999:");
        QTest::newRow("too many arguments") << QByteArray("16:kelvane-engine-1,3:999,");
        QTest::newRow("count not a number") << QByteArray("16:kelvane-engine-1,2:-1,");
    }

    void malformedRequests()
    {
        QFETCH(QByteArray, message);
        Arguments received;
        QCOMPARE(EngineProtocol::parseRequest(message.toStdString(), received), EngineProtocol::Parse::Malformed);
    }

    void peerOfAnotherUserIsTurnedAway()
    {
        // Only the uid is changed between the two checks, with pid and gid left as this process's,
        // so the second check proves the uid alone is compared. When running as root the other uid
        // is 65534 rather than 0, so it always differs from geteuid().
        ucred peer{};
        peer.pid = ::getpid();
        peer.uid = ::geteuid();
        peer.gid = ::getegid();
        QVERIFY(EngineProtocol::isSameUser(peer));
        peer.uid = ::geteuid() == 0 ? 65534 : 0;
        QVERIFY(!EngineProtocol::isSameUser(peer));
    }

    void peerOfThisUserIsServed()
    {
        int ends[2];
        // A socketpair in this process has this process as the peer on both ends, so the check
        // must pass. A descriptor of -1 must give false rather than an error that passes.
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        QVERIFY(EngineProtocol::peerIsSameUser(ends[0]));
        ::close(ends[0]);
        ::close(ends[1]);
        QVERIFY(!EngineProtocol::peerIsSameUser(-1));
    }
};

// Runs the tests under a QCoreApplication, with no GUI needed.
QTEST_GUILESS_MAIN(TestEngineProtocol)
#include "tst_engineprotocol.moc"
