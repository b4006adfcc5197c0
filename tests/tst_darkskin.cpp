/*
 * Checks the dark style sheet and the dark palette against a contrast floor of 4.5:1, and checks
 * which sheet the main window picks. rules() parses the sheet into selector, text colour and
 * background colours, and each text and background pair becomes one data row for
 * darkSheetTextIsReadable, scored by contrast(). The window tests set the application palette and
 * compare the window's sheet with the file on disk. cleanup puts back the palette saved in
 * initTestCase, so a test that switches to dark leaves the light palette for the tests after it.
 */
#include "app/ColorScheme.h"
#include "app/Form1.h"
#include "app/Skin.h"
#include "testsupport/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// The skin on a dark desktop: the dark sheet replaces the light one, and every
// text in it stands out from its background by at least 4.5:1.
class TestDarkSkin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void darkSheetTextIsReadable_data();
    void darkSheetTextIsReadable();
    void darkPaletteTakesTheDarkSheet();
    void lightPaletteKeepsTheSkinAsItIs();
    void withoutSkinNoSheetAtAll();
    void darkPaletteIsDark();

private:
    // One parsed rule: the selector text before the brace, at most one text colour, and every
    // background colour it names, in order.
    struct Rule
    {
        QString selector;
        QString text;
        QStringList backgrounds;
    };
    [[nodiscard]] static QList<Rule> rules(const QString &sheet);
    [[nodiscard]] static double contrast(const QColor &a, const QColor &b);
    [[nodiscard]] static QString readFile(const QString &path);

    QTemporaryDir m_configuration;
    QPalette m_original;
};

void TestDarkSkin::initTestCase()
{
    // Points the per-user configuration location at the empty temporary folder for the whole run,
    // so anything the windows read or write there starts empty and stays out of the user's own
    // folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
    m_original = QApplication::palette();
}

void TestDarkSkin::cleanup()
{
    // The restore matters because lightPaletteKeepsTheSkinAsItIs runs after a test that set the
    // dark palette, and it checks that the palette is not dark.
    QApplication::setPalette(m_original);
}

QString TestDarkSkin::readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty string, which the isEmpty check and the sheet
    // comparisons then report as a failure.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Each rule with the colours it names; a state (":hover") or part ("::chunk")
// without a text colour of its own shows the text of the rule it belongs to.
QList<TestDarkSkin::Rule> TestDarkSkin::rules(const QString &sheet)
{
    QString text = sheet;
    // Comments are removed first, matching non-greedily and across lines, so braces or colours
    // inside a comment never form a rule.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    static const QRegularExpression block(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    // Only six-digit hex colours are collected; a colour written any other way is not seen, so a
    // rule that uses one gets no text or background from it.
    static const QRegularExpression colour(QStringLiteral("#[0-9a-fA-F]{6}"));
    // A declaration starts at the start of the block or after a semicolon; group 2 is its name and
    // group 3 its value up to the next semicolon.
    static const QRegularExpression property(QStringLiteral("(^|;)\\s*([a-z-]+)\\s*:([^;]*)"));
    QList<Rule> found;
    for (auto match = block.globalMatch(text); match.hasNext();) {
        const auto one = match.next();
        Rule rule{one.captured(1).trimmed(), {}, {}};
        for (auto each = property.globalMatch(one.captured(2)); each.hasNext();) {
            const auto declaration = each.next();
            const QString name = declaration.captured(2);
            QStringList colours;
            for (auto c = colour.globalMatch(declaration.captured(3)); c.hasNext();)
                colours.append(c.next().captured());
            // The text keeps only the first hex in color, while every hex in the three background
            // properties is kept, so one rule can give several pairs.
            if (name == QStringLiteral("color") && !colours.isEmpty())
                rule.text = colours.first();
            else if (name == QStringLiteral("background-color") || name == QStringLiteral("background")
                     || name == QStringLiteral("alternate-background-color"))
                rule.backgrounds += colours;
        }
        found.append(rule);
    }
    for (Rule &rule : found) {
        if (!rule.text.isEmpty())
            continue;
        // The owner is the selector cut at its first colon, so "QPushButton:hover" gives
        // "QPushButton" and "QProgressBar::chunk" gives "QProgressBar". If several rules share the
        // owner's selector, the text of the last one is taken.
        const QString owner = rule.selector.section(u':', 0, 0);
        for (const Rule &other : std::as_const(found)) {
            if (other.selector == owner)
                rule.text = other.text;
        }
    }
    return found;
}

double TestDarkSkin::contrast(const QColor &a, const QColor &b)
{
    const auto luminance = [](const QColor &colour) {
        const auto linear = [](double channel) {
            // Turns an sRGB channel into linear light: values at or under 0.03928 are divided by
            // 12.92, and the rest follow the 2.4 power curve.
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05, so the result runs from 1 to 21;
    // white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void TestDarkSkin::darkSheetTextIsReadable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("background");
    const QString sheet = readFile(darkSkinFilePath(QStringLiteral(KELVANE_PROGRAM_FOLDER)));
    // An empty read means the dark sheet file is missing, and that fails here instead of producing
    // no rows.
    QVERIFY(!sheet.isEmpty());
    int pairs = 0;
    for (const Rule &rule : rules(sheet)) {
        for (const QString &background : rule.backgrounds) {
            // A rule with a background but no text colour, its own or inherited, cannot be scored,
            // so it fails the whole data set.
            QVERIFY2(!rule.text.isEmpty(), qPrintable(rule.selector + QStringLiteral(" has a background, no text")));
            QTest::addRow("%s on %s", qPrintable(rule.selector), qPrintable(background)) << rule.text << background;
            ++pairs;
        }
    }
    // The list's selected rows.
    QTest::newRow("selection") << QStringLiteral("#ffffff") << QStringLiteral("#2f6fae");
    // This floor on parsed pairs leaves out the hand-added selection row, so a sheet that the
    // parser mostly misses cannot pass on a handful of rows.
    QVERIFY(pairs >= 15);
}

void TestDarkSkin::darkSheetTextIsReadable()
{
    QFETCH(QString, text);
    QFETCH(QString, background);
    const double ratio = contrast(QColor(text), QColor(background));
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text, background).arg(ratio)));
}

void TestDarkSkin::darkPaletteTakesTheDarkSheet()
{
    QApplication::setPalette(ColorScheme::darkPalette());
    QVERIFY(ColorScheme::isDark());
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    QCOMPARE(window.styleSheet(), readFile(darkSkinFilePath(QStringLiteral(KELVANE_PROGRAM_FOLDER))));
    // lightness runs from 0 to 255, so a value under 128 puts the window background in the darker
    // half.
    QVERIFY(window.palette().color(QPalette::Window).lightness() < 128);
}

void TestDarkSkin::lightPaletteKeepsTheSkinAsItIs()
{
    QVERIFY(!ColorScheme::isDark());
    Form1 window(std::make_unique<ScriptedPrompts>(), QStringLiteral(KELVANE_PROGRAM_FOLDER));
    QCOMPARE(window.styleSheet(), readFile(skinFilePath(QStringLiteral(KELVANE_PROGRAM_FOLDER))));
}

void TestDarkSkin::withoutSkinNoSheetAtAll()
{
    QApplication::setPalette(ColorScheme::darkPalette());
    QTemporaryDir programFolder;
    // Only the dark sheet is copied into the new program folder, so the window finds a dark sheet
    // but no light skin, and it must still set no sheet.
    QVERIFY(QDir(programFolder.path()).mkdir(QStringLiteral("x")));
    QVERIFY(
        QFile::copy(darkSkinFilePath(QStringLiteral(KELVANE_PROGRAM_FOLDER)), darkSkinFilePath(programFolder.path())));
    Form1 window(std::make_unique<ScriptedPrompts>(), programFolder.path());
    QCOMPARE(window.styleSheet(), QString());
}

void TestDarkSkin::darkPaletteIsDark()
{
    const QPalette dark = ColorScheme::darkPalette();
    QVERIFY(dark.color(QPalette::Window).lightness() < 128);
    // Each of the three text and background role pairs must meet the same 4.5:1 floor as the
    // sheet.
    QVERIFY(contrast(dark.color(QPalette::WindowText), dark.color(QPalette::Window)) >= 4.5);
    QVERIFY(contrast(dark.color(QPalette::Text), dark.color(QPalette::Base)) >= 4.5);
    QVERIFY(contrast(dark.color(QPalette::ButtonText), dark.color(QPalette::Button)) >= 4.5);
}

QTEST_MAIN(TestDarkSkin)
#include "tst_darkskin.moc"
