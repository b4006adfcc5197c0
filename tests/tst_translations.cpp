#include <QCoreApplication>
#include <QDir>
#include <QTest>
#include <QTranslator>

// Each shipped language loads and knows the window's main button.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachLanguageLoads_data();
    void eachLanguageLoads();
    void everyTranslationIsFinished_data();
    void everyTranslationIsFinished();
};

void TestTranslations::eachLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("startRemoving");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Entfernen starten");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Lancer le nettoyage");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Empezar a eliminar");
    QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("Avvia la rimozione");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("Iniciar remoção");
    QTest::newRow("Dutch") << QStringLiteral("nl") << QStringLiteral("Verwijderen starten");
    QTest::newRow("Polish") << QStringLiteral("pl") << QStringLiteral("Rozpocznij usuwanie");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Начать удаление");
    QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("削除を開始");
    QTest::newRow("Simplified Chinese") << QStringLiteral("zh_CN") << QStringLiteral("开始移除");
}

void TestTranslations::eachLanguageLoads()
{
    QFETCH(QString, language);
    QFETCH(QString, startRemoving);
    const QString file =
        QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language + QStringLiteral(".qm");
    QTranslator translator;
    QVERIFY2(translator.load(file), qPrintable(file));
    QCOMPARE(translator.translate("Form1", "Start Removing"), startRemoving);
    // Chosen from the locale as the program chooses it.
    QTranslator byLocale;
    QVERIFY(byLocale.load(QLocale(language), QStringLiteral("kelvane"), QStringLiteral("_"),
                          QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations")));
    QCOMPARE(byLocale.translate("Form1", "Start Removing"), startRemoving);
}

void TestTranslations::everyTranslationIsFinished_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(KELVANE_SOURCE_DIR "/translations"));
    const QStringList files = folder.entryList({QStringLiteral("kelvane_*.ts")});
    QCOMPARE(files.size(), 10);
    for (const QString &name : files)
        QTest::newRow(qPrintable(name)) << folder.filePath(name);
}

void TestTranslations::everyTranslationIsFinished()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QByteArray text = ts.readAll();
    QVERIFY2(!text.contains("type=\"unfinished\""), qPrintable(file));
    QVERIFY2(!text.contains("<translation></translation>"), qPrintable(file));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
