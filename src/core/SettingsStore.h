#pragma once

#include <QString>
#include <memory>

class QSettings;

// The three values Kelvane remembers between starts, per user, as text:
// organisation "Halvick", application "Kelvane", INI format in the user's
// configuration folder. Every read goes to the store, since another running
// copy may have written it since; the last write wins. Each access opens the
// store afresh, so that one failed write does not mark later ones as failed.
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
    [[nodiscard]] std::unique_ptr<QSettings> open() const;
    [[nodiscard]] QString read(const QString &key, const QString &defaultValue) const;
    // Throws AppError when the store cannot be written; the stored value stays.
    void write(const QString &key, const QString &value);

    QString m_iniFile; // empty: the user's configuration folder
};
