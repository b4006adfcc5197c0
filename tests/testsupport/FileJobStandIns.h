#pragma once

// The stand-ins of tst_filejob: the tool and the ExifTool a run starts, each
// with a hook that makes one file's way go wrong, the files through which the
// test and the stand-ins signal each other, and what a folder holds. The run's
// files are a.jpg, more/b.png and c.jpg.

#include "copy/CleanCopy.h"
#include "copy/HiddenFile.h"
#include "core/FileHelpers.h"
#include "engine/launcher/EngineProtocol.h"
#include "testsupport/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdio>
#include <functional>
#include <memory>

namespace FileJobStandIns {

// The files through which the test and the tool signal each other.
struct Signals
{
    explicit Signals(const QString &folder)
        : aMayGo(folder + QStringLiteral("/a-may-go"))
        , bMayGo(folder + QStringLiteral("/b-may-go"))
        , bTool(folder + QStringLiteral("/b-tool"))
        , bWriting(folder + QStringLiteral("/b-writing"))
        , bCopyName(folder + QStringLiteral("/b-copy-name"))
    {
    }
    QString aMayGo; // a's tool waits until this exists
    QString bMayGo; // ExifTool, halfway through b's copy, waits until this exists
    QString bTool; // b's tool writes its process id here
    QString bWriting; // ExifTool writes its process id here once b's copy is half written
    QString bCopyName; // b's tool writes the hidden name it was asked for here
};

// The tool the run starts: the program's own launcher, started under the
// tool's name so that it finds the run's engine, after hook has run with $src
// and $out, the source and the copy's hidden name.
inline QString toolScript(const QString &hook)
{
    return QStringLiteral("#!/bin/bash\nfor a; do out=$src; src=$a; done\n%1\nexec -a \"$0\" '%2' \"$@\"\n")
        .arg(hook, QStringLiteral(KELVANE_PROGRAM_FOLDER "/") + QLatin1String(EngineProtocol::LauncherName));
}

// a waits at its turn for the test; b's tool says which hidden copy it writes.
inline QString aWaitsAndBNamesItsCopy(const Signals &files)
{
    return QStringLiteral("case $src in */a.jpg) %1;; */b.png) printf '%s' \"$out\" > '%2';; esac")
        .arg(ShellWaitFor(files.aMayGo), files.bCopyName);
}

// ExifTool as the run keeps it open: each command run by the real one, except
// a write of b's copy, which hook makes go wrong with $src and $out set. A
// command shared by several small files meets the same fault in b's part (its
// copy's name read out of the -o pattern), and the real one cleans the rest.
inline QString exifToolScript(const QString &exiftool, const QString &hook)
{
    return QStringLiteral("#!/bin/bash\n"
                          "[ \"$1\" = -stay_open ] || exec '%1' \"$@\"\n"
                          "errors_file=\"${0%/*}/errors.$$\"\n"
                          "args=()\n"
                          "while IFS= read -r line; do\n"
                          "    case $line in\n"
                          "    -stay_open) exit 0 ;;\n"
                          "    -echo4) IFS= read -r marker ;;\n"
                          "    -execute*)\n"
                          "        src=${args[-1]} out= pattern= output= errors= status=0 rest=()\n"
                          "        for ((i = 0; i < ${#args[@]} - 1; i++)); do\n"
                          "            [ \"${args[i]}\" = -out ] && out=${args[i + 1]}\n"
                          "            [ \"${args[i]}\" = -o ] && pattern=${args[i + 1]}\n"
                          "        done\n"
                          "        if [ -n \"$pattern\" ]; then\n"
                          "            for a in \"${args[@]}\"; do\n"
                          "                if [[ $a == */b.png ]]; then src=$a; else rest+=(\"$a\"); fi\n"
                          "            done\n"
                          "            name=${src##*/} out=${pattern//%d/${src%/*}/}\n"
                          "            out=${out//%f/${name%.*}} out=${out//%e/${name##*.}}\n"
                          "        fi\n"
                          "        if [ -n \"$out\" ] && [[ $src == */b.png ]]; then\n"
                          "            %2\n"
                          "        else\n"
                          "            rest=(\"${args[@]}\")\n"
                          "        fi\n"
                          "        if ((${#rest[@]})) && [[ ${rest[-1]} == /* ]]; then\n"
                          "            more=$('%1' \"${rest[@]}\" 2>\"$errors_file\"); more_status=$?\n"
                          "            output=${output:+$output$'\\n'}$more\n"
                          "            errors=${errors:+$errors$'\\n'}$(cat \"$errors_file\")\n"
                          "            ((more_status > status)) && status=$more_status\n"
                          "        fi\n"
                          "        [ -n \"$output\" ] && printf '%s\\n' \"$output\"\n"
                          "        printf '{ready%s}\\n' \"${line#-execute}\"\n"
                          "        [ -n \"$errors\" ] && printf '%s\\n' \"$errors\" >&2\n"
                          "        printf '%s\\n' \"${marker/'${status}'/$status}\" >&2\n"
                          "        args=() ;;\n"
                          "    *) args+=(\"$line\") ;;\n"
                          "    esac\n"
                          "done\n")
        .arg(exiftool, hook);
}

// Puts a link to target, or a copy of it, at path in one step, as another
// program would.
inline bool replaceWith(const QString &path, const QString &target, bool asLink)
{
    const QString staging = QFileInfo(path).path() + QStringLiteral("/swap.tmp");
    const bool made = asLink ? QFile::link(target, staging) : QFile::copy(target, staging);
    return made && ::rename(QFile::encodeName(staging).constData(), QFile::encodeName(path).constData()) == 0;
}

// The run's own hidden copy of b, the name its tool was asked to write: the
// run looks at it, not followed, once the copy is checked and before it is
// named. act runs once, on the disk worker that looks, before it looks.
inline FileStatus onLookAtBsCopy(const QString &nameFile, std::function<void()> act)
{
    auto done = std::make_shared<std::atomic_bool>(false);
    return [nameFile, act = std::move(act), done](const QByteArray &path, Links links) {
        if (links == Links::DoNotFollow && !*done) {
            const QByteArray name = readAll(nameFile);
            if (!name.isEmpty() && path.endsWith('/' + name) && !done->exchange(true))
                act();
        }
        return statPath(path, links);
    };
}

// Every entry below folder, hidden ones and links too, relative to it; a
// folder ends in '/'.
inline QStringList entriesBelow(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        entries.append(QDir(folder).relativeFilePath(entry.filePath())
                       + (entry.isDir() && !entry.isSymLink() ? QStringLiteral("/") : QString()));
    }
    entries.sort();
    return entries;
}

inline QStringList hiddenBelow(const QString &folder)
{
    QStringList hidden;
    for (const QString &entry : entriesBelow(folder)) {
        if (FileNamePart(entry).startsWith(QLatin1String(HiddenNamePrefix)))
            hidden.append(entry);
    }
    return hidden;
}

} // namespace FileJobStandIns
