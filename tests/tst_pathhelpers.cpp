/*
 * Tests the path helpers used by the file list. The checks cover NormalizeBackslashes on runs of
 * separators, ListContainsPath on exact matches, and IsFolder on real folders, links, plain files
 * and missing entries. They also check FileList's one-based positions, its remove and append, and
 * the exceptions thrown for positions out of range.
 */
#include "core/FileHelpers.h"
#include "filelist/FileList.h"
#include "filelist/PathHelpers.h"

#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class TestPathHelpers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void normalize_data();
    void normalize();
    void listContainsPath();
    void isFolder_data();
    void isFolder();
    void fileListPositions();
};

void TestPathHelpers::normalize_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("nothing doubled") << QStringLiteral("/home/ann/a.jpg") << QStringLiteral("/home/ann/a.jpg");
    QTest::newRow("join after root") << QStringLiteral("//photo.jpg") << QStringLiteral("/photo.jpg");
    // A single doubled separator inside a path becomes one, but the next two rows expect runs of
    // three or four to become two.
    QTest::newRow("folder join") << QStringLiteral("/home//photo.jpg") << QStringLiteral("/home/photo.jpg");
    QTest::newRow("four become two") << QStringLiteral("/a////b.jpg") << QStringLiteral("/a//b.jpg");
    QTest::newRow("three become two") << QStringLiteral("/a///b.jpg") << QStringLiteral("/a//b.jpg");
    // At the start, a run of any length becomes one separator, even before a name that follows a
    // doubled separator.
    QTest::newRow("leading run becomes one") << QStringLiteral("///server/x.jpg") << QStringLiteral("/server/x.jpg");
    QTest::newRow("leading pair then doubled")
        << QStringLiteral("//server//share/x.jpg") << QStringLiteral("/server/share/x.jpg");
    QTest::newRow("only separators") << QStringLiteral("////") << QStringLiteral("/");
    QTest::newRow("single separator") << QStringLiteral("/") << QStringLiteral("/");
    QTest::newRow("relative") << QStringLiteral("a//b.jpg") << QStringLiteral("a/b.jpg");
    // Backslashes stay as ordinary name characters and are left untouched.
    QTest::newRow("backslashes are names") << QStringLiteral("/a\\\\b.jpg") << QStringLiteral("/a\\\\b.jpg");
}

void TestPathHelpers::normalize()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(NormalizeBackslashes(path), expected);
}

void TestPathHelpers::listContainsPath()
{
    FileList list;
    // An empty list contains nothing.
    QVERIFY(!ListContainsPath(list, QStringLiteral("/A.JPG")));
    // The same path appended twice is kept; lookup only needs to find one.
    list.append(QStringList{QStringLiteral("/b.jpg"), QStringLiteral("/A.JPG"), QStringLiteral("/A.JPG")});
    QVERIFY(ListContainsPath(list, QStringLiteral("/A.JPG")));
    // Matching is exact: differing case or an extra separator means not found, with no normalizing
    // first.
    QVERIFY(!ListContainsPath(list, QStringLiteral("/a.jpg")));
    QVERIFY(!ListContainsPath(list, QStringLiteral("//A.JPG")));
}

void TestPathHelpers::isFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("folder") << QStringLiteral("folder") << true;
    QTest::newRow("link to folder") << QStringLiteral("folder-link") << true;
    QTest::newRow("file") << QStringLiteral("file.jpg") << false;
    QTest::newRow("missing") << QStringLiteral("missing") << false;
    QTest::newRow("dangling link") << QStringLiteral("dangling") << false;
    QTest::newRow("empty path") << QString() << false;
}

void TestPathHelpers::isFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile file(dir.filePath(QStringLiteral("file.jpg")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The link to "gone" points at nothing, which gives the dangling row.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("folder")), dir.filePath(QStringLiteral("folder-link"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("dangling"))));
    // The empty row passes an empty path instead of the temporary folder itself, which is a
    // folder.
    QCOMPARE(IsFolder(name.isEmpty() ? QString() : dir.filePath(name)), expected);
}

void TestPathHelpers::fileListPositions()
{
    FileList list;
    // Positions are one-based: item 1 is "/a".
    list.append(QStringList{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")});
    QCOMPARE(list.count(), 3);
    QCOMPARE(list.itemText(1), QStringLiteral("/a"));
    // remove(3) drops "/c" and append adds "/z", giving /a, /b, /z; remove(2) then drops "/b".
    list.remove(3);
    list.append(QStringLiteral("/z"));
    list.remove(2);
    QCOMPARE(list.paths(), (QStringList{QStringLiteral("/a"), QStringLiteral("/z")}));
    // Position 0 and one past the last position both throw.
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)list.itemText(0));
    QVERIFY_THROWS_EXCEPTION(std::exception, (void)list.itemText(3));
    list.clear();
    QCOMPARE(list.count(), 0);
}

QTEST_GUILESS_MAIN(TestPathHelpers)
#include "tst_pathhelpers.moc"
