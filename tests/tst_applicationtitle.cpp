/*
 * Checks that applicationTitle keeps a title of at most 40 characters whole and drops trailing
 * words until the title fits; a single word that is still too long is cut at 40. Each row pairs an
 * input with its expected title, and every result is also checked against the 40-character limit.
 */
#include "core/ApplicationTitle.h"

#include <QTest>

class TestApplicationTitle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void title_data();
    void title();
};

void TestApplicationTitle::title_data()
{
    QTest::addColumn<QString>("product");
    QTest::addColumn<QString>("expected");
    const QString fits = QStringLiteral("Kelvane Photo Metadata Remover Pro 2024"); // 39 characters
    QTest::newRow("the product") << ProductTitle << QStringLiteral("Kelvane");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("exactly 40") << fits + QLatin1Char('!') << fits + QLatin1Char('!');
    // One character over the limit drops only the last word, X, leaving the 39-character title.
    QTest::newRow("41 loses only its last word") << QStringLiteral("Kelvane Photo Metadata Remover Pro 2024 X") << fits;
    QTest::newRow("several words go until it fits")
        << QStringLiteral("Kelvane Photo Metadata Remover Pro 2024 Deluxe Edition") << fits;
    QTest::newRow("last space at 40 cuts there") << QStringLiteral("Kelvane Photo Metadata Remover Pro 2024! Extra")
                                                 << QStringLiteral("Kelvane Photo Metadata Remover Pro 2024!");
    // Kelvane followed by forty x is 47 characters with no space, so the first 40 are kept:
    // Kelvane and 33 x.
    QTest::newRow("one long word is cut at 40")
        << QStringLiteral("Kelvane") + QString(40, u'x') << QStringLiteral("Kelvane") + QString(33, u'x');
    QTest::newRow("long first word after cutting") << QString(45, u'y') + QStringLiteral(" tail") << QString(40, u'y');
    QTest::newRow("non-ASCII letters count as one") << QStringLiteral("Kelväne Fotó Metadatá Entfernér Prø 2024 Ü")
                                                    << QStringLiteral("Kelväne Fotó Metadatá Entfernér Prø 2024");
}

void TestApplicationTitle::title()
{
    QFETCH(QString, product);
    QFETCH(QString, expected);
    const QString title = applicationTitle(product);
    QCOMPARE(title, expected);
    QVERIFY2(title.size() <= 40, qPrintable(title));
}

QTEST_GUILESS_MAIN(TestApplicationTitle)
#include "tst_applicationtitle.moc"
