#pragma once

// What the tests of hostile runs share: a run over a list of the test's own,
// made anew for each test function with a $TEMP, a pictures folder and a
// folder outside it of its own; the photos it lists; and a stand-in for
// ExifTool that notes how it was called.

#include "app/RemovalRun.h"
#include "core/WindowPointer.h"
#include "filelist/FileList.h"
#include "testsupport/TestSupport.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include <sys/mount.h>

class HostileRunFixture
{
protected:
    // a, b and c of every row.
    static inline const QStringList Names{QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("c.jpg")};
    static inline const QStringList CorpusFor{QStringLiteral("Apple.jpg"), QStringLiteral("Nikon.jpg"),
                                              QStringLiteral("PhotoMechanic.jpg")};

    // For the test's init() and cleanup().
    void makeRun()
    {
        m_temp = std::make_unique<TemporaryTemp>();
        m_pictures = std::make_unique<QTemporaryDir>();
        m_outside = std::make_unique<QTemporaryDir>();
        m_log = m_temp->filePath(QStringLiteral("calls"));
        m_modes = m_temp->filePath(QStringLiteral("modes"));
        m_list.clear();
        m_bar = RecordingBar();
        m_prompts = ScriptedPrompts();
        m_run = std::make_unique<RemovalRun>(m_list, m_bar, m_pointer, m_prompts);
        m_run->setProgramFolder(QStringLiteral(KELVANE_PROGRAM_FOLDER));
    }

    void dropRun()
    {
        m_run.reset();
        if (!m_mountPoint.isEmpty())
            ::umount2(QFile::encodeName(m_mountPoint).constData(), MNT_DETACH);
        m_mountPoint.clear();
        m_temp.reset();
    }

    // A stand-in for ExifTool that writes the copy the way ExifTool does: a new
    // file at the output name it is given, with the mode the umask allows.
    void installStandIn(const QString &hook) const
    {
        // The copy's name and the source are the command's last two arguments.
        m_temp->installStandInTool(QStringLiteral("#!/bin/sh\n"
                                                  "for a; do out=$src; src=$a; done\n"
                                                  "printf '%s %s\\n' \"$(umask)\" \"$src\" >> '%1'\n"
                                                  "%3\n"
                                                  "exiftool -q -q -all= -o \"$out\" \"$src\" || exit 1\n"
                                                  "stat -c %a \"$out\" >> '%2'\n")
                                       .arg(m_log, m_modes, hook));
    }

    [[nodiscard]] QString picture(const QString &name) const { return m_pictures->filePath(name); }
    [[nodiscard]] QString outside(const QString &name) const { return m_outside->filePath(name); }

    std::unique_ptr<TemporaryTemp> m_temp;
    std::unique_ptr<QTemporaryDir> m_pictures;
    std::unique_ptr<QTemporaryDir> m_outside; // where planted links point
    QString m_mountPoint;
    FileList m_list;
    RecordingBar m_bar;
    WindowPointer m_pointer;
    ScriptedPrompts m_prompts;
    std::unique_ptr<RemovalRun> m_run;
    QString m_log; // the stand-in's umask and source, one line a file
    QString m_modes; // the mode of each copy as the stand-in wrote it
};
