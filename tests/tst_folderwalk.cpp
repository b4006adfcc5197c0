/*
 * Builds small folder trees in a temporary fixture and checks what
 * FolderEnumeration::GetSubDirectories2016 does with the collection it is given: the start folder
 * first, then the subfolders level by level, each path ending in '/'. The walk helper puts the
 * start path into the collection and runs the enumeration. When asked, it also turns skipped()
 * into "PATH: reason" lines through described(), so most tests compare two string lists. Other
 * tests force read errors with a reader lambda, lower the descriptor limit, or call matchingFiles
 * and ListMatchingFiles to see which file names are said or logged as skipped.
 */
#include "core/SystemError.h"
#include "filelist/AddFolder.h"
#include "filelist/FileAttributes.h"
#include "filelist/FolderEnumeration.h"
#include "filelist/WildcardPattern.h"
#include "testsupport/FolderFixture.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// GetSubDirectories2016 and what a walk says it skipped, on trees made here,
// links, FIFOs and odd names included.
class TestFolderWalk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void breadthFirstOrder();
    void subfoldersInNaturalOrder();
    void subfolderNames_data();
    void subfolderNames();
    void linkLoopIsNotFollowed();
    void chosenLinkIsEntered();
    void deepChain();
    void pathLengthLimit();
    void missingStartStaysInPlace();
    void unreadableFolders();
    void unreadableRunsInOneLevel();
    void otherFailuresAreReported();
    void unreadableFoldersAreSaid_data();
    void unreadableFoldersAreSaid();
    void unusableNamesAreSaid_data();
    void unusableNamesAreSaid();
    void skipsAreLoggedWhenAsked();

private:
    // Walks from one folder; what it skipped goes to skipped when asked for.
    QStringList walk(const QString &start, QStringList *skipped = nullptr);
};

// Skipped paths as "PATH: reason", a folder's path ending in '/'.
QStringList described(const QList<SkippedPath> &skipped)
{
    // Paths are decoded with QFile::decodeName, the same call the tests use to build expected
    // paths, so raw names that are not valid UTF-8 still compare equal on both sides.
    QStringList lines;
    for (const SkippedPath &each : skipped)
        lines.append(QFile::decodeName(each.path) + (each.isFolder ? QStringLiteral("/: ") : QStringLiteral(": "))
                     + each.reason);
    return lines;
}

QStringList TestFolderWalk::walk(const QString &start, QStringList *skipped)
{
    // The collection is both input and output. It starts with only the start folder and its
    // trailing '/', and the walk appends each subfolder it enters. A start it cannot read is taken
    // out, and a missing start is left as given.
    QStringList collection{start + u'/'};
    FolderEnumeration folders;
    folders.GetSubDirectories2016(collection);
    // skipped() is read only after the walk has run. A null pointer leaves the skip details
    // unchecked.
    if (skipped)
        *skipped = described(folders.skipped());
    return collection;
}

void TestFolderWalk::breadthFirstOrder()
{
    FolderFixture tree;
    // A holds B and E, and B holds D. The files are there to show that files never enter the
    // collection.
    QVERIFY(tree.folders({"A", "A/B", "A/E", "A/B/D"}));
    QVERIFY(tree.files({"A/a.jpg", "A/B/b.jpg"}));
    // Breadth first puts both children of A before D, the grandchild: A, A/B, A/E, A/B/D. Depth
    // first would give A, A/B, A/B/D, A/E.
    QCOMPARE(
        walk(tree.path(QStringLiteral("A"))),
        tree.paths({QStringLiteral("A/"), QStringLiteral("A/B/"), QStringLiteral("A/E/"), QStringLiteral("A/B/D/")}));
}

void TestFolderWalk::subfoldersInNaturalOrder()
{
    FolderFixture tree;
    // The children are made out of order, and Img1 has a capital letter, so neither creation order
    // nor plain byte order gives the expected list.
    QVERIFY(tree.folders({"A", "A/img10", "A/img2", "A/Img1", "A/img2/z", "A/img2/a", "A/img10/m"}));
    // Natural order compares digit runs as numbers and ignores case, so Img1 < img2 < img10, where
    // byte order would put img10 before img2. The next level follows the parents' order: img2's a
    // and z come before img10's m.
    QCOMPARE(walk(tree.path(QStringLiteral("A"))),
             tree.paths({QStringLiteral("A/"), QStringLiteral("A/Img1/"), QStringLiteral("A/img2/"),
                         QStringLiteral("A/img10/"), QStringLiteral("A/img2/a/"), QStringLiteral("A/img2/z/"),
                         QStringLiteral("A/img10/m/")}));
}

void TestFolderWalk::subfolderNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("entered");
    QTest::addColumn<QString>("reason"); // why a folder not entered is skipped
    // One reason covers every name refused for its characters, the question mark included.
    const QString unusable = QStringLiteral("the folder name holds a control character or a \"?\"");
    QTest::newRow("dot folder") << QByteArray(".config") << true << QString();
    QTest::newRow("accented letters") << QByteArray("\xc3\xa9t\xc3\xa9") << true << QString();
    QTest::newRow("tilde") << QByteArray("~backup") << true << QString();
    QTest::newRow("control character") << QByteArray("tab\tname") << false << unusable;
    QTest::newRow("delete character") << QByteArray("del\x7f") << false << unusable;
    QTest::newRow("C1 control") << QByteArray("c1\xc2\x85") << false << unusable;
    QTest::newRow("question mark") << QByteArray("what?") << false << unusable;
    QTest::newRow("invalid UTF-8") << QByteArray("bad\xff\xfe") << false
                                   << QStringLiteral("the name is not valid UTF-8");
    // 255 bytes is the common longest name a Linux file system accepts. The row shows that a name
    // at that limit is still entered.
    QTest::newRow("name of 255 bytes") << QByteArray(255, 'n') << true << QString();
}

void TestFolderWalk::subfolderNames()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, entered);
    QFETCH(QString, reason);
    FolderFixture tree;
    // inner shows that a folder that is taken is also walked into. For a refused name, inner's
    // absence shows that the whole subtree is dropped with it.
    QVERIFY(tree.folders({"A", "A/" + name, "A/" + name + "/inner"}));
    QStringList skipped;
    const QStringList collection = walk(tree.path(QStringLiteral("A")), &skipped);
    // The expected path is decoded from the same bytes the fixture used, so rows with bytes that
    // are not UTF-8 compare with what the walk produced.
    const QString folder = tree.path(QStringLiteral("A/")) + QFile::decodeName(name) + u'/';
    const QStringList expected = entered
        ? QStringList{tree.path(QStringLiteral("A/")), folder, folder + QStringLiteral("inner/")}
        : QStringList{tree.path(QStringLiteral("A/"))};
    QCOMPARE(collection, expected);
    // An entered name gives no skipped line; a refused name gives exactly one, with its reason.
    QCOMPARE(skipped, reason.isEmpty() ? QStringList() : QStringList{folder + QStringLiteral(": ") + reason});
}

void TestFolderWalk::linkLoopIsNotFollowed()
{
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/B"}));
    // There are three links: one up to the parent, one back to A by absolute path, and one to a
    // sibling. If any were followed, up and self would make the walk loop forever.
    QVERIFY(tree.link("..", "A/B/up"));
    QVERIFY(tree.link(tree.native("A"), "A/B/self"));
    QVERIFY(tree.link("B", "A/sideways"));
    // Only real folders appear. The links are left out whether or not they would loop.
    QCOMPARE(walk(tree.path(QStringLiteral("A"))), tree.paths({QStringLiteral("A/"), QStringLiteral("A/B/")}));
}

void TestFolderWalk::chosenLinkIsEntered()
{
    FolderFixture tree;
    QVERIFY(tree.folders({"real", "real/S"}));
    QVERIFY(tree.link("real", "chosen"));
    // The start may itself be a link. It is entered, and its children keep the link's path:
    // chosen/S/, not real/S/.
    QCOMPARE(walk(tree.path(QStringLiteral("chosen"))),
             tree.paths({QStringLiteral("chosen/"), QStringLiteral("chosen/S/")}));
}

void TestFolderWalk::deepChain()
{
    FolderFixture tree;
    QByteArray relative = "top";
    QStringList expected{tree.path(QStringLiteral("top/"))};
    QVERIFY(tree.folder(relative));
    // Thirty levels under top give 31 folders, one per level, so breadth-first and depth-first
    // order are the same. The test checks that depth alone loses no folder.
    for (int level = 1; level <= 30; ++level) {
        relative += "/level" + QByteArray::number(level);
        QVERIFY(tree.folder(relative));
        expected.append(tree.path(QFile::decodeName(relative) + u'/'));
    }
    QCOMPARE(walk(tree.path(QStringLiteral("top"))), expected);
}

// Folders are made one inside the other, as a path this long cannot be
// handed to mkdir in one piece. The last folder's path with its '/' is 4096
// bytes: it is taken but not entered, and its files are too long to list.
void TestFolderWalk::pathLengthLimit()
{
    FolderFixture tree;
    const QByteArray root = QFile::encodeName(tree.root());
    QByteArrayList names;
    qsizetype length = root.size();
    // Adds 200-byte names, 201 bytes with the slash, while more than 256 bytes of room are left
    // below PathMax - 1. The letter changes with each level, so neighbouring names differ.
    while (PathMax - 1 - length > 256) {
        names.append(QByteArray(200, char('a' + names.size() % 26)));
        length += 201;
    }
    // This name takes the rest. After the loop, with length L, the name has PathMax - 2 - L bytes,
    // so L + 1 + name = PathMax - 1; the trailing '/' makes PathMax, which is 4096 with PathMax
    // 4096.
    names.append(QByteArray(PathMax - 1 - length - 1, 'z'));
    names.append("inner");
    // Each level is made and opened through its parent's descriptor, so no call gets the full
    // path. folders holds one descriptor per level, the root first.
    QList<int> folders{::open(root.constData(), O_RDONLY | O_DIRECTORY)};
    QStringList expected;
    QByteArray path = root;
    for (const QByteArray &name : std::as_const(names)) {
        QVERIFY(::mkdirat(folders.last(), name.constData(), 0755) == 0);
        folders.append(::openat(folders.last(), name.constData(), O_RDONLY | O_DIRECTORY));
        path += '/' + name;
        expected.append(QFile::decodeName(path) + u'/');
    }
    QVERIFY(::close(::openat(folders.last(), "x.jpg", O_WRONLY | O_CREAT, 0644)) == 0);
    // inner's path is longer than PathMax, so it is dropped from what the walk should return.
    expected.removeLast();
    // chopped(1) removes the '/' because walk adds one itself.
    const QStringList collection = walk(expected.first().chopped(1));
    const QStringList listed = ListMatchingFiles(expected.last(), QStringLiteral("*.*"));

    // Too deep for QTemporaryDir to remove: take it down from the bottom.
    ::unlinkat(folders.last(), "x.jpg", 0);
    // The tree is taken down from the bottom. names.at(level) is removed through its parent's
    // descriptor folders.at(level), and then its own descriptor folders.at(level + 1) is closed.
    for (qsizetype level = names.size() - 1; level >= 0; --level) {
        ::unlinkat(folders.at(level), names.at(level).constData(), AT_REMOVEDIR);
        ::close(folders.at(level + 1));
    }
    ::close(folders.first());

    // The comparisons come after the teardown because a failing QCOMPARE returns from the test at
    // once and would skip it.
    QCOMPARE(expected.last().size(), PathMax);
    QCOMPARE(collection, expected);
    QCOMPARE(listed, QStringList());
}

void TestFolderWalk::missingStartStaysInPlace()
{
    FolderFixture tree;
    // A start that does not exist stays in the collection as given, and nothing is added to it.
    QCOMPARE(walk(tree.path(QStringLiteral("gone"))), QStringList{tree.path(QStringLiteral("gone/"))});
}

void TestFolderWalk::unreadableFolders()
{
    // Root gets past permission bits, so the locked folders would be read and the expectations
    // would not hold.
    if (::geteuid() == 0)
        QSKIP("Running as root reads every folder");
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/B", "A/C", "A/B/D", "locked"}));
    QVERIFY(tree.lock("A/B"));
    QVERIFY(tree.lock("locked"));
    // The locked B and everything under it, D included, are absent; C is still walked.
    QCOMPARE(walk(tree.path(QStringLiteral("A"))), tree.paths({QStringLiteral("A/"), QStringLiteral("A/C/")}));
    // A locked start is removed and leaves the collection empty, unlike a missing start.
    QCOMPARE(walk(tree.path(QStringLiteral("locked"))), QStringList());
}

// Unreadable folders side by side, first and last in their level: each one
// leaves, the others keep their order and are walked.
void TestFolderWalk::unreadableRunsInOneLevel()
{
    if (::geteuid() == 0)
        QSKIP("Running as root reads every folder");
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/f1", "A/f2", "A/f3", "A/f4", "A/f5", "A/f6", "A/f2/in", "A/f5/in"}));
    // f1 is first in its level, f3 and f4 are side by side, and f6 is last.
    for (const char *locked : {"A/f1", "A/f3", "A/f4", "A/f6"})
        QVERIFY(tree.lock(locked));
    // Only f2 and f5 remain at the first level, in their order, and their children follow at the
    // next level.
    QCOMPARE(walk(tree.path(QStringLiteral("A"))),
             tree.paths({QStringLiteral("A/"), QStringLiteral("A/f2/"), QStringLiteral("A/f5/"),
                         QStringLiteral("A/f2/in/"), QStringLiteral("A/f5/in/")}));
}

// A folder that cannot be opened for want of a file descriptor leaves the
// collection and is said with the system's reason, also when running as root.
void TestFolderWalk::otherFailuresAreReported()
{
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/B"}));
    const QString start = tree.path(QStringLiteral("A/"));
    QStringList collection{start};
    QList<SkippedPath> skipped;
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit none = saved;
    // A new descriptor takes the lowest free number; below this limit none is free.
    const int lowestFree = ::dup(0);
    QVERIFY(lowestFree >= 0 && ::close(lowestFree) == 0);
    none.rlim_cur = rlim_t(lowestFree);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &none) == 0);
    FolderEnumeration folders;
    folders.GetSubDirectories2016(collection);
    skipped = folders.skipped();
    // The limit is restored before any QCOMPARE, since a failure returns at once and would leave
    // the process without descriptors.
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    // Even the start folder cannot be opened, so it leaves the collection. It is the only skipped
    // line, with the text systemMessage gives for EMFILE.
    QCOMPARE(collection, QStringList());
    QCOMPARE(described(skipped), QStringList{start + QStringLiteral(": ") + systemMessage(EMFILE)});
}

// Folders whose reading fails, made to fail by the reader so that the rows
// hold as root too: each one leaves the collection and is said once, with the
// system's words; a folder that vanished holds nothing to miss and is not said.
void TestFolderWalk::unreadableFoldersAreSaid_data()
{
    QTest::addColumn<QByteArray>("failing"); // relative to the fixture
    QTest::addColumn<int>("error");
    QTest::addColumn<QStringList>("walked");
    QTest::addColumn<bool>("said");
    const QStringList all{QStringLiteral("A/"), QStringLiteral("A/B/"), QStringLiteral("A/C/"),
                          QStringLiteral("A/B/D/")};
    QTest::newRow("subfolder, no rights")
        << QByteArray("A/B/") << EACCES << QStringList{QStringLiteral("A/"), QStringLiteral("A/C/")} << true;
    QTest::newRow("chosen folder, no rights") << QByteArray("A/") << EACCES << QStringList() << true;
    QTest::newRow("not permitted") << QByteArray(
        "A/C/") << EPERM << QStringList{QStringLiteral("A/"), QStringLiteral("A/B/"), QStringLiteral("A/B/D/")}
                                   << true;
    // D is last in breadth-first order, so failing D drops only the last entry: all.mid(0, 3).
    QTest::newRow("input/output error") << QByteArray("A/B/D/") << EIO << all.mid(0, 3) << true;
    QTest::newRow("vanished") << QByteArray("A/C/") << ENOENT
                              << QStringList{QStringLiteral("A/"), QStringLiteral("A/B/"), QStringLiteral("A/B/D/")}
                              << false;
    // "none" names no folder of the tree, so the lambda never returns the error value 0 and every
    // folder is read normally.
    QTest::newRow("nothing fails") << QByteArray("none") << 0 << all << false;
}

void TestFolderWalk::unreadableFoldersAreSaid()
{
    QFETCH(QByteArray, failing);
    QFETCH(int, error);
    QFETCH(QStringList, walked);
    QFETCH(bool, said);
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/B", "A/C", "A/B/D"}));
    const QByteArray failingFolder = tree.native(failing);
    // The second argument replaces the directory reader. It returns the row's errno for the one
    // failing folder and calls readDirectory for every other folder.
    FolderEnumeration walk(nullptr, [&](const QByteArray &folder, DirectoryContents &contents) {
        return folder == failingFolder ? error : readDirectory(folder, contents);
    });
    QStringList collection{tree.path(QStringLiteral("A/"))};
    walk.GetSubDirectories2016(collection);
    QCOMPARE(collection, tree.paths(walked));
    // expected is built even when said is false; in that case the comparison uses an empty list.
    const QStringList expected{QFile::decodeName(failingFolder) + QStringLiteral(": ") + systemMessage(error)};
    QCOMPARE(described(walk.skipped()), said ? expected : QStringList());
}

// Names in a folder's listing that cannot be taken are said when the action
// would have listed them: they match, and they are not hidden.
void TestFolderWalk::unusableNamesAreSaid_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("reason"); // empty: not said
    const QString notUtf8 = QStringLiteral("the name is not valid UTF-8");
    QTest::newRow("invalid UTF-8, matches") << QByteArray("bad\xff.jpg") << QStringLiteral("*.jpg") << notUtf8;
    QTest::newRow("invalid UTF-8, every file") << QByteArray("\xfe\xff") << QStringLiteral("*.*") << notUtf8;
    QTest::newRow("invalid UTF-8, no match") << QByteArray("bad\xff.txt") << QStringLiteral("*.jpg") << QString();
    // A name starting with '.' or '~' is not said, even though it matches the pattern.
    QTest::newRow("invalid UTF-8, hidden") << QByteArray(".bad\xff.jpg") << QStringLiteral("*.jpg") << QString();
    QTest::newRow("invalid UTF-8, tilde") << QByteArray("~bad\xff.jpg") << QStringLiteral("*.jpg") << QString();
    // A line break does not refuse a file name here, although control characters refuse folder
    // names: the file is matched and nothing is said.
    QTest::newRow("line break: listed") << QByteArray("new\nline.jpg") << QStringLiteral("*.jpg") << QString();
}

void TestFolderWalk::unusableNamesAreSaid()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, pattern);
    QFETCH(QString, reason);
    FolderFixture tree;
    QVERIFY(tree.folder("F"));
    QVERIFY(tree.file("F/" + name));
    FolderEnumeration walk;
    // Lists F through the enumeration object itself, so its skipped() holds any file name that was
    // refused.
    const QList<MatchedFile> matched = walk.matchingFiles(tree.path(QStringLiteral("F")), WildcardPattern(pattern));
    QStringList expected;
    if (!reason.isEmpty())
        expected.append(QFile::decodeName(tree.native("F/" + name)) + QStringLiteral(": ") + reason);
    QCOMPARE(described(walk.skipped()), expected);
    // path keeps the raw bytes of the name, not decoded text. value(0) gives a default SkippedPath
    // when nothing was said.
    QCOMPARE(walk.skipped().value(0).path, reason.isEmpty() ? QByteArray() : tree.native("F/" + name));
    // Only the line-break row gives a match; every other name is either refused or does not match
    // the pattern.
    QCOMPARE(matched.size(), name.contains('\n') ? 1 : 0);
}

// What the walk leaves out without a word shows up once kelvane.filelist
// debug messages are turned on.
void TestFolderWalk::skipsAreLoggedWhenAsked()
{
    FolderFixture tree;
    QVERIFY(tree.folders({"A", "A/B", "A/what?"}));
    QVERIFY(tree.file("A/B/bad\xff.jpg"));
    QVERIFY(tree.link("B", "A/linked"));
    const bool asRoot = ::geteuid() == 0;
    if (!asRoot)
        QVERIFY(tree.folder("A/locked") && tree.lock("A/locked"));
    // Turns on debug output of the filelist category only until the rules are reset below.
    QLoggingCategory::setFilterRules(QStringLiteral("kelvane.filelist.debug=true"));
    // ignoreMessage both silences a message and requires it: QTest fails the test if an expected
    // message never arrives.
    const auto expect = [](const QString &pattern) { QTest::ignoreMessage(QtDebugMsg, QRegularExpression(pattern)); };
    // The question mark is escaped for the regular expression, and the message quotes the name
    // without its folder.
    expect(QStringLiteral("^Skipped the folder name \"what\\?\" in \".*/A/\" \\(too long or unusable\\)$"));
    expect(QStringLiteral("^Did not enter the link to a folder \".*/A/linked\"$"));
    if (!asRoot)
        expect(QStringLiteral("^Skipped the folder \".*/A/locked/\" ")
               + QRegularExpression::escape(systemMessage(EACCES)));
    const QStringList collection = walk(tree.path(QStringLiteral("A")));
    // The bad byte shows up escaped as \xFF in the message. This expectation is set after the walk
    // because only the listing below reads file names.
    expect(QStringLiteral("^Skipped the file name \"bad\\\\xFF.jpg\" in \".*/A/B/\" \\(too long or unusable\\)$"));
    const QStringList listed = ListMatchingFiles(tree.path(QStringLiteral("A/B")), QStringLiteral("*.*"));
    QLoggingCategory::setFilterRules(QString());
    // The refused name, the link and the locked folder leave only A and B.
    QCOMPARE(collection, tree.paths({QStringLiteral("A/"), QStringLiteral("A/B/")}));
    QCOMPARE(listed, QStringList());
}

QTEST_GUILESS_MAIN(TestFolderWalk)
#include "tst_folderwalk.moc"
