/*
 * Checks the program's shipped translations from several sides. Each built .qm file must load,
 * both by path and by locale, and translate the main button. No .ts source may hold unfinished or
 * empty translations. Each plural message must carry the number of forms its language needs, and
 * the built translator must pick them by that language's rule. Translated captions and verdict
 * words must fit the widgets of a real Form1 window. The .ts checks read the source tree, while
 * the load and layout checks read built files under KELVANE_PROGRAM_FOLDER. numerusMessages parses
 * a .ts file into NumerusMessage records, pluralRule gives the expected form for each count, and
 * placeholders compares a form's %-markers with its source's.
 */
#include "app/FileListView.h"
#include "app/Form1.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

namespace {

// One message with plural forms, as a .ts file holds it.
struct NumerusMessage
{
    // context is copied from the last <name> element read, disambiguation from the message's
    // <comment>, and forms keeps the <numerusform> texts in file order, so forms.at(i) is plural
    // form i.
    QString context;
    QString source;
    QString disambiguation;
    QStringList forms;
};

// Walks the file once, looking only at start elements. The <TS> element's language attribute is
// written into language, and each <name> replaces the current context. Each message marked
// numerus="yes" becomes one NumerusMessage, and other messages are passed over. Reader errors are
// left in the reader for the caller to check.
QList<NumerusMessage> numerusMessages(QXmlStreamReader &ts, QString &language)
{
    QList<NumerusMessage> messages;
    QString context;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (ts.name() == QLatin1String("TS"))
            language = ts.attributes().value(QLatin1String("language")).toString();
        else if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        if (ts.name() != QLatin1String("message")
            || ts.attributes().value(QLatin1String("numerus")) != QLatin1String("yes"))
            continue;
        // A translation without numerusform children leaves forms empty, which the count check in
        // the test then reports.
        NumerusMessage message{context, {}, {}, {}};
        while (ts.readNextStartElement()) {
            if (ts.name() == QLatin1String("source"))
                message.source = ts.readElementText();
            else if (ts.name() == QLatin1String("comment"))
                message.disambiguation = ts.readElementText();
            else if (ts.name() == QLatin1String("translation")) {
                while (ts.readNextStartElement())
                    message.forms.append(ts.readElementText());
            } else
                ts.skipCurrentElement();
        }
        messages.append(message);
    }
    return messages;
}

// A language's plural rule: how many forms it has and which one a count takes.
struct PluralRule
{
    // forms is how many plural forms each message in the language must hold; formFor maps a count
    // to the index of the form that count takes.
    int forms;
    std::function<int(int)> formFor;
};

// True when the last digit is 2 to 4 outside the teens: 22 and 104 qualify, while 12 to 14 and 112
// do not.
bool endsInTwoToFour(int n)
{
    return n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20);
}

// Matches exact language codes only; any code not listed, such as an English one or an empty
// attribute, gets the two-form rule.
PluralRule pluralRule(const QString &language)
{
    // "1 file", "2 files": the singular only for one.
    const PluralRule oneOrMore{2, [](int n) { return n == 1 ? 0 : 1; }};
    if (language == QLatin1String("fr") || language == QLatin1String("pt_BR"))
        return {2, [](int n) { return n < 2 ? 0 : 1; }}; // "0 fichier", "1 fichier", "2 fichiers"
    if (language == QLatin1String("pl"))
        return {3, [](int n) { return n == 1 ? 0 : endsInTwoToFour(n) ? 1 : 2; }}; // plik, pliki, plików
    // Russian's first form takes 1, 21 and 101 but not 11; 22 takes the second form, and 11 and 25
    // take the third. Polish, above, sends 21 to its third form.
    if (language == QLatin1String("ru"))
        return {3, [](int n) { return n % 10 == 1 && n % 100 != 11 ? 0 : endsInTwoToFour(n) ? 1 : 2; }};
    if (language == QLatin1String("ja") || language == QLatin1String("zh_CN"))
        return {1, [](int) { return 0; }}; // no plural
    return oneOrMore;
}

// The placeholders a text holds, "%Ln" read as "%n".
QStringList placeholders(const QString &text)
{
    QStringList found;
    // Both %n and %Ln yield "n" and %L1 yields "1", so a localized marker counts as the same
    // placeholder; only a single digit 1 to 9 is read.
    static const QRegularExpression placeholder(QStringLiteral("%L?([n1-9])"));
    for (auto match = placeholder.globalMatch(text); match.hasNext();)
        found.append(match.next().captured(1));
    // Sorting makes the comparison ignore order, so a translation may move %1 and %n but must keep
    // each one as often as the source does; "%n of %1" gives ["1", "n"].
    found.sort();
    return found;
}

} // namespace

// Each shipped language loads and knows the window's main button.
class TestTranslations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachLanguageLoads_data();
    void eachLanguageLoads();
    void everyTranslationIsFinished_data();
    void everyTranslationIsFinished();
    void everyNumerusMessageHasItsForms_data();
    void everyNumerusMessageHasItsForms();
    void captionsFitTheirButtons_data();
    void captionsFitTheirButtons();
    void verdictsFitTheResultColumn_data();
    void verdictsFitTheResultColumn();
};

// Each row pairs a language code with the expected Form1 translation of "Start Removing";
// captionsFitTheirButtons reuses these rows as its language list.
void TestTranslations::eachLanguageLoads_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("startRemoving");
    QTest::newRow("German") << QStringLiteral("de") << QStringLiteral("Entfernen starten");
    QTest::newRow("French") << QStringLiteral("fr") << QStringLiteral("Lancer le nettoyage");
    QTest::newRow("Spanish") << QStringLiteral("es") << QStringLiteral("Quitar metadatos");
    QTest::newRow("Italian") << QStringLiteral("it") << QStringLiteral("Avvia la rimozione");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR") << QStringLiteral("Iniciar remoção");
    QTest::newRow("Dutch") << QStringLiteral("nl") << QStringLiteral("Metadata verwijderen");
    QTest::newRow("Polish") << QStringLiteral("pl") << QStringLiteral("Usuń metadane");
    QTest::newRow("Russian") << QStringLiteral("ru") << QStringLiteral("Удалить метаданные");
    QTest::newRow("Japanese") << QStringLiteral("ja") << QStringLiteral("メタデータを削除");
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
    // This overload builds file names from the locale's UI languages plus the "_" prefix and the
    // .qm suffix, so it passes only if a name that lookup tries exists, such as kelvane_pt_BR.qm
    // for QLocale("pt_BR").
    QVERIFY(byLocale.load(QLocale(language), QStringLiteral("kelvane"), QStringLiteral("_"),
                          QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations")));
    QCOMPARE(byLocale.translate("Form1", "Start Removing"), startRemoving);
}

void TestTranslations::everyTranslationIsFinished_data()
{
    QTest::addColumn<QString>("file");
    const QDir folder(QStringLiteral(KELVANE_SOURCE_DIR "/translations"));
    // Only names matching kelvane_*.ts become rows; adding or dropping a language file changes the
    // count checked next.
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
    // A plain byte search over the whole file. An empty numerusform inside a plural message is not
    // this exact text; the form check in everyNumerusMessageHasItsForms catches it instead.
    QVERIFY2(!text.contains("type=\"unfinished\""), qPrintable(file));
    QVERIFY2(!text.contains("<translation></translation>"), qPrintable(file));
}

void TestTranslations::everyNumerusMessageHasItsForms_data()
{
    // Same .ts files, with the same count check.
    everyTranslationIsFinished_data();
}

// Each count's message has as many forms as its language's plural rule needs,
// none empty, each with the source's placeholders, and the built translation
// picks them by that rule.
void TestTranslations::everyNumerusMessageHasItsForms()
{
    QFETCH(QString, file);
    QFile ts(file);
    QVERIFY(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&ts);
    QString language;
    const QList<NumerusMessage> messages = numerusMessages(reader, language);
    // A parse error would have ended numerusMessages early, so it is checked before the list is
    // trusted.
    QVERIFY2(!reader.hasError(), qPrintable(file + QStringLiteral(": ") + reader.errorString()));
    // Every .ts file, English's included, must hold at least one plural message.
    QVERIFY2(!messages.isEmpty(), qPrintable(file));
    const PluralRule rule = pluralRule(language);
    QTranslator translator;
    // Loads the built file named after the file's language attribute, not its file name, so the
    // two must agree; load without a suffix also tries the name with ".qm".
    QVERIFY(translator.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language));
    for (const NumerusMessage &message : messages) {
        const QString where = language + QStringLiteral(": ") + message.source;
        QVERIFY2(message.forms.size() == rule.forms,
                 qPrintable(where + QStringLiteral(": %1 forms, not %2").arg(message.forms.size()).arg(rule.forms)));
        for (const QString &form : message.forms) {
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(where));
            QVERIFY2(placeholders(form) == placeholders(message.source),
                     qPrintable(where + QStringLiteral(" -> ") + form));
        }
        // Counts 0 to 130 cover zero, one, 11 to 14, 21 to 24 and 111 to 114, where the rules that
        // look at n % 100 split.
        for (int n = 0; n <= 130; ++n) {
            const QString chosen = translator.translate(message.context.toUtf8(), message.source.toUtf8(),
                                                        message.disambiguation.toUtf8().constData(), n);
            // forms.size() matched rule.forms above, so formFor(n) indexes inside forms; a
            // mismatch here means the .qm's own plural choice differs from the rule.
            QVERIFY2(chosen == message.forms.at(rule.formFor(n)),
                     qPrintable(where + QStringLiteral(" for %1: ").arg(n) + chosen));
        }
    }
}

void TestTranslations::captionsFitTheirButtons_data()
{
    // The same ten languages; English has no row here.
    eachLanguageLoads_data();
}

// The buttons keep their designed size, so each caption must fit in one line.
void TestTranslations::captionsFitTheirButtons()
{
    QFETCH(QString, language);
    QTemporaryDir configuration;
    // Points the XDG config location at the temporary folder, removed when configuration goes out
    // of scope, so whatever the window reads or writes there starts empty.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language));
    // Installed only while Form1 is constructed; the checks below read the texts the buttons hold
    // once construction is done.
    QCoreApplication::installTranslator(&translator);
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    QCoreApplication::removeTranslator(&translator);
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    // Exactly five push buttons; adding one to the window changes this count.
    QCOMPARE(buttons.size(), 5);
    for (const QPushButton *button : buttons) {
        // The skin's border and padding take 5 pixels a side.
        const int room = button->width() - 10;
        // The caption's width in the button's own font, measured as one line.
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
    const QStringList languages{QStringLiteral("de"),   QStringLiteral("fr"),    QStringLiteral("es"),
                                QStringLiteral("it"),   QStringLiteral("pt_BR"), QStringLiteral("nl"),
                                QStringLiteral("pl"),   QStringLiteral("ru"),    QStringLiteral("ja"),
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
    // An empty language is the English row: no translator is loaded, so the source texts show.
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral(KELVANE_PROGRAM_FOLDER "/translations/kelvane_") + language));
        QCoreApplication::installTranslator(&translator);
    }
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    // Shown and exposed so that the view and its header get real sizes.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *view = window.findChild<FileListView *>(QStringLiteral("ListView1"));
    QVERIFY(view);
    FileList &list = window.fileList();
    // Twenty-six files give enough rows for the vertical scroll bar, which narrows the viewport
    // the column must share.
    list.append(letterPaths(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    const QList<RowVerdict::Kind> kinds{RowVerdict::Kind::Cleaned, RowVerdict::Kind::NotChecked,
                                        RowVerdict::Kind::Leftovers, RowVerdict::Kind::Failed};
    // Verdict positions start at 1, so the four kinds land on model rows 0 to 3, which are read
    // below.
    for (int row = 0; row < kinds.size(); ++row)
        list.setVerdict(row + 1, {kinds.at(row), QString()});
    // The scroll bar appears only after layout, so the test waits for it before measuring.
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    for (int row = 0; row < kinds.size(); ++row) {
        const QModelIndex result = list.index(row, FileList::ResultColumn);
        QVERIFY2(!view->isCutShort(result), qPrintable(language + QStringLiteral(": ") + result.data().toString()));
    }
    const QHeaderView *header = view->header();
    // The column is at least as wide as its header's size hint, so the translated header is not
    // cut either.
    QVERIFY2(header->sectionSize(FileList::ResultColumn) >= header->sectionSizeHint(FileList::ResultColumn),
             qPrintable(list.headerData(FileList::ResultColumn, Qt::Horizontal).toString()));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
