/*
 * Keeps three text settings in a QSettings INI store. Every getter and setter goes through read
 * and write. read syncs first, so a value another process wrote is seen; write syncs after setting
 * the value and throws AppError when the status reports a failure. A missing extension reads as
 * "jpg", and the other two settings read as empty.
 */
#include "SettingsStore.h"

#include "AppError.h"

#include <QSettings>

namespace {

const QString ExtensionKey = QStringLiteral("Extension");
const QString LastFolderKey = QStringLiteral("LastFolder");
const QString SnapshotKey = QStringLiteral("Snapshot");

const QString DefaultExtension = QStringLiteral("jpg");

} // namespace

SettingsStore::SettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Halvick"),
                                             QStringLiteral("Kelvane")))
{
}

SettingsStore::SettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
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
    return m_settings->fileName();
}

QString SettingsStore::read(const QString &key, const QString &defaultValue) const
{
    // Syncing before each value re-reads the file, so every read costs a file access.
    m_settings->sync();
    return m_settings->value(key, defaultValue).toString();
}

void SettingsStore::write(const QString &key, const QString &value)
{
    m_settings->setValue(key, value);
    m_settings->sync();
    // The status is checked only after sync, since a write failure shows up when the file is
    // actually written.
    if (m_settings->status() != QSettings::NoError)
        throw AppError(QStringLiteral("Cannot save the setting \"%1\" in %2").arg(key, m_settings->fileName()));
}
