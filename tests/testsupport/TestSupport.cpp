#include "TestSupport.h"

#include "run/ToolFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

void ScriptedPrompts::showMessage(const QString &text, const QString &details)
{
    asked.append({QStringLiteral("message"), text, details});
    // Lets a test act at the moment a message box would show.
    if (onMessage)
        onMessage();
}

void ScriptedPrompts::showError(const QString &text)
{
    asked.append({QStringLiteral("error"), text, {}});
}

bool ScriptedPrompts::askYesNo(const QString &question)
{
    asked.append({QStringLiteral("yesno"), question, {}});
    // Answers are taken in order; once the queue runs out, every further question is answered no.
    return !yesNoAnswers.isEmpty() && yesNoAnswers.takeFirst();
}

QString ScriptedPrompts::askText(const QString &prompt, const QString &defaultText)
{
    asked.append({QStringLiteral("text"), prompt, {}});
    lastDefaultText = defaultText;
    // With no queued answer, the caller gets an empty string.
    return textAnswers.isEmpty() ? QString() : textAnswers.takeFirst();
}

QStringList ScriptedPrompts::chooseFiles(const QString &title, const QStringList &filters)
{
    asked.append({QStringLiteral("files"), title, {}});
    lastFilters = filters;
    return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
}

QString ScriptedPrompts::chooseFolder(const QString &title, const QString &startFolder)
{
    asked.append({QStringLiteral("folder"), title, {}});
    lastStartFolder = startFolder;
    return folderAnswers.isEmpty() ? QString() : folderAnswers.takeFirst();
}

QStringList ScriptedPrompts::texts(const QString &kind) const
{
    // Texts come back in the order they were asked, so the last one is the latest prompt of that
    // kind.
    QStringList result;
    for (const Asked &question : asked) {
        if (question.kind == kind)
            result.append(question.text);
    }
    return result;
}

void RecordingBar::setExactValue(double value)
{
    m_value = value;
    values.append(value);
}

void RecordingBar::setText(const QString &text)
{
    m_text = text;
    texts.append(text);
}

EnvironmentValue::EnvironmentValue(const char *name, const QByteArray &value)
    : m_name(name)
    , m_old(qgetenv(name))
    , m_wasSet(qEnvironmentVariableIsSet(name))
{
    // An empty value unsets the variable, so this cannot set a variable to the empty string.
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

EnvironmentValue::~EnvironmentValue()
{
    // A variable that was unset before is removed again rather than left set to empty.
    if (m_wasSet)
        qputenv(m_name, m_old);
    else
        qunsetenv(m_name);
}

TemporaryTemp::TemporaryTemp() = default;

TemporaryTemp::~TemporaryTemp()
{
    ToolFolder::setStandIn({});
}

QString TemporaryTemp::toolFolder() const
{
    return ToolFolder::path();
}

void TemporaryTemp::installStandInTool(const QString &script) const
{
    ToolFolder::setStandIn(script.toUtf8());
}

QString corpusPath(const QString &name)
{
    return QStringLiteral(KELVANE_CORPUS "/") + name;
}

QStringList corpusNames()
{
    return QDir(QStringLiteral(KELVANE_CORPUS))
        .entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files, QDir::Name);
}

QStringList copyCorpus(const QStringList &names, const QString &folder)
{
    QStringList copies;
    for (const QString &name : names) {
        const QString copy = folder + QLatin1Char('/') + name;
        // QFile::copy does not overwrite an existing file, yet the path is still returned.
        QFile::copy(corpusPath(name), copy);
        // Sets mode 0644, so the owner can write the copy even when the corpus file is read-only.
        QFile::setPermissions(
            copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        copies.append(copy);
    }
    return copies;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty array, just as an empty file does.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList &keptExifTags()
{
    // EXIF tags that remainingMetadata accepts after cleaning.
    static const QStringList tags{QStringLiteral("Orientation"),     QStringLiteral("ColorSpace"),
                                  QStringLiteral("Gamma"),           QStringLiteral("InteropIndex"),
                                  QStringLiteral("InteropVersion"),  QStringLiteral("ExifVersion"),
                                  QStringLiteral("FlashpixVersion"), QStringLiteral("ComponentsConfiguration"),
                                  QStringLiteral("XResolution"),     QStringLiteral("YResolution"),
                                  QStringLiteral("ResolutionUnit"),  QStringLiteral("YCbCrPositioning")};
    return tags;
}

QStringList letterPaths(const QString &letters)
{
    QStringList result;
    // For example, "ab" gives /pics/a.jpg and /pics/b.jpg.
    for (const QChar letter : letters)
        result.append(QStringLiteral("/pics/") + letter + QStringLiteral(".jpg"));
    return result;
}
