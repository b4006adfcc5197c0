#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// A folder a walk could not read, or a name it could not take, with the
// reason: said to the user, never left out in silence. The path is kept as
// the system gives it, since a name that is not valid UTF-8 has no faithful text.
struct SkippedPath
{
    QByteArray path;
    QString reason;
    bool isFolder = false; // a folder, or the name of a file
};

Q_DECLARE_METATYPE(SkippedPath)
