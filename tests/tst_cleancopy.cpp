#include "run/CleanCopy.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

class TestCleanCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fileNamePart_data();
    void fileNamePart();
    void arguments_data();
    void arguments();
};

void TestCleanCopy::fileNamePart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("full path") << QStringLiteral("/pics/a b.jpg") << QStringLiteral("a b.jpg");
    QTest::newRow("no folder") << QStringLiteral("x.jpg") << QStringLiteral("x.jpg");
    QTest::newRow("ends with separator") << QStringLiteral("/pics/") << QString();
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
    QTest::newRow("leading dash in name")
        << QStringLiteral("/p/-all=.jpg") << QStringLiteral("/p/removed_-all=.jpg") << QStringLiteral("/p/-all=.jpg");
    QTest::newRow("relative leading dash")
        << QStringLiteral("-x.jpg") << QStringLiteral("removed_-x.jpg") << QStringLiteral("./-x.jpg");
    QTest::newRow("unicode") << QStringLiteral("/Fotos/Zürich 東京.jpg")
                             << QStringLiteral("/Fotos/removed_Zürich 東京.jpg")
                             << QStringLiteral("/Fotos/Zürich 東京.jpg");
    QTest::newRow("already removed") << QStringLiteral("/p/removed_x.jpg") << QStringLiteral("/p/removed_removed_x.jpg")
                                     << QStringLiteral("/p/removed_x.jpg");
    QTest::newRow("no folder") << QStringLiteral("x.jpg") << QStringLiteral("removed_x.jpg") << QStringLiteral("x.jpg");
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
    QCOMPARE(RemovalArguments(output, source).mid(0, 4), options);
    QCOMPARE(RemovalArguments(output, source).at(5), sourceArgument);

    // The tool writes a fresh hidden name in the source's folder, never the copy's own name.
    const QFileInfo sourceInfo(source);
    const CleanCopyPlan plan = PlanCleanCopy(QStringLiteral("/tmp/kelvane-1/exiftool"), source);
    QCOMPARE(plan.request.program, QStringLiteral("/tmp/kelvane-1/exiftool"));
    QCOMPARE(plan.output, output);
    QCOMPARE(plan.request.arguments.size(), 6);
    QCOMPARE(plan.request.arguments.mid(0, 4), options);
    QCOMPARE(plan.request.arguments.at(5), sourceInfo.absoluteFilePath());
    const QString written = plan.request.arguments.at(4);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\.kelvane-[0-9a-f]{32}\\.jpg$")).match(written).hasMatch(),
             qPrintable(written));
    QCOMPARE(plan.request.workingDirectory, sourceInfo.absolutePath());
    QCOMPARE(plan.toolOutput, QDir(sourceInfo.absolutePath()).filePath(written));
    QVERIFY(plan.request.privateFiles);
    QVERIFY(PlanCleanCopy(QStringLiteral("/t"), source).toolOutput != plan.toolOutput);
}

QTEST_GUILESS_MAIN(TestCleanCopy)
#include "tst_cleancopy.moc"
