#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The photos the program takes, as the file dialog groups them, each with the
// endings its files carry (without the dot, in lower case).
struct PhotoKind
{
    QString name; // as the dialog's filter shows it: "JPG", "HEIC/AVIF"
    QStringList extensions; // "jpg", "jpeg"
};

[[nodiscard]] const QList<PhotoKind> &PhotoKinds();

// Every kind's endings, in order: what a folder is walked for when no
// pattern is given.
[[nodiscard]] QStringList PhotoExtensions();
