#pragma once

#include "core/ProgressDisplay.h"
#include "core/Prompts.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

// Answers every question from a queue and records what was asked.
class ScriptedPrompts : public Prompts
{
public:
    struct Asked
    {
        QString kind; // "message", "error", "yesno", "text", "files", "folder"
        QString text;
        QString details;
    };

    void showMessage(const QString &text, const QString &details) override;
    void showError(const QString &text) override;
    bool askYesNo(const QString &question) override;
    QString askText(const QString &prompt, const QString &defaultText) override;
    QStringList chooseFiles(const QString &title, const QStringList &filters) override;
    QString chooseFolder(const QString &title, const QString &startFolder) override;

    [[nodiscard]] QStringList texts(const QString &kind) const;

    QList<Asked> asked;
    QList<bool> yesNoAnswers;
    QStringList textAnswers;
    QList<QStringList> fileAnswers;
    QStringList folderAnswers;
    QStringList lastFilters;
    QString lastDefaultText;
    QString lastStartFolder;
    std::function<void()> onMessage; // runs inside the box, as a user would act while it shows
};

// A progress bar that remembers every value and caption it was given.
class RecordingBar : public ProgressDisplay
{
public:
    double exactValue() const override { return m_value; }
    void setExactValue(double value) override;
    QString text() const override { return m_text; }
    void setText(const QString &text) override;

    QList<double> values;
    QStringList texts;

private:
    double m_value = 0;
    QString m_text = IdleProgressCaption;
};

// An environment variable set, or unset with an empty value, until this goes.
class EnvironmentValue
{
public:
    EnvironmentValue(const char *name, const QByteArray &value);
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;
    ~EnvironmentValue();

private:
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet = false;
};

// A temporary folder that also serves as $TEMP, so that the run's tool folder
// lies inside it and goes with it; its "cache" folder serves as
// $XDG_CACHE_HOME, where a tool folder goes when $TEMP cannot hold one.
class TemporaryTemp
{
public:
    TemporaryTemp();
    ~TemporaryTemp();

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }
    [[nodiscard]] QString toolFolder() const;
    // Makes every run write this shell script as its tool, until this goes.
    void installStandInTool(const QString &script) const;

private:
    QTemporaryDir m_dir;
    EnvironmentValue m_temp{"TEMP", QFile::encodeName(m_dir.path())};
    EnvironmentValue m_cache{"XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("cache")))};
};

[[nodiscard]] QString corpusPath(const QString &name);
[[nodiscard]] QStringList corpusNames();
// Copies corpus files into folder; returns the copies' paths in the given order.
QStringList copyCorpus(const QStringList &names, const QString &folder);
[[nodiscard]] QByteArray readAll(const QString &path);

// A shell line for a stand-in that waits until file exists. It gives up after
// a minute, so that a stand-in whose test failed before making the file does
// not outlive it.
[[nodiscard]] inline QString ShellWaitFor(const QString &file)
{
    return QStringLiteral("for i in $(seq 1200); do [ -e '%1' ] && break; sleep 0.05; done").arg(file);
}

// The EXIF fields a clean copy keeps: what decides how the picture looks, and
// the fields ExifTool writes to hold it.
[[nodiscard]] const QStringList &keptExifTags();

// "/pics/a.jpg", "/pics/b.jpg", … one path for each letter, in order.
[[nodiscard]] QStringList letterPaths(const QString &letters);
