/*
 * Checks the packaged file-manager integration files, read from the source tree. group turns one
 * [group] of a desktop-entry-style file into a key map. The XML action file is parsed after
 * wrapping it in an <actions> root. The tests run desktop-file-validate with a per-row list of
 * tolerated errors and require each action to run Command. Each action also needs the English name
 * and a separate translation for every entry in Languages. Further tests pin the menu, action and
 * XML keys the file managers read.
 */
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The exact Exec line every action must carry; %F passes the selected files.
const QString Command = QStringLiteral("kelvane --clean --notify %F");
// Adding a language here requires its translations in every packaged action file the tests read.
const QStringList Languages{QStringLiteral("de"),    QStringLiteral("fr"),   QStringLiteral("es"), QStringLiteral("it"),
                            QStringLiteral("pt_BR"), QStringLiteral("nl"),   QStringLiteral("pl"), QStringLiteral("ru"),
                            QStringLiteral("ja"),    QStringLiteral("zh_CN")};

// Paths point into the source tree, not at installed copies.
QString sourcePath(const QString &relative)
{
    return QStringLiteral(KELVANE_SOURCE_DIR "/") + relative;
}

// The keys of one [group] of a desktop-entry-like file.
QMap<QString, QString> group(const QString &path, const QString &name)
{
    // An unreadable file gives an empty map, so the failure shows later as a wrong or missing
    // value.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QMap<QString, QString> keys;
    bool inside = false;
    // A header switches collection on only for an exact name match. Keys split at the first '=',
    // so values may contain '='. A repeated key keeps its last value, and nothing is trimmed.
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.startsWith(u'['))
            inside = line == u'[' + name + u']';
        else if (inside && line.contains(u'='))
            keys.insert(line.section(u'=', 0, 0), line.section(u'=', 1));
    }
    return keys;
}

} // namespace

// The "Remove metadata" actions the package gives file managers: each runs
// the installed program on the selection and is named in every language.
class TestFileActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void desktopFilesValidate_data();
    void desktopFilesValidate();
    void actionsRunTheCleaning_data();
    void actionsRunTheCleaning();
    void dolphinServiceMenu();
    void nemoAction();
    void thunarAction();
};

void TestFileActions::desktopFilesValidate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("allowed");
    // The application entry must validate with no errors at all.
    QTest::newRow("desktop entry") << sourcePath(QStringLiteral("packaging/app.kelvane.Kelvane.desktop"))
                                   << QStringList();
    // KDE's own entry type, which the validator knows only by its name.
    QTest::newRow("Dolphin service menu")
        << sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.desktop"))
        << QStringList{QStringLiteral("key \"MimeType\" is present in group \"Desktop Entry\", but the type is "
                                      "\"Service\" while this key is only valid for type \"Application\""),
                       QStringLiteral("key \"Actions\" is present in group \"Desktop Entry\", but the type is "
                                      "\"Service\" while this key is only valid for type \"Application\"")};
}

void TestFileActions::desktopFilesValidate()
{
    QFETCH(QString, path);
    QFETCH(QStringList, allowed);
    // Merged channels, so output on either stream is checked.
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral("desktop-file-validate"), {path});
    QVERIFY2(validator.waitForFinished(), "desktop-file-validate did not run");
    const QStringList lines = QString::fromUtf8(validator.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        // Takes the text after ": error: ". A line without that marker gives an empty string,
        // which no allowed list contains, so any warning or other output line fails too.
        const QString message = line.section(QStringLiteral(": error: "), 1);
        QVERIFY2(allowed.contains(message), qPrintable(line));
    }
}

void TestFileActions::actionsRunTheCleaning_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("groupName");
    QTest::newRow("desktop entry") << sourcePath(QStringLiteral("packaging/app.kelvane.Kelvane.desktop"))
                                   << QStringLiteral("Desktop Action remove-metadata");
    QTest::newRow("Dolphin") << sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.desktop"))
                             << QStringLiteral("Desktop Action remove-metadata");
    QTest::newRow("Nemo") << sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.nemo_action"))
                          << QStringLiteral("Nemo Action");
}

void TestFileActions::actionsRunTheCleaning()
{
    QFETCH(QString, path);
    QFETCH(QString, groupName);
    // groupName picks the action group each file format uses.
    const QMap<QString, QString> keys = group(path, groupName);
    QCOMPARE(keys.value(QStringLiteral("Exec")), Command);
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Remove metadata"));
    for (const QString &language : Languages) {
        const QString name = keys.value(QStringLiteral("Name[%1]").arg(language));
        // Each translation must exist and differ from the English name, catching untranslated
        // copies.
        QVERIFY2(!name.isEmpty() && name != keys.value(QStringLiteral("Name")), qPrintable(language));
    }
}

void TestFileActions::dolphinServiceMenu()
{
    const QString path = sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.desktop"));
    const QMap<QString, QString> entry = group(path, QStringLiteral("Desktop Entry"));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Service"));
    QCOMPARE(entry.value(QStringLiteral("X-KDE-ServiceTypes")), QStringLiteral("KonqPopupMenu/Plugin"));
    // Compared as an exact string, so MIME order and the trailing semicolon matter.
    QCOMPARE(entry.value(QStringLiteral("MimeType")),
             QStringLiteral("image/jpeg;image/png;image/webp;image/gif;image/tiff;image/heic;image/heif;image/avif;inode/directory;"));
    // The application entry must list the same action id, so its remove-metadata action group,
    // checked above, is reachable.
    QCOMPARE(entry.value(QStringLiteral("Actions")), QStringLiteral("remove-metadata;"));
    const QString application = sourcePath(QStringLiteral("packaging/app.kelvane.Kelvane.desktop"));
    QCOMPARE(group(application, QStringLiteral("Desktop Entry")).value(QStringLiteral("Actions")),
             QStringLiteral("remove-metadata;"));
}

void TestFileActions::nemoAction()
{
    const QString path = sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.nemo_action"));
    const QMap<QString, QString> action = group(path, QStringLiteral("Nemo Action"));
    QCOMPARE(action.value(QStringLiteral("Active")), QStringLiteral("true"));
    QCOMPARE(action.value(QStringLiteral("Selection")), QStringLiteral("notnone"));
    QCOMPARE(action.value(QStringLiteral("Mimetypes")),
             QStringLiteral("image/jpeg;image/png;image/webp;image/gif;image/tiff;image/heic;image/heif;image/avif;inode/directory;"));
    QCOMPARE(action.value(QStringLiteral("Quote")), QStringLiteral("double"));
    QCOMPARE(action.value(QStringLiteral("Icon-Name")), QStringLiteral("kelvane"));
    QVERIFY(!action.value(QStringLiteral("Comment")).isEmpty());
    // Comments need only exist per language, unlike names, which must also differ from the English
    // one.
    for (const QString &language : Languages)
        QVERIFY2(action.contains(QStringLiteral("Comment[%1]").arg(language)), qPrintable(language));
}

// The action as a user adds it inside <actions> of ~/.config/Thunar/uca.xml.
void TestFileActions::thunarAction()
{
    QFile file(sourcePath(QStringLiteral("packaging/filemanagers/kelvane-remove-metadata.thunar.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file holds only what goes inside <actions>, with no single root, so it is wrapped to
    // parse as one document.
    QXmlStreamReader xml(QByteArray("<actions>") + file.readAll() + QByteArray("</actions>"));
    QMap<QString, QString> texts;
    while (!xml.atEnd()) {
        // Only the elements inside each action are recorded; the wrapper and action elements are
        // skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() == u"actions" || xml.name() == u"action")
            continue;
        const QString lang = xml.attributes().value(QStringLiteral("xml:lang")).toString();
        // Mirrors desktop-entry naming, so an element name with xml:lang="de" is stored as
        // name[de].
        const QString key = xml.name().toString() + (lang.isEmpty() ? QString() : u'[' + lang + u']');
        // Empty elements such as the file-type markers give empty text, so only their presence is
        // checked below.
        texts.insert(key, xml.readElementText());
    }
    // Checked after the loop, since a parse error also ends it through atEnd.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(texts.value(QStringLiteral("command")), Command);
    QCOMPARE(texts.value(QStringLiteral("name")), QStringLiteral("Remove metadata"));
    QCOMPARE(texts.value(QStringLiteral("patterns")), QStringLiteral("*"));
    QVERIFY(texts.contains(QStringLiteral("directories")));
    QVERIFY(texts.contains(QStringLiteral("image-files")));
    QVERIFY(!texts.value(QStringLiteral("unique-id")).isEmpty());
    for (const QString &language : Languages) {
        QVERIFY2(!texts.value(QStringLiteral("name[%1]").arg(language)).isEmpty(), qPrintable(language));
        QVERIFY2(!texts.value(QStringLiteral("description[%1]").arg(language)).isEmpty(), qPrintable(language));
    }
}

QTEST_GUILESS_MAIN(TestFileActions)
#include "tst_fileactions.moc"
