/*
 * Tests where the settings store keeps its INI file, what it reads when nothing was written, and
 * that values come back unchanged after being written. Each test starts with the file removed. Two
 * stores on the same file see each other's writes at once. Writes to a place that cannot be
 * written throw AppError, while reads fall back to the defaults.
 */
#include "core/AppError.h"
#include "core/Scramble.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The store under test lives in a temporary XDG configuration folder, set
// before the first QSettings is made, so no real settings are read or touched.
class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void location();
    void defaults();
    void roundTrip_data();
    void roundTrip();
    void everyReadGoesToTheStore();
    void unwritableStoreThrows();

private:
    QTemporaryDir m_configuration;
};

void TestSettingsStore::initTestCase()
{
    QVERIFY(m_configuration.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configuration.path()));
}

void TestSettingsStore::init()
{
    // A default store is built only for its file name; removing the file gives each test an empty
    // store.
    QFile::remove(SettingsStore().fileName());
}

void TestSettingsStore::location()
{
    SettingsStore store;
    QCOMPARE(store.fileName(), m_configuration.filePath(QStringLiteral("Halvick/Kelvane.ini")));
    store.setExtension(QStringLiteral("png"));
    // Read back with a plain QSettings in INI format, so the key name and the format are part of
    // what is checked.
    QSettings ini(store.fileName(), QSettings::IniFormat);
    QCOMPARE(ini.value(QStringLiteral("Extension")).toString(), QStringLiteral("png"));
}

void TestSettingsStore::defaults()
{
    const SettingsStore store;
    QCOMPARE(store.extension(), QStringLiteral("jpg"));
    QCOMPARE(store.lastFolder(), QString());
    QCOMPARE(store.snapshot(), QString());
    // A getter must not save defaults, or the next reader would find a file.
    QVERIFY2(!QFile::exists(store.fileName()), "reading must not create the store");
}

void TestSettingsStore::roundTrip_data()
{
    QTest::addColumn<QString>("value");
    QString everyCode;
    // All codes from 1 to 255, the range that scrambled text uses; code 0 is left out.
    for (char16_t code = 1; code <= 255; ++code)
        everyCode.append(QChar(code));
    QTest::newRow("empty") << QString();
    QTest::newRow("bar and percent") << QStringLiteral("/a/b.jpg|/a/50%done.jpg|%1%d");
    QTest::newRow("quotes") << QStringLiteral("\"quoted\" and 'single'");
    QTest::newRow("leading and trailing blanks") << QStringLiteral("   jpg  ");
    QTest::newRow("case kept") << QStringLiteral("JpG");
    QTest::newRow("non-ASCII letters") << QStringLiteral("/home/zoë/Bilder/Ärger/日本");
    // Text that looks like INI sections, comments and lists must be stored escaped and come back
    // unchanged.
    QTest::newRow("INI syntax") << QStringLiteral("[General]\nkey=value; comment # more, list");
    // QSettings gives a leading @ a special meaning in INI values, so such text must come back
    // unchanged too.
    QTest::newRow("at sign first") << QStringLiteral("@Variant(x) @ByteArray(y)");
    QTest::newRow("backslashes") << QStringLiteral("C:\\Users\\x41\\");
    QTest::newRow("every code 1 to 255") << everyCode;
    QTest::newRow("scrambled sample list")
        << ScrambleText(QStringLiteral("/opt/kelvane/Samples/Harbour at dusk.jpg|/opt/kelvane/Samples/Zoë.png"),
                        QStringLiteral("tormelid"));
}

void TestSettingsStore::roundTrip()
{
    QFETCH(QString, value);
    {
        // The inner block ends the writing store before a new one reads, so the values come from
        // the file.
        SettingsStore store;
        store.setExtension(value);
        store.setLastFolder(value);
        store.setSnapshot(value);
    }
    const SettingsStore reopened;
    QCOMPARE(reopened.extension(), value);
    QCOMPARE(reopened.lastFolder(), value);
    QCOMPARE(reopened.snapshot(), value);
}

void TestSettingsStore::everyReadGoesToTheStore()
{
    SettingsStore first;
    // Neither store keeps a cached copy. Each read reaches the file, so a write through one store
    // is seen by the other.
    SettingsStore second;
    QCOMPARE(second.lastFolder(), QString());
    first.setLastFolder(QStringLiteral("/home/ann/Pictures"));
    QCOMPARE(second.lastFolder(), QStringLiteral("/home/ann/Pictures"));
    second.setLastFolder(QStringLiteral("/media/card"));
    QCOMPARE(first.lastFolder(), QStringLiteral("/media/card"));
}

void TestSettingsStore::unwritableStoreThrows()
{
    QTemporaryDir dir;
    const QString iniFile = dir.filePath(QStringLiteral("Halvick/Kelvane.ini"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Halvick")));
    {
        SettingsStore store(iniFile);
        store.setExtension(QStringLiteral("png"));
    }
    // A folder where the file should be: nothing can be written there, not even by root.
    QVERIFY(QFile::remove(iniFile));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Halvick/Kelvane.ini")));
    SettingsStore store(iniFile);
    // Both setters throw instead of failing silently.
    QVERIFY_THROWS_EXCEPTION(AppError, store.setExtension(QStringLiteral("tif")));
    QVERIFY_THROWS_EXCEPTION(AppError, store.setSnapshot(QStringLiteral("x")));
    // After the failed writes, reads fall back to the defaults: the png written earlier went with
    // the removed file, and tif was never kept.
    QCOMPARE(store.extension(), QStringLiteral("jpg"));
    QCOMPARE(store.snapshot(), QString());
    QCOMPARE(SettingsStore(iniFile).extension(), QStringLiteral("jpg"));

    // Once the store can be written again, writing works again.
    QVERIFY(QDir(iniFile).removeRecursively());
    // The same store object writes again once the folder is gone, so a failure leaves no lasting
    // state.
    store.setLastFolder(QStringLiteral("/media/card"));
    QCOMPARE(SettingsStore(iniFile).lastFolder(), QStringLiteral("/media/card"));
    // Only the new key was written, so extension still reads its default.
    QCOMPARE(SettingsStore(iniFile).extension(), QStringLiteral("jpg"));
}

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
