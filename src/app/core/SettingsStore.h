#pragma once

#include <QString>

#include <memory>

class QSettings;

// The three values Kelvane remembers between starts, per user, as text:
// organisation "Halvick", application "Kelvane", INI format in the user's
// configuration folder. Every read goes to the store, since another running
// copy may have written it since; the last write wins.
class SettingsStore
{
public:
    SettingsStore();
    // A store in the given INI file, for tests.
    explicit SettingsStore(const QString &iniFile);
    ~SettingsStore();

    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    [[nodiscard]] QString extension() const;
    void setExtension(const QString &value);
    [[nodiscard]] QString lastFolder() const;
    void setLastFolder(const QString &value);
    [[nodiscard]] QString snapshot() const;
    void setSnapshot(const QString &value);

    [[nodiscard]] QString fileName() const;

private:
    [[nodiscard]] QString read(const QString &key, const QString &defaultValue) const;
    // Throws AppError when the store cannot be written.
    void write(const QString &key, const QString &value);

    std::unique_ptr<QSettings> m_settings;
};
