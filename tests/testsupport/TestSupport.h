#pragma once

#include "core/Prompts.h"
#include "core/ProgressDisplay.h"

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

// A temporary folder that also serves as $TEMP, so that the run's tool folder
// lies inside it and goes with it.
class TemporaryTemp
{
public:
    TemporaryTemp();
    ~TemporaryTemp();

    [[nodiscard]] QString path() const { return m_dir.path(); }
    [[nodiscard]] QString filePath(const QString &name) const { return m_dir.filePath(name); }
    [[nodiscard]] QString toolFolder() const;
    // Puts a shell script at the tool path, as a file already there is used unchanged.
    void installStandInTool(const QString &script) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_oldTemp;
    bool m_hadTemp = false;
};

[[nodiscard]] QString corpusPath(const QString &name);
[[nodiscard]] QStringList corpusNames();
// Copies corpus files into folder; returns the copies' paths in the given order.
QStringList copyCorpus(const QStringList &names, const QString &folder);
[[nodiscard]] QByteArray readAll(const QString &path);

// The EXIF fields a clean copy keeps: what decides how the picture looks, and
// the fields ExifTool writes to hold it.
[[nodiscard]] const QStringList &keptExifTags();

// "/pics/a.jpg", "/pics/b.jpg", … one path for each letter, in order.
[[nodiscard]] QStringList letterPaths(const QString &letters);
