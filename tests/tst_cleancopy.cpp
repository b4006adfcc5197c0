/*
 * Checks, without a GUI, how a clean copy is named, how the tool's command for it is built, and
 * how the finished copy gets its name. FileNamePart and OutputPathFor derive the removed_ name.
 * CleaningArguments and PlanCleanCopy build the argument list, with a hidden temporary output
 * beside the source. MayShareCommand and SharedCleaningArguments decide on and build one command
 * for several files. The last two tests build each case on disk and record a FileIdentity with
 * lstat. They change what stands at a name and check that HiddenFile::moveIntoPlace refuses,
 * rather than replacing or following the entry.
 */
#include "copy/CleanCopy.h"
#include "copy/CleaningArguments.h"
#include "copy/HiddenFileJournal.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// lstat identifies a symlink itself, not what it points to; a failed lstat, as for a missing path,
// gives a default FileIdentity.
FileIdentity identityOf(const QString &path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? FileIdentity::of(info) : FileIdentity();
}

} // namespace

class TestCleanCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNamePart_data();
    void fileNamePart();
    void arguments_data();
    void sharedCommand_data();
    void sharedCommand();
    void arguments();
    void moveIntoPlace_data();
    void moveIntoPlace();
    void onlyTheCheckedFileIsNamed_data();
    void onlyTheCheckedFileIsNamed();
};

void TestCleanCopy::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full path") << QStringLiteral("/pics/a b.jpg") << QStringLiteral("a b.jpg");
    QTest::newRow("no folder") << QStringLiteral("x.jpg") << QStringLiteral("x.jpg");
    // The name is whatever follows the last '/', so a trailing '/' leaves an empty one.
    QTest::newRow("ends with separator") << QStringLiteral("/pics/") << QString();
    // Only '/' separates; a backslash stays part of the name.
    QTest::newRow("backslash is a name") << QStringLiteral("/p/a\\b.jpg") << QStringLiteral("a\\b.jpg");
}

void TestCleanCopy::fileNamePart()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(FileNamePart(path), expected);
}

void TestCleanCopy::arguments_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("sourceArgument");
    QTest::newRow("spaces") << QStringLiteral("/pics/a b.jpg") << QStringLiteral("/pics/removed_a b.jpg")
                            << QStringLiteral("/pics/a b.jpg");
    QTest::newRow("quotes") << QStringLiteral("/p/\"x\" 'y'.jpg") << QStringLiteral("/p/removed_\"x\" 'y'.jpg")
                            << QStringLiteral("/p/\"x\" 'y'.jpg");
    // An absolute path begins with '/', so a dash inside the name needs no change.
    QTest::newRow("leading dash in name")
        << QStringLiteral("/p/-all=.jpg") << QStringLiteral("/p/removed_-all=.jpg") << QStringLiteral("/p/-all=.jpg");
    // A relative name starting with '-' is passed as ./-x.jpg so it cannot read as an option; the
    // output path needs no such prefix, since it begins with removed_.
    QTest::newRow("relative leading dash")
        << QStringLiteral("-x.jpg") << QStringLiteral("removed_-x.jpg") << QStringLiteral("./-x.jpg");
    QTest::newRow("unicode") << QStringLiteral("/Fotos/Zürich 東京.jpg")
                             << QStringLiteral("/Fotos/removed_Zürich 東京.jpg")
                             << QStringLiteral("/Fotos/Zürich 東京.jpg");
    // The prefix is added again whenever a name already carries it; it is never checked for.
    QTest::newRow("already removed") << QStringLiteral("/p/removed_x.jpg") << QStringLiteral("/p/removed_removed_x.jpg")
                                     << QStringLiteral("/p/removed_x.jpg");
    QTest::newRow("no folder") << QStringLiteral("x.jpg") << QStringLiteral("removed_x.jpg") << QStringLiteral("x.jpg");
    // At the root the folder part is just '/', so the copy's name is /removed_x.jpg.
    QTest::newRow("root") << QStringLiteral("/x.jpg") << QStringLiteral("/removed_x.jpg") << QStringLiteral("/x.jpg");
}

void TestCleanCopy::arguments()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    QFETCH(QString, sourceArgument);
    QCOMPARE(OutputPathFor(source), output);
    const QStringList options{QStringLiteral("-all="), QStringLiteral("-Photoshop:All="),
                              QStringLiteral("-XMP-crss:all="), QStringLiteral("-out")};
    QCOMPARE(CleaningArguments(output, source), options + QStringList({output, sourceArgument}));

    // The tool writes a fresh hidden name in the source's folder, never the copy's own name.
    const QFileInfo sourceInfo(source);
    const CleanCopyPlan plan = PlanCleanCopy(QStringLiteral("/tmp/kelvane-1/exiftool"), source);
    QCOMPARE(plan.request.program, QStringLiteral("/tmp/kelvane-1/exiftool"));
    QCOMPARE(plan.output, output);
    // The run's command is the plain removal: its options, then "-out", the
    // temporary name and the source; the look is put back afterwards.
    const QStringList &given = plan.request.arguments;
    // Two more than the options: the written temporary name and the source.
    QCOMPARE(given.size(), options.size() + 2);
    // The slot just after -out holds the name the tool writes; it is read from there so the whole
    // list can be compared.
    const QString written = given.at(given.size() - 2);
    // The source is given absolute here, while CleaningArguments keeps it as passed; the written
    // name has no folder, so it lands in the working directory.
    QCOMPARE(given, options + QStringList({written, sourceInfo.absoluteFilePath()}));
    // A hidden name with 32 hex digits that keeps the source's .jpg suffix.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.kelvane-[0-9a-f]{32}\\.jpg$")).match(written).hasMatch(),
             qPrintable(written));
    QCOMPARE(plan.request.workingDirectory, sourceInfo.absolutePath());
    // The temporary file is the written name inside the source's absolute folder, matching the
    // working directory above.
    QCOMPARE(plan.toolOutput.path(), QDir(sourceInfo.absolutePath()).filePath(written));
    QVERIFY(plan.request.privateFiles);
    // Two plans for the same source get different temporary names.
    QVERIFY(PlanCleanCopy(QStringLiteral("/t"), source).toolOutput.path() != plan.toolOutput.path());
}

void TestCleanCopy::sharedCommand_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("shares");
    // Going by the stated total of 255, the stem is 42 bytes, so the next row's extra 'n' goes
    // past it and cannot share.
    const QString longName = QString(209, u'n') + QStringLiteral(".jpg"); // 213 bytes, with the stem 255
    QTest::newRow("plain name") << "/pics/photo.jpg" << true;
    QTest::newRow("two dots") << "/pics/photo.tar.png" << true;
    // An absolute path, so a leading dash in the name does not stop sharing.
    QTest::newRow("starts with a dash") << "/pics/-photo.webp" << true;
    QTest::newRow("longest name that fits") << QStringLiteral("/pics/") + longName << true;
    QTest::newRow("one byte too long") << QStringLiteral("/pics/n") + longName << false;
    // Each refused row below is a name with no suffix or an empty one, a leading dot, a '%' in the
    // name or folder, a line break, or a relative path.
    QTest::newRow("no suffix") << "/pics/photo" << false;
    QTest::newRow("ends in a dot") << "/pics/photo." << false;
    QTest::newRow("hidden name") << "/pics/.photo.jpg" << false;
    QTest::newRow("pattern code in the name") << "/pics/100%f.jpg" << false;
    QTest::newRow("pattern code in the folder") << "/pics/100%d/photo.jpg" << false;
    QTest::newRow("line break") << "/pics/a\nb.jpg" << false;
    QTest::newRow("relative") << "pics/photo.jpg" << false;
}

// A command for several small files names each copy by a pattern: only a
// source whose copy's name the pattern gives exactly may share one.
void TestCleanCopy::sharedCommand()
{
    QFETCH(QString, source);
    QFETCH(bool, shares);
    QCOMPARE(MayShareCommand(source), shares);
    const QString stem = NewHiddenStem();
    // The stem joined to a plain name must be a name HiddenFileJournal counts as hidden, so a
    // shared output carries the same mark as a single one.
    QVERIFY(HiddenFileJournal::isHiddenName(QFile::encodeName(stem + QStringLiteral("photo.jpg"))));
    const QStringList options{QStringLiteral("-all="), QStringLiteral("-Photoshop:All="),
                              QStringLiteral("-XMP-crss:all="), QStringLiteral("-o"),
                              QStringLiteral("%d") + stem + QStringLiteral("%f.%e")};
    // The builder takes the sources as given, in order, whatever MayShareCommand said about them.
    QCOMPARE(SharedCleaningArguments(stem, {source, QStringLiteral("/b.png")}),
             options + QStringList({source, QStringLiteral("/b.png")}));
}

void TestCleanCopy::moveIntoPlace_data()
{
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("target"); // what stands at the copy's name
    // Each of the two move methods is crossed with five things standing at the copy's name, ten
    // rows in all.
    for (const auto &[method, methodName] :
         {std::pair{PlainFiles::Move::Rename, "rename"}, std::pair{PlainFiles::Move::Link, "link and unlink"}}) {
        for (const char *target : {"nothing", "file", "folder", "dangling link", "link to a file"})
            QTest::addRow("%s, %s", methodName, target) << int(method) << QString::fromLatin1(target);
    }
}

// Whichever way the copy gets its name, an entry already there is neither
// replaced nor followed, and the temporary copy never stays.
void TestCleanCopy::moveIntoPlace()
{
    QFETCH(int, method);
    QFETCH(QString, target);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    // The hidden temporary is named beside a.jpg, which itself is never made.
    const HiddenFile hidden = HiddenFile::besideSource(folder.filePath(QStringLiteral("a.jpg")));
    const QString temporary = hidden.path();
    const QString copy = folder.filePath(QStringLiteral("removed_a.jpg"));
    // Kept outside the folder, so a followed link would reach a file the move must leave alone.
    const QString pointedTo = elsewhere.filePath(QStringLiteral("x.jpg"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(temporary, "clean"));
    if (target == QStringLiteral("file"))
        QVERIFY(write(copy, "old"));
    if (target == QStringLiteral("folder"))
        QVERIFY(QDir().mkdir(copy));
    if (target == QStringLiteral("link to a file"))
        QVERIFY(write(pointedTo, "theirs"));
    // Both link rows make the copy's name a symlink to pointedTo; for the dangling one, pointedTo
    // was never written.
    if (target.contains(QStringLiteral("link")))
        QVERIFY(QFile::link(pointedTo, copy));

    // The identity is taken just before the move, so the temporary is unchanged and only the
    // target decides the outcome.
    const std::optional<QString> problem = hidden.moveIntoPlace(copy, identityOf(temporary), PlainFiles::Move(method));
    // In every row the temporary is gone afterwards, whether it was moved or removed.
    QVERIFY(!QFileInfo::exists(temporary));
    if (target == QStringLiteral("nothing")) {
        QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
        QCOMPARE(readAll(copy), QByteArray("clean"));
        return;
    }
    // Each occupied target gives the same message, naming the copy's path.
    QCOMPARE(problem.value_or(QString()), QStringLiteral("'%1' already exists").arg(copy));
    if (target == QStringLiteral("file"))
        QCOMPARE(readAll(copy), QByteArray("old"));
    if (target == QStringLiteral("folder"))
        QVERIFY(QFileInfo(copy).isDir());
    if (target.contains(QStringLiteral("link")))
        QCOMPARE(QFileInfo(copy).symLinkTarget(), pointedTo);
    // A dangling link's target still does not exist, so nothing was written through the link.
    QCOMPARE(QFileInfo::exists(pointedTo), target == QStringLiteral("link to a file"));
    if (target == QStringLiteral("link to a file"))
        QCOMPARE(readAll(pointedTo), QByteArray("theirs"));
}

void TestCleanCopy::onlyTheCheckedFileIsNamed_data()
{
    QTest::addColumn<QString>("change"); // what happened at the hidden name after the check
    QTest::addColumn<bool>("named");
    QTest::newRow("nothing") << QStringLiteral("nothing") << true;
    // A mode change alone still counts as the checked file; a rewrite, another file, a link or a
    // removal does not.
    QTest::newRow("its mode changed") << QStringLiteral("mode") << true;
    QTest::newRow("rewritten") << QStringLiteral("rewritten") << false;
    QTest::newRow("another file put there") << QStringLiteral("replaced") << false;
    QTest::newRow("a link to the checked file put there") << QStringLiteral("link") << false;
    QTest::newRow("removed") << QStringLiteral("removed") << false;
}

// A copy gets its name only while the hidden file is the one that was
// checked: something put there meanwhile is never named, nor followed, and
// what it points to stays as it is.
void TestCleanCopy::onlyTheCheckedFileIsNamed()
{
    QFETCH(QString, change);
    QFETCH(bool, named);
    QTemporaryDir folder;
    const HiddenFile hidden = HiddenFile::besideSource(folder.filePath(QStringLiteral("a.jpg")));
    const QString temporary = hidden.path();
    const QString copy = folder.filePath(QStringLiteral("removed_a.jpg"));
    const QString theirs = folder.filePath(QStringLiteral("theirs.jpg"));
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    QVERIFY(write(temporary, "clean"));
    QVERIFY(write(theirs, "not checked"));
    // The identity is recorded before any change, and the copy's name depends on it.
    const FileIdentity checked = identityOf(temporary);
    const QString aside = folder.filePath(QStringLiteral("checked.jpg"));
    if (change == QStringLiteral("mode"))
        QVERIFY(QFile::setPermissions(temporary, QFileDevice::ReadOwner));
    if (change == QStringLiteral("rewritten"))
        QVERIFY(write(temporary, "clean but longer"));
    // The checked file moves aside and a copy of theirs.jpg takes its name: the same path, a
    // different file.
    if (change == QStringLiteral("replaced")) {
        QVERIFY(QFile::rename(temporary, aside));
        QVERIFY(QFile::copy(theirs, temporary));
    }
    // The checked file moves aside and a symlink to it takes its name; lstat sees the link, so it
    // is refused even though it reaches the same bytes.
    if (change == QStringLiteral("link")) {
        QVERIFY(QFile::rename(temporary, aside));
        QVERIFY(QFile::link(aside, temporary));
    }
    if (change == QStringLiteral("removed"))
        QVERIFY(QFile::remove(temporary));

    // No method is given, so the default move is used.
    const std::optional<QString> problem = hidden.moveIntoPlace(copy, checked);
    QCOMPARE(!problem, named);
    // exists alone would miss a dangling link, so the link case is checked too; nothing at the
    // hidden name remains in any row.
    QVERIFY(!QFileInfo::exists(temporary) && !QFileInfo(temporary).isSymLink());
    // The copy's name is taken only when the file was named; a link there would also count.
    QCOMPARE(QFileInfo::exists(copy) || QFileInfo(copy).isSymLink(), named);
    if (named)
        QCOMPARE(readAll(copy), QByteArray("clean"));
    else
        QCOMPARE(*problem,
                 QStringLiteral("Another program changed the copy before it got its name, so it was removed"));
    // A file that was copied from never changes.
    QCOMPARE(readAll(theirs), QByteArray("not checked"));
    // aside exists only in the replaced and link rows, and still holds the checked bytes.
    if (QFileInfo::exists(aside))
        QCOMPARE(readAll(aside), QByteArray("clean"));
}

QTEST_GUILESS_MAIN(TestCleanCopy)
#include "tst_cleancopy.moc"
