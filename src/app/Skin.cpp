/*
 * Finds the optional skin style sheet under the program folder and applies it to a window.
 * ApplySkin first checks that the light sheet exists; only then does it paint the window and its
 * option buttons, check boxes, group boxes and labels with the palette's button colour. It then
 * picks the dark or light sheet through sheetPath, going by ColorScheme::isDark, and sets that
 * sheet's text on the window. Without the light sheet nothing is touched, even when a dark sheet
 * is present.
 */
#include "Skin.h"

#include "ColorScheme.h"
#include "core/AppError.h"
#include "core/Logging.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Setting the Window role alone changes nothing on screen until autoFillBackground is on, because
// the widget would otherwise let its parent's background show through.
void paintBackground(QWidget &widget, const QColor &colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Option buttons, check boxes, frames and labels sit on the window's
// background and follow it; other controls keep their own.
bool followsBackground(const QWidget *widget)
{
    return qobject_cast<const QRadioButton *>(widget) || qobject_cast<const QCheckBox *>(widget)
        || qobject_cast<const QGroupBox *>(widget) || qobject_cast<const QLabel *>(widget);
}

} // namespace

QString skinFilePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("x/o.cjs"));
}

QString darkSkinFilePath(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("x/o-dark.cjs"));
}

// On a dark desktop the dark sheet, where it is shipped beside the skin.
QString sheetPath(const QString &programFolder, bool dark)
{
    // The dark sheet is taken only when it exists as a regular file; otherwise a dark desktop
    // falls back to the light sheet rather than getting no sheet.
    const QString darkSheet = darkSkinFilePath(programFolder);
    if (dark && QFileInfo(darkSheet).isFile())
        return darkSheet;
    return skinFilePath(programFolder);
}

void ApplySkin(QWidget &window, const QString &programFolder)
{
    const QString path = skinFilePath(programFolder);
    if (!QFileInfo(path).isFile()) {
        qCDebug(lcApp) << "No skin at" << path << "- the window keeps its plain look";
        return;
    }
    // The colour is read from the window's palette before any change, so the window and every
    // following child get the same colour.
    const QColor buttonFace = window.palette().color(QPalette::Button);
    paintBackground(window, buttonFace);
    // findChildren searches recursively, so controls nested inside group boxes are painted too;
    // only widgets that exist at this moment are covered, and ones added later keep their own
    // background.
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (followsBackground(child))
            paintBackground(*child, buttonFace);
    }
    QFile file(sheetPath(programFolder, ColorScheme::isDark()));
    // A sheet that exists but cannot be opened raises AppError instead of quietly keeping the
    // plain look; the background colours set above stay in place.
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QCoreApplication::translate("Skin", "Cannot read the skin file %1: %2")
                           .arg(file.fileName(), file.errorString()));
    window.setStyleSheet(QString::fromUtf8(file.readAll()));
}
