/*
 * Keeps three text settings in an INI file through QSettings, opening a new QSettings object for
 * every read and write instead of holding one. Getters pass a per-key default that applies only
 * when the key is absent, so a stored empty string stays empty. Each write is synced at once and
 * checked. On failure, the earlier value is put back in that same object and AppError is thrown,
 * naming the key and the file.
 */
#include "SettingsStore.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString ExtensionKey = QStringLiteral("Extension");
const QString LastFolderKey = QStringLiteral("LastFolder");
const QString SnapshotKey = QStringLiteral("Snapshot");

// Returned by extension() only while the store has no Extension key at all.
const QString DefaultExtension = QStringLiteral("jpg");

} // namespace

SettingsStore::SettingsStore() = default;

SettingsStore::SettingsStore(const QString &iniFile)
    : m_iniFile(iniFile)
{
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::extension() const
{
    return read(ExtensionKey, DefaultExtension);
}

void SettingsStore::setExtension(const QString &value)
{
    write(ExtensionKey, value);
}

QString SettingsStore::lastFolder() const
{
    return read(LastFolderKey, QString());
}

void SettingsStore::setLastFolder(const QString &value)
{
    write(LastFolderKey, value);
}

QString SettingsStore::snapshot() const
{
    return read(SnapshotKey, QString());
}

void SettingsStore::setSnapshot(const QString &value)
{
    write(SnapshotKey, value);
}

QString SettingsStore::fileName() const
{
    // Opens a QSettings only to learn its path: the given INI file, or the per-user one that
    // open() derives.
    return open()->fileName();
}

std::unique_ptr<QSettings> SettingsStore::open() const
{
    // An empty m_iniFile selects the per-user store; any other value is used as the INI path
    // directly.
    if (!m_iniFile.isEmpty())
        return std::make_unique<QSettings>(m_iniFile, QSettings::IniFormat);
    // QSettings builds the user-scope INI path from the organisation and application names given
    // here.
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Halvick"),
                                       QStringLiteral("Kelvane"));
}

QString SettingsStore::read(const QString &key, const QString &defaultValue) const
{
    return open()->value(key, defaultValue).toString();
}

void SettingsStore::write(const QString &key, const QString &value)
{
    const std::unique_ptr<QSettings> settings = open();
    // Read before setValue so a failed sync can be undone; an invalid QVariant means the key was
    // absent, so the undo removes it instead.
    const QVariant stored = settings->value(key);
    settings->setValue(key, value);
    // Forces the write now, so status() reports this change and not one flushed later.
    settings->sync();
    if (settings->status() == QSettings::NoError)
        return;
    // Qt keeps an unwritten change pending for the next write; take it back so
    // that reads go on showing what the store holds.
    if (stored.isValid())
        settings->setValue(key, stored);
    else
        settings->remove(key);
    throw AppError(QCoreApplication::translate("SettingsStore", "Cannot save the setting \"%1\" in %2")
                       .arg(key, settings->fileName()));
}
