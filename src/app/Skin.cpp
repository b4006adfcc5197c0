#include "Skin.h"

#include "core/AppError.h"
#include "core/Logging.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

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

void ApplySkin(QWidget &window, const QString &programFolder)
{
    const QString path = skinFilePath(programFolder);
    if (!QFileInfo(path).isFile()) {
        qCDebug(lcApp) << "No skin at" << path << "- the window keeps its plain look";
        return;
    }
    const QColor buttonFace = window.palette().color(QPalette::Button);
    paintBackground(window, buttonFace);
    const QList<QWidget *> children = window.findChildren<QWidget *>();
    for (QWidget *child : children) {
        if (followsBackground(child))
            paintBackground(*child, buttonFace);
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Cannot read the skin file %1: %2").arg(path, file.errorString()));
    window.setStyleSheet(QString::fromUtf8(file.readAll()));
}
