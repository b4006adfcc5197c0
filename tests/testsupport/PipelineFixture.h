#pragma once

// What the tests of the work done ahead share: folders of their own in a
// temporary folder that also serves as $TEMP, the hidden copies a folder
// holds, and the plain exiftool the program is held against.

#include "testsupport/TestSupport.h"

#include <QDir>
#include <QString>
#include <QStringList>

class PipelineFixture
{
protected:
    // A new folder at each call, so that a folder and its twin never meet.
    QString folder(const QString &name) const
    {
        const QString path = m_temp.filePath(name + QString::number(++m_folders));
        QDir().mkpath(path);
        return path;
    }

    static QStringList hiddenCopies(const QString &place)
    {
        return QDir(place).entryList({QStringLiteral(".kelvane-*")},
                                     QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    TemporaryTemp m_temp;
    QString m_exiftool; // set by the test's initTestCase()
    mutable int m_folders = 0;
};
