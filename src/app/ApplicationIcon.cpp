/*
 * Collects the compiled-in PNG for each listed size into one icon, each file registered at its own
 * size.
 */
#include "ApplicationIcon.h"

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/kelvane.png").arg(size), QSize(size, size));
    return icon;
}
