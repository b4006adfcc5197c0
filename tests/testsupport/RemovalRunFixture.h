#pragma once

// What the tests of a removal run share: a run over a list of the test's own,
// made anew for each test function with a $TEMP and a pictures folder of its
// own, where the bar, the pointer and the prompts record what the window
// would show; a stand-in for ExifTool; and what a copy still holds.

#include "app/RemovalRun.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class RemovalRunFixture
{
protected:
    // For the test's init() and cleanup().
    void makeRun()
    {
        m_temp = std::make_unique<TemporaryTemp>();
        m_pictures = std::make_unique<QTemporaryDir>();
        m_list.clear();
        m_bar = RecordingBar();
        m_prompts = ScriptedPrompts();
        m_pointer.setShape(WindowPointer::Default);
        m_run = std::make_unique<RemovalRun>(m_list, m_bar, m_pointer, m_prompts);
    }

    void dropRun()
    {
        m_run.reset();
        m_temp.reset();
    }

    void runToEnd()
    {
        QSignalSpy finished(m_run.get(), &RemovalRun::runFinished);
        m_run->PushButton2_Click();
        QVERIFY(finished.count() == 1 || finished.wait(120000));
        QVERIFY(!m_run->RunInProgress());
    }

    // The last message box's text; empty when none showed.
    [[nodiscard]] QString message() const
    {
        const QStringList messages = m_prompts.texts(QStringLiteral("message"));
        return messages.isEmpty() ? QString() : messages.constLast();
    }

    // Cleans the source into the output with the plain ExifTool, after a pause,
    // and notes each call.
    static QString standInTool(const QString &log, double seconds = 0)
    {
        return QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '%1'\nsleep %2\nfor a; do out=$src; src=$a; done\n"
                              "exiftool -q -q -all= -o \"$out\" \"$src\"\n")
            .arg(log)
            .arg(seconds);
    }

    static QStringList lines(const QString &path)
    {
        return QString::fromUtf8(readAll(path)).split(u'\n', Qt::SkipEmptyParts);
    }

    // Tags that must not survive cleaning, read back with exiftool -j -G.
    static QStringList remainingMetadata(const QString &path)
    {
        QProcess exiftool;
        exiftool.start(QStringLiteral("exiftool"), {QStringLiteral("-j"), QStringLiteral("-G"), path});
        exiftool.waitForFinished(30000);
        const QJsonObject tags = QJsonDocument::fromJson(exiftool.readAllStandardOutput()).array().at(0).toObject();
        static const QStringList forbiddenGroups{QStringLiteral("EXIF"),       QStringLiteral("XMP"),
                                                 QStringLiteral("IPTC"),       QStringLiteral("Photoshop"),
                                                 QStringLiteral("MakerNotes"), QStringLiteral("ICC_Profile")};
        static const QStringList pngText{QStringLiteral("Title"),         QStringLiteral("Author"),
                                         QStringLiteral("Description"),   QStringLiteral("Copyright"),
                                         QStringLiteral("Software"),      QStringLiteral("Source"),
                                         QStringLiteral("CreationTime"),  QStringLiteral("ModifyDate"),
                                         QStringLiteral("TextualData"),   QStringLiteral("InternationalText"),
                                         QStringLiteral("CompressedText")};
        QStringList found;
        for (auto tag = tags.begin(); tag != tags.end(); ++tag) {
            const QString group = tag.key().section(u':', 0, 0);
            const QString name = tag.key().section(u':', 1);
            if (group == QStringLiteral("ICC_Profile")
                || (group == QStringLiteral("EXIF") && keptExifTags().contains(name)))
                continue;
            const QString value = tag.value().toVariant().toString();
            const bool emptyChunk = value.startsWith(QStringLiteral("(Binary data 0 bytes"));
            if (forbiddenGroups.contains(group) || name.contains(QStringLiteral("GPS"))
                || name == QStringLiteral("Comment")
                || (group == QStringLiteral("PNG") && pngText.contains(name) && !emptyChunk))
                found.append(tag.key());
        }
        return found;
    }

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    FileList m_list;
    RecordingBar m_bar;
    WindowPointer m_pointer;
    ScriptedPrompts m_prompts;
    std::unique_ptr<RemovalRun> m_run;
};
