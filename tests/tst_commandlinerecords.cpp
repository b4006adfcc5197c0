/*
 * Runs the kelvane program through CommandLineFixture's run() with --clean and checks, byte for
 * byte, the record written for each path and each line on standard error. init() builds a fresh
 * photo tree under m_photos and cleanup() removes it, so every case starts from the same files.
 * Options carries bytes for standard input and can run the program as another user. Result gives
 * the output as lines (out, err), as raw bytes (rawOut) and the exit status. The data-driven cases
 * fetch their arguments and expected output from the matching _data function.
 */
#include "testsupport/CommandLineFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// What `kelvane --clean` writes for each path, end to end: one record each,
// whatever the name holds, as a line, NUL-ended or as JSON; the paths read
// from a file or standard input; and a line on standard error for each path
// it had to skip.
class TestCommandLineRecords : public QObject, private CommandLineFixture
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls these around every test function and again for every data row, so files made,
    // renamed or locked in one row never reach the next.
    void init() { makeTree(); }
    void cleanup() { removeTree(); }
    void skippedPathsAreSaidAndExitWithOne_data();
    void skippedPathsAreSaidAndExitWithOne();
    void oddNamesOneRecordEach_data();
    void oddNamesOneRecordEach();
    void jsonRecords();
    void filesFrom_data();
    void filesFrom();
    void filesFromTenThousandPaths();
};

// Folders that cannot be read and names that cannot be taken: one line each on
// standard error, "kelvane: PATH: reason", the rest cleaned, exit status 1.
// Rights keep root out of nothing, so as root the program runs as nobody.
void TestCommandLineRecords::skippedPathsAreSaidAndExitWithOne_data()
{
    // Each row gives the arguments after --clean, the bytes fed on standard input, and the exact
    // lines expected on standard output and standard error.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("listed"); // --files-from, given on standard input
    QTest::addColumn<QStringList>("out");
    QTest::addColumn<QStringList>("err");
    const QString denied = QStringLiteral("Permission denied");
    const QString notUtf8 = QStringLiteral("the name is not valid UTF-8");
    // The last error line of every row in which no path was cleaned.
    const QString nothing = QStringLiteral("kelvane: no file to clean was found");
    // Shared by the two rows whose walk of . meets the locked folder.
    const QString unreadable = QStringLiteral("kelvane: ./locked: ") + denied;
    // The walk reports locked, then the name in deeper holding the byte 0xFF, shown in shell
    // quoting as the octal escape $'\377' (255 is octal 377). Both readable photos are still
    // cleaned.
    QTest::newRow("unreadable subfolder")
        << QStringList{QStringLiteral(".")} << QByteArray()
        << QStringList{QStringLiteral("cleaned ./Apple.jpg"), QStringLiteral("cleaned ./deeper/Nikon.jpg")}
        << QStringList{unreadable, QStringLiteral("kelvane: './deeper/bad'$'\\377''.jpg': ") + notUtf8};
    // Named directly as locked/, the folder is reported without its trailing slash, and with
    // nothing cleaned the nothing line follows.
    QTest::newRow("unreadable folder given") << QStringList{QStringLiteral("locked/")} << QByteArray() << QStringList()
                                             << QStringList{QStringLiteral("kelvane: locked: ") + denied, nothing};
    QTest::newRow("name not UTF-8 in a folder")
        << QStringList{QStringLiteral("deeper")} << QByteArray()
        << QStringList{QStringLiteral("cleaned deeper/Nikon.jpg")}
        << QStringList{QStringLiteral("kelvane: 'deeper/bad'$'\\377''.jpg': ") + notUtf8};
    // The same name read from the list on standard input is reported just as when a walk meets it,
    // while the listed Apple.jpg is cleaned.
    QTest::newRow("name not UTF-8 in --files-from")
        << QStringList{QStringLiteral("--files-from"), QStringLiteral("-")}
        << QByteArray("Apple.jpg\ndeeper/bad\xff.jpg\n") << QStringList{QStringLiteral("cleaned Apple.jpg")}
        << QStringList{QStringLiteral("kelvane: 'deeper/bad'$'\\377''.jpg': ") + notUtf8};
    // stream.jpg is a FIFO made below for this row only; it is reported, not cleaned, and the
    // photo beside it is cleaned.
    QTest::newRow("named pipe in a folder")
        << QStringList{QStringLiteral("piped")} << QByteArray()
        << QStringList{QStringLiteral("cleaned piped/Apple.jpg")}
        << QStringList{QStringLiteral("kelvane: piped/stream.jpg: it is a named pipe, not a file")};
    // No name ends in jgp, so nothing is cleaned, yet the walk of . still meets locked and reports
    // it before the nothing line.
    QTest::newRow("mistyped --ext") << QStringList{QStringLiteral("--ext"), QStringLiteral("jgp"), QStringLiteral(".")}
                                    << QByteArray() << QStringList() << QStringList{unreadable, nothing};
}

void TestCommandLineRecords::skippedPathsAreSaidAndExitWithOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, listed);
    QFETCH(QStringList, out);
    QFETCH(QStringList, err);
    // Every row starts from the same tree: Apple.jpg at the top, Nikon.jpg and a name holding the
    // byte 0xFF in deeper, and a photo inside locked.
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    copyCorpus(QStringLiteral("Nikon.jpg"), QStringLiteral("deeper/Nikon.jpg"));
    writeFile("deeper/bad\xff.jpg", "not read");
    QVERIFY(QDir(m_photos).mkdir(QStringLiteral("locked")));
    copyCorpus(QStringLiteral("Google.jpg"), QStringLiteral("locked/inside.jpg"));
    // Mode 0 takes every right from locked, so listing it fails with Permission denied for any
    // user but root.
    QVERIFY(::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0) == 0);
    // The pipe exists only in its own row; in the rows that walk ., it would add a line to
    // standard error.
    if (arguments.contains(QStringLiteral("piped"))) {
        QVERIFY(QDir(m_photos).mkdir(QStringLiteral("piped")));
        copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("piped/Apple.jpg"));
        QVERIFY(::mkfifo(QFile::encodeName(m_photos + QStringLiteral("/piped/stream.jpg")).constData(), 0600) == 0);
    }
    // Only rows whose paths reach locked depend on its rights: those walking . or naming locked/.
    const bool locking = arguments.contains(QStringLiteral(".")) || arguments.contains(QStringLiteral("locked/"));
    Options options;
    options.input = listed;
    // Root reads the folder despite mode 0, so the denial is only seen when the program runs as
    // another user.
    options.asOtherUser = locking && ::geteuid() == 0;
    if (options.asOtherUser && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("Running as root reads every folder, and setpriv, which would run the program as nobody, is missing");
    const Result result = run(QStringList{QStringLiteral("--clean")} + arguments, options);
    ::chmod(QFile::encodeName(m_photos + QStringLiteral("/locked")).constData(), 0755);
    QCOMPARE(result.out, out);
    QCOMPARE(result.err, err);
    QCOMPARE(result.status, 1);
    // No removed_ copy was written inside the locked folder.
    QVERIFY(!tree().contains(QStringLiteral("locked/removed_inside.jpg")));
}

// A name with a line break, a tab or ESC is one record: quoted as ls
// --quoting-style=shell-escape quotes it, which the shell reads back to the
// same bytes; with --null written as it is and ended by NUL.
void TestCommandLineRecords::oddNamesOneRecordEach_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("quoted");
    QTest::newRow("line break") << QByteArray("new\nline.jpg") << QStringLiteral("'new'$'\\n''line.jpg'");
    // The single quote ends the quoting, is written as \', and the quoting reopens; the tab
    // becomes $'\t' between quoted pieces.
    QTest::newRow("tab and quote") << QByteArray("it's\ta.jpg") << QStringLiteral("'it'\\''s'$'\\t''a.jpg'");
    // ESC is written in octal as $'\033'; as the name starts with it, the record starts with an
    // empty pair ''.
    QTest::newRow("escape sequence") << QByteArray("\x1b[31mred.jpg") << QStringLiteral("''$'\\033''[31mred.jpg'");
    QTest::newRow("carriage return") << QByteArray("cr\r.jpg") << QStringLiteral("'cr'$'\\r''.jpg'");
    // U+0085 is the two UTF-8 bytes C2 85, each written in octal as \302 and \205.
    QTest::newRow("C1 control") << QByteArray("c1\xc2\x85.jpg") << QStringLiteral("'c1'$'\\302\\205''.jpg'");
    // With no control character the name is written bare, its space and accents as they are.
    QTest::newRow("plain accents stay") << QByteArray("\xc3\xa9t\xc3\xa9 1.jpg") << QStringLiteral("été 1.jpg");
}

void TestCommandLineRecords::oddNamesOneRecordEach()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, quoted);
    // The photo is copied under a plain name and then renamed through the raw bytes, so the name
    // reaches the file system exactly.
    QFile::copy(QStringLiteral(KELVANE_CORPUS "/Apple.jpg"), m_photos + QStringLiteral("/odd.tmp"));
    QVERIFY(::rename(QFile::encodeName(m_photos + QStringLiteral("/odd.tmp")).constData(),
                     (QFile::encodeName(m_photos) + "/deeper/" + name).constData())
            == 0);
    const Result lines = run({QStringLiteral("--clean"), QStringLiteral("deeper")});
    QCOMPARE(lines.status, 0);
    // A single newline means one record, so the line break inside the name was quoted, not
    // written.
    QCOMPARE(lines.rawOut.count('\n'), 1);
    const QByteArray record = lines.rawOut.chopped(1);
    // The quoting may start after deeper/ or take it in, as 'deeper/...; quoted.mid(1) drops the
    // expected opening quote for that second form. A bare name must follow deeper/ exactly.
    QVERIFY2(record.endsWith(" deeper/" + quoted.toUtf8()) || record.endsWith(" 'deeper/" + quoted.mid(1).toUtf8()),
             record.constData());
    // The shell reads a quoted path back to the name's bytes.
    const QByteArray path = record.mid(record.indexOf(' ') + 1);
    if (path.startsWith('\'')) {
        QProcess shell;
        // bash undoes the quoting and printf %s prints the argument's bytes unchanged, so equality
        // proves the quoting reads back to the name.
        shell.start(QStringLiteral("bash"),
                    {QStringLiteral("-c"), QStringLiteral("printf %s ") + QString::fromUtf8(path)});
        QVERIFY(shell.waitForFinished());
        QCOMPARE(shell.readAllStandardOutput(), "deeper/" + name);
    } else {
        QCOMPARE(path, "deeper/" + name);
    }

    // The first run must have written its copy as removed_ plus the name; removing it leaves one
    // photo, so the --null run writes one record.
    QVERIFY(QFile::remove(m_photos + QStringLiteral("/deeper/removed_") + QFile::decodeName(name)));
    const Result records = run({QStringLiteral("--clean"), QStringLiteral("--null"), QStringLiteral("deeper")});
    QCOMPARE(records.status, 0);
    // With --null the name is written raw, line break and all, and the record ends in a single
    // NUL.
    QVERIFY2(records.rawOut.endsWith(" deeper/" + name + '\0'), records.rawOut.constData());
    QCOMPARE(records.rawOut.count('\0'), 1);
}

// --json: one object a line for each file, every field present, names intact
// whatever they hold, and the summary last.
void TestCommandLineRecords::jsonRecords()
{
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("Apple.jpg"));
    const QString odd = QStringLiteral("new\nline \"quoted\" été.jpg");
    copyCorpus(QStringLiteral("Nikon.jpg"), odd);
    // missing.jpg does not exist, so the third record fails and the run exits with 1.
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--json"), QStringLiteral("Apple.jpg"), odd,
                               QStringLiteral("missing.jpg")});
    QCOMPARE(result.status, 1);
    // Trimming drops the final newline, so the split gives the three file records and the summary.
    const QList<QByteArray> lines = result.rawOut.trimmed().split('\n');
    QCOMPARE(lines.size(), 4);
    QList<QJsonObject> objects;
    for (const QByteArray &line : lines) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), line.constData());
        objects.append(document.object());
    }
    // QJsonObject::keys() returns its keys sorted, so this alphabetical list must match exactly:
    // no field missing, none extra.
    const QStringList fields{QStringLiteral("carried"), QStringLiteral("copy"), QStringLiteral("path"),
                             QStringLiteral("reason"), QStringLiteral("verdict")};
    for (const QJsonObject &object : objects.mid(0, 3))
        QCOMPARE(object.keys(), fields);
    QCOMPARE(objects.at(0).value(QStringLiteral("path")).toString(), QStringLiteral("Apple.jpg"));
    QCOMPARE(objects.at(0).value(QStringLiteral("copy")).toString(), QStringLiteral("removed_Apple.jpg"));
    QCOMPARE(objects.at(0).value(QStringLiteral("verdict")).toString(), QStringLiteral("cleaned"));
    const QJsonObject carried = objects.at(0).value(QStringLiteral("carried")).toObject();
    QCOMPARE(carried.value(QStringLiteral("gps")).toBool(), true);
    QCOMPARE(carried.value(QStringLiteral("gpsPosition")).toString(), QStringLiteral("53.38285, -1.45668"));
    QCOMPARE(carried.value(QStringLiteral("latitude")).toDouble(), 53.38285);
    QCOMPARE(carried.value(QStringLiteral("camera")).toString(), QStringLiteral("Apple iPhone 7"));
    // These carried fields are checked only for their JSON type: booleans for the flags, numbers
    // for the two counts.
    for (const char *key : {"serial", "dates", "people", "software", "descriptions"})
        QVERIFY2(carried.value(QLatin1String(key)).isBool(), key);
    for (const char *key : {"previews", "otherFields"})
        QVERIFY2(carried.value(QLatin1String(key)).isDouble(), key);
    // The name with a line break, double quotes and accents comes back unchanged through JSON
    // escaping and parsing.
    QCOMPARE(objects.at(1).value(QStringLiteral("path")).toString(), odd);
    QCOMPARE(objects.at(2).value(QStringLiteral("verdict")).toString(), QStringLiteral("failed"));
    // A failed file still has every field, with copy and carried null and a reason in words.
    QVERIFY(objects.at(2).value(QStringLiteral("copy")).isNull());
    QVERIFY(objects.at(2).value(QStringLiteral("carried")).isNull());
    QVERIFY(!objects.at(2).value(QStringLiteral("reason")).toString().isEmpty());
    const QJsonObject summary = objects.at(3).value(QStringLiteral("summary")).toObject();
    QCOMPARE(summary.value(QStringLiteral("files")).toInt(), 3);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);
    // Each photo may be counted as cleaned or as cleanedUnchecked; only their sum of 2 is fixed.
    QCOMPARE(summary.value(QStringLiteral("cleaned")).toInt()
                 + summary.value(QStringLiteral("cleanedUnchecked")).toInt(),
             2);
    QCOMPARE(summary.value(QStringLiteral("carried")).toObject().value(QStringLiteral("gps")).toInt(), 1);
    QCOMPARE(summary.value(QStringLiteral("status")).toInt(), 1);
}

void TestCommandLineRecords::filesFrom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("list"); // written to list.txt, or given on standard input
    QTest::addColumn<bool>("onStandardInput");
    QTest::addColumn<QByteArray>("out");
    // The empty line names no path and gives no record; the space stays part of its name.
    QTest::newRow("lines") << QStringList{QStringLiteral("--files-from"), QStringLiteral("list.txt")}
                           << QByteArray("a.jpg\n\nsp ace.jpg\n") << false
                           << QByteArray("cleaned a.jpg\ncleaned sp ace.jpg\n");
    // The path given as an argument is cleaned before the listed one, and the list needs no final
    // newline.
    QTest::newRow("after the arguments") << QStringList{QStringLiteral("b.jpg"),
                                                        QStringLiteral("--files-from=list.txt")}
                                         << QByteArray("a.jpg") << false
                                         << QByteArray("cleaned b.jpg\ncleaned a.jpg\n");
    // The lengths are given because the literals hold NULs: the list is 6 + 13 = 19 bytes and the
    // output 14 + 21 = 35. With --null the list is split at NUL, so the line break stays inside
    // the name.
    QTest::newRow("NUL-separated, a line break in a name")
        << QStringList{QStringLiteral("--null"), QStringLiteral("--files-from"), QStringLiteral("list.txt")}
        << QByteArray("a.jpg\0new\nline.jpg\0", 19) << false
        << QByteArray("cleaned a.jpg\0cleaned new\nline.jpg\0", 35);
    QTest::newRow("standard input") << QStringList{QStringLiteral("--files-from"), QStringLiteral("-")}
                                    << QByteArray("b.jpg\n") << true << QByteArray("cleaned b.jpg\n");
}

void TestCommandLineRecords::filesFrom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, list);
    QFETCH(bool, onStandardInput);
    QFETCH(QByteArray, out);
    // All four photos exist in every row; each row cleans only those it names.
    for (const char *name : {"a.jpg", "b.jpg", "sp ace.jpg", "new\nline.jpg"})
        copyCorpus(QStringLiteral("Apple.jpg"), QString::fromUtf8(name));
    Options options;
    if (onStandardInput)
        options.input = list;
    else
        writeFile("list.txt", list);
    const Result result = run(QStringList{QStringLiteral("--clean")} + arguments, options);
    // rawOut holds the whole output, so separators and record order are compared too.
    QCOMPARE(result.rawOut, out);
    QCOMPARE(result.status, 0);
}

// Far more paths than a command line holds; only a few are photos, as each
// costs a run of ExifTool, the others a refusal each. Every path gets its
// record, in order.
void TestCommandLineRecords::filesFromTenThousandPaths()
{
    // The only real photo; the three listed photos are hard links to it, and every other listed
    // path does not exist.
    copyCorpus(QStringLiteral("Apple.jpg"), QStringLiteral("photo.jpg"));
    QByteArray list;
    QByteArray expected;
    for (int index = 0; index < 10000; ++index) {
        QByteArray name = "missing-" + QByteArray::number(index) + ".jpg";
        // Indices 0, 5000 and 9999 become links, so 3 paths are cleaned and 9997 fail.
        if (index % 5000 == 0 || index == 9999) {
            name = "linked-" + QByteArray::number(index) + ".jpg";
            QVERIFY(::link(QFile::encodeName(m_photos + QStringLiteral("/photo.jpg")).constData(),
                           (QFile::encodeName(m_photos) + '/' + name).constData())
                    == 0);
            expected += "cleaned " + name + '\0';
        } else {
            expected += "failed " + name + '\0';
        }
        list += name + '\0';
    }
    writeFile("list.txt", list);
    const Result result = run({QStringLiteral("--clean"), QStringLiteral("--null"), QStringLiteral("--files-from"),
                               QStringLiteral("list.txt")});
    QCOMPARE(result.status, 1);
    // One NUL-ended record for each of the 10000 paths, in list order.
    QCOMPARE(result.rawOut.count('\0'), 10000);
    QVERIFY(result.rawOut == expected);
    QCOMPARE(result.err.last(), QStringLiteral("kelvane: 9997 of 10000 files got no clean copy."));
}

QTEST_GUILESS_MAIN(TestCommandLineRecords)
#include "tst_commandlinerecords.moc"
