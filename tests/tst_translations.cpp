#include "app/FileListView.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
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
    void captionsFitTheirButtons_data();
    void captionsFitTheirButtons();
    void verdictsFitTheResultColumn_data();
    void verdictsFitTheResultColumn();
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
    // Ten languages and English's plural forms.
    QCOMPARE(files.size(), 11);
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

void TestTranslations::captionsFitTheirButtons_data()
{
    eachLanguageLoads_data();
}

// The buttons keep their designed size, so each caption must fit in one line.
void TestTranslations::captionsFitTheirButtons()
{
    QFETCH(QString, language);
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language));
    QCoreApplication::installTranslator(&translator);
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    QCoreApplication::removeTranslator(&translator);
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 5);
    for (const QPushButton *button : buttons) {
        // The skin's border and padding take 5 pixels a side.
        const int room = button->width() - 10;
        const int needed = button->fontMetrics().horizontalAdvance(button->text());
        QVERIFY2(needed <= room,
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 of %4 pixels")
                                .arg(language, button->text())
                                .arg(needed)
                                .arg(room)));
    }
}

void TestTranslations::verdictsFitTheResultColumn_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    const QStringList languages{QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                                QStringLiteral("it"), QStringLiteral("pt_BR"), QStringLiteral("nl"),
                                QStringLiteral("pl"), QStringLiteral("ru"), QStringLiteral("ja"),
                                QStringLiteral("zh_CN")};
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every verdict word shows whole with its dot, also when the list is long
// enough for a scroll bar, and so does the column's header.
void TestTranslations::verdictsFitTheResultColumn()
{
    QFETCH(QString, language);
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language));
        QCoreApplication::installTranslator(&translator);
    }
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<FileListView *>(QStringLiteral("ListView1"));
    QVERIFY(view);
    FileList &list = window.fileList();
    list.append(letterPaths(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    const QList<RowVerdict::Kind> kinds{RowVerdict::Kind::Cleaned, RowVerdict::Kind::NotChecked,
                                        RowVerdict::Kind::Leftovers, RowVerdict::Kind::Failed};
    for (int row = 0; row < kinds.size(); ++row)
        list.setVerdict(row + 1, {kinds.at(row), QString()});
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    for (int row = 0; row < kinds.size(); ++row) {
        const QModelIndex result = list.index(row, FileList::ResultColumn);
        QVERIFY2(!view->isCutShort(result), qPrintable(language + QStringLiteral(": ") + result.data().toString()));
    }
    const QHeaderView *header = view->header();
    QVERIFY2(header->sectionSize(FileList::ResultColumn) >= header->sectionSizeHint(FileList::ResultColumn),
             qPrintable(list.headerData(FileList::ResultColumn, Qt::Horizontal).toString()));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
