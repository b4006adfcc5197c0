/*
 * Builds trees with FolderFixture for each row and checks three things: which entries
 * ListMatchingFiles returns for a pattern, which paths isRegularFile accepts, and which byte names
 * HasUnusableChars flags. The listing rows cover links, FIFOs, a subfolder, a folder whose name
 * matches the pattern, and names with control or invalid bytes.
 */
#include "core/FileHelpers.h"
#include "filelist/AddFolder.h"
#include "filelist/NameChecks.h"
#include "testsupport/FolderFixture.h"

#include <QTest>
#include <sys/stat.h>

// ListMatchingFiles, isRegularFile and HasUnusableChars on trees made here,
// links, FIFOs and odd names included.
class TestFileListing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void listMatching_data();
    void listMatching();
    void listMatchingMissingFolder();
    void isExistingFile_data();
    void isExistingFile();
    void hasUnusableChars_data();
    void hasUnusableChars();
};

void TestFileListing::listMatching_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");
    // The lists are in the order the listing must return, with letter case ignored and digit runs
    // compared by value. So IMG1.JPG comes before img2.jpg, which comes before img10.jpg, and
    // ~temp.jpg comes last.
    const QStringList jpgs{QStringLiteral(".hidden.jpg"), QStringLiteral("ctrl\x01.jpg"), QStringLiteral("IMG1.JPG"),
                           QStringLiteral("img2.jpg"),    QStringLiteral("img10.jpg"),    QStringLiteral("link.jpg"),
                           QStringLiteral("PHOTO.JPG"),   QStringLiteral("~temp.jpg")};
    const QStringList all{QStringLiteral(".hidden.jpg"), QStringLiteral("a.jpg;png"),  QStringLiteral("ctrl\x01.jpg"),
                          QStringLiteral("IMG1.JPG"),    QStringLiteral("img2.jpg"),   QStringLiteral("img10.jpg"),
                          QStringLiteral("link.jpg"),    QStringLiteral("photo.jpeg"), QStringLiteral("PHOTO.JPG"),
                          QStringLiteral("readme"),      QStringLiteral("~temp.jpg")};
    QTest::newRow("jpg") << QStringLiteral("*.jpg") << jpgs;
    // Matching ignores case, so *.JPG lists the same lowercase names as *.jpg.
    QTest::newRow("JPG") << QStringLiteral("*.JPG") << jpgs;
    // "*.*" also lists names with no dot, such as readme, exactly as "*" does.
    QTest::newRow("every file") << QStringLiteral("*.*") << all;
    QTest::newRow("star") << QStringLiteral("*") << all;
    QTest::newRow("jpeg") << QStringLiteral("*.jpeg") << QStringList{QStringLiteral("photo.jpeg")};
    // The semicolon is part of the one pattern, not a separator between two.
    QTest::newRow("one pattern with ;") << QStringLiteral("*.jpg;png") << QStringList{QStringLiteral("a.jpg;png")};
    // No match gives an empty list, not a failure.
    QTest::newRow("nothing") << QStringLiteral("*.png") << QStringList();
}

// Folders, FIFOs, dangling links, links to folders and names that are not
// valid UTF-8 are never listed; everything else that matches is.
void TestFileListing::listMatching()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    FolderFixture tree;
    QVERIFY(tree.folders({"F", "F/folder.jpg", "F/sub"}));
    // bad\xff.jpg is not valid UTF-8 and sub/inside.jpg sits one folder down; neither appears in
    // any expected list.
    QVERIFY(tree.files({"F/img10.jpg", "F/img2.jpg", "F/IMG1.JPG", "F/PHOTO.JPG", "F/photo.jpeg", "F/readme",
                        "F/.hidden.jpg", "F/~temp.jpg", "F/a.jpg;png", "F/ctrl\x01.jpg", "F/bad\xff.jpg",
                        "F/sub/inside.jpg"}));
    QVERIFY(tree.link("img2.jpg", "F/link.jpg"));
    QVERIFY(tree.link("missing.jpg", "F/dangling.jpg"));
    QVERIFY(tree.link("sub", "F/linked-folder.jpg"));
    QVERIFY(tree.fifo("F/fifo.jpg"));
    QCOMPARE(ListMatchingFiles(tree.path(QStringLiteral("F")), pattern), expected);
    // A trailing slash on the folder must give the same result.
    QCOMPARE(ListMatchingFiles(tree.path(QStringLiteral("F/")), pattern), expected);
}

void TestFileListing::listMatchingMissingFolder()
{
    FolderFixture tree;
    // A folder that does not exist gives an empty list.
    QCOMPARE(ListMatchingFiles(tree.path(QStringLiteral("gone")), QStringLiteral("*.*")), QStringList());
}

void TestFileListing::isExistingFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("file") << QStringLiteral("file.jpg") << true;
    QTest::newRow("hidden file") << QStringLiteral(".hidden") << true;
    QTest::newRow("read-only file") << QStringLiteral("readonly.jpg") << true;
    QTest::newRow("link to file") << QStringLiteral("link.jpg") << true;
    QTest::newRow("folder") << QStringLiteral("folder") << false;
    QTest::newRow("link to folder") << QStringLiteral("folder-link") << false;
    QTest::newRow("dangling link") << QStringLiteral("dangling") << false;
    QTest::newRow("FIFO") << QStringLiteral("fifo") << false;
    QTest::newRow("missing") << QStringLiteral("missing.jpg") << false;
    QTest::newRow("empty path") << QString() << false;
}

void TestFileListing::isExistingFile()
{
    QFETCH(QString, name);
    QFETCH(bool, expected);
    FolderFixture tree;
    QVERIFY(tree.folder("folder"));
    QVERIFY(tree.files({"file.jpg", ".hidden", "readonly.jpg"}));
    // Read-only still counts as an existing file; only the file's type matters.
    QVERIFY(::chmod(tree.native("readonly.jpg").constData(), 0444) == 0);
    QVERIFY(tree.link("file.jpg", "link.jpg"));
    QVERIFY(tree.link("folder", "folder-link"));
    QVERIFY(tree.link("missing", "dangling"));
    QVERIFY(tree.fifo("fifo"));
    // The empty row passes an empty path rather than a path inside the tree.
    const QString path = name.isEmpty() ? QString() : tree.path(name);
    QVERIFY2(isRegularFile(nativePath(path)) == expected, qPrintable(path));
}

void TestFileListing::hasUnusableChars_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("plain") << QByteArray("Holiday 2021") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("accented") << QByteArray("\xc3\xa9t\xc3\xa9") << false;
    // The literal is split so that "b" is not read as part of the hex escape.
    QTest::newRow("no-break space") << QByteArray("a\xc2\xa0"
                                                  "b")
                                    << false;
    // A four-byte sequence outside the BMP is accepted like any valid character.
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80") << false;
    QTest::newRow("tilde") << QByteArray("~") << false;
    // Flagged are '?', codes 1 to 31 and 127, and the UTF-8 encodings of codes 128 to 159. Code
    // 160, the no-break space, passes.
    QTest::newRow("question mark") << QByteArray("a?b") << true;
    QTest::newRow("code 1") << QByteArray("a\x01") << true;
    QTest::newRow("code 31") << QByteArray("a\x1f") << true;
    QTest::newRow("code 127") << QByteArray("a\x7f") << true;
    QTest::newRow("code 128") << QByteArray("a\xc2\x80") << true;
    QTest::newRow("code 159") << QByteArray("a\xc2\x9f") << true;
    QTest::newRow("code 160") << QByteArray("a\xc2\xa0") << false;
    // Invalid UTF-8 is flagged: a stray 0xFF byte, a lead byte cut off at the end, and an overlong
    // two-byte form.
    QTest::newRow("invalid byte") << QByteArray("a\xff") << true;
    QTest::newRow("cut sequence") << QByteArray("a\xc3") << true;
    QTest::newRow("overlong slash") << QByteArray("a\xc0\xaf") << true;
}

void TestFileListing::hasUnusableChars()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, expected);
    QCOMPARE(HasUnusableChars(name), expected);
}

QTEST_GUILESS_MAIN(TestFileListing)
#include "tst_filelisting.moc"
