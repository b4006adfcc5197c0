#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class FileList;
class Prompts;

// "Add JPG/PNG File(s)": the files chosen in the open dialog go to the end of
// the list, in the dialog's order, already listed or not.
class FileDialogIntake
{
    Q_DECLARE_TR_FUNCTIONS(FileDialogIntake)

public:
    FileDialogIntake(Prompts &prompts, FileList &list);

    void PushButton1_Click();

    [[nodiscard]] static QString dialogTitle();
    // Each photo kind (PhotoKinds), then all files. File names on Linux keep their case, so every
    // letter of an extension matches either case (PHOTO.JPG, a.Jpeg).
    [[nodiscard]] static QStringList nameFilters();
    // "jpg" gives "*.[jJ][pP][gG]".
    [[nodiscard]] static QString anyCasePattern(const QString &extension);

private:
    Prompts &m_prompts;
    FileList &m_list;
};
