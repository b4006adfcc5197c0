/*
 * Specifies WildcardPattern through a table of pattern, name and expected result. The pattern must
 * match the whole name, ignoring case; "*" takes any run of characters, "?" takes exactly one, and
 * every other character is literal. The rows also fix edge rules. "*.*" matches names without a
 * dot, and "photo.*" matches "photo". A ";" list is not split, and brackets are literal. Accented
 * capitals fold, and a character outside the Basic Multilingual Plane counts once for "?". Several
 * stars backtrack.
 */
#include "filelist/WildcardPattern.h"

#include <QTest>

class TestWildcard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matches_data();
    void matches();
};

void TestWildcard::matches_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("expected");
    QTest::newRow("extension") << QStringLiteral("*.jpg") << QStringLiteral("photo.jpg") << true;
    QTest::newRow("name in capitals") << QStringLiteral("*.jpg") << QStringLiteral("PHOTO.JPG") << true;
    QTest::newRow("pattern in capitals") << QStringLiteral("*.JPG") << QStringLiteral("photo.jpg") << true;
    QTest::newRow("longer extension") << QStringLiteral("*.jpg") << QStringLiteral("photo.jpeg") << false;
    QTest::newRow("extension inside") << QStringLiteral("*.jpg") << QStringLiteral("photo.jpg.bak") << false;
    QTest::newRow("extension twice") << QStringLiteral("*.jpg") << QStringLiteral("a.jpg.jpg") << true;
    // "*" may match nothing, so the bare extension matches.
    QTest::newRow("extension only") << QStringLiteral("*.jpg") << QStringLiteral(".jpg") << true;
    QTest::newRow("all, with dot") << QStringLiteral("*.*") << QStringLiteral("a.b.c") << true;
    // "*.*" matches any name, with or without a dot.
    QTest::newRow("all, without dot") << QStringLiteral("*.*") << QStringLiteral("README") << true;
    QTest::newRow("all, dot file") << QStringLiteral("*.*") << QStringLiteral(".profile") << true;
    QTest::newRow("star alone") << QStringLiteral("*") << QStringLiteral("notes") << true;
    QTest::newRow("stars in a row") << QStringLiteral("**") << QStringLiteral("x") << true;
    // A trailing ".*" may match nothing, dot included; "photos" fails because only a dot may
    // follow "photo".
    QTest::newRow("trailing dot star, no extension") << QStringLiteral("photo.*") << QStringLiteral("photo") << true;
    QTest::newRow("trailing dot star, other name") << QStringLiteral("photo.*") << QStringLiteral("photos") << false;
    // ";" does not split the text into patterns; it is a literal character.
    QTest::newRow("list is one pattern") << QStringLiteral("*.jpg;png") << QStringLiteral("a.jpg") << false;
    QTest::newRow("list matches literally") << QStringLiteral("*.jpg;png") << QStringLiteral("a.jpg;png") << true;
    // Dots are literal, so "*..jpg" needs two dots before "jpg".
    QTest::newRow("leading dot kept") << QStringLiteral("*..jpg") << QStringLiteral("a.jpg") << false;
    QTest::newRow("leading dot literal") << QStringLiteral("*..jpg") << QStringLiteral("a..jpg") << true;
    QTest::newRow("question mark") << QStringLiteral("?.jpg") << QStringLiteral("a.jpg") << true;
    QTest::newRow("question mark, two") << QStringLiteral("?.jpg") << QStringLiteral("ab.jpg") << false;
    QTest::newRow("question mark, none") << QStringLiteral("a?c") << QStringLiteral("ac") << false;
    // This character takes two UTF-16 units, yet "?" matches it as one character.
    QTest::newRow("question mark, pair") << QStringLiteral("?.jpg") << QStringLiteral("\U0001F600.jpg") << true;
    QTest::newRow("star then pair") << QStringLiteral("*?.jpg") << QStringLiteral("\U0001F600.jpg") << true;
    // Matching "b" at the first b and "c" only at the end, the second star has to pass over the
    // later b; without a final "c", no split of the name works.
    QTest::newRow("backtracking") << QStringLiteral("a*b*c") << QStringLiteral("aXbYbZc") << true;
    QTest::newRow("backtracking fails") << QStringLiteral("a*b*c") << QStringLiteral("aXbYbZ") << false;
    // Case folding reaches accented capitals, É to é, but the next row shows that an accented
    // letter never matches its plain letter.
    QTest::newRow("accented capitals") << QStringLiteral("été*") << QStringLiteral("ÉTÉ.jpg") << true;
    QTest::newRow("accent is not its letter") << QStringLiteral("ete*") << QStringLiteral("été.jpg") << false;
    QTest::newRow("plain text") << QStringLiteral("a.jpg") << QStringLiteral("A.JPG") << true;
    QTest::newRow("plain text, prefix") << QStringLiteral("a.jpg") << QStringLiteral("a.jpgx") << false;
    // Brackets have no meaning here, so "[a]" matches only itself.
    QTest::newRow("no special meaning") << QStringLiteral("[a].jpg") << QStringLiteral("a.jpg") << false;
    QTest::newRow("brackets literal") << QStringLiteral("[a].jpg") << QStringLiteral("[a].jpg") << true;
}

void TestWildcard::matches()
{
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, expected);
    // On failure, the message names both the pattern and the name.
    QVERIFY2(WildcardPattern(pattern).matches(name) == expected, qPrintable(pattern + u' ' + name));
}

QTEST_GUILESS_MAIN(TestWildcard)
#include "tst_wildcard.moc"
