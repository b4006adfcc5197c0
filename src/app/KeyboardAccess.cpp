/*
 * Gives the window's controls accessible names, descriptions and a tab order from one fixed table
 * keyed by object name. The strings are marked for translation under the KeyboardAccess context
 * and translated when setUp runs, so the window must already have its child widgets and their
 * object names by then.
 */
#include "KeyboardAccess.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>

namespace {

// One table row: the widget's object name and its untranslated accessible strings.
struct Control
{
    const char *objectName;
    const char *accessibleName; // nullptr: keep the one the window gave
    const char *description;
};

// In tab order: the list, then the buttons row by row as they stand.
const Control Controls[] = {
    {"ListView1", QT_TRANSLATE_NOOP("KeyboardAccess", "JPG/PNG File(s)"),
     QT_TRANSLATE_NOOP("KeyboardAccess",
                       "The files to clean, one full path a row. Delete or a double-click removes the selected row "
                       "from the list; drag a row, or press Ctrl+Up or Ctrl+Down, to move it.")},
    {"PushButton1", nullptr, QT_TRANSLATE_NOOP("KeyboardAccess", "Choose JPEG, PNG, WebP, GIF, TIFF, HEIC or AVIF files to add to the list.")},
    {"PushButton3", nullptr,
     QT_TRANSLATE_NOOP("KeyboardAccess",
                       "Add every file with a chosen extension in a folder and all folders below it.")},
    {"PushButton4", nullptr, QT_TRANSLATE_NOOP("KeyboardAccess", "Remove every file from the list.")},
    {"PushButton5", nullptr, QT_TRANSLATE_NOOP("KeyboardAccess", "Add the sample images that come with the program.")},
    {"PushButton2", nullptr,
     QT_TRANSLATE_NOOP("KeyboardAccess",
                       "Write a cleaned copy named removed_ and the file name beside each listed file.")},
    {"ProgressBar1", QT_TRANSLATE_NOOP("KeyboardAccess", "Progress"),
     QT_TRANSLATE_NOOP("KeyboardAccess", "Shows which file is being cleaned and how far the run has come.")},
};

} // namespace

void KeyboardAccess::setUp(QWidget *window)
{
    QWidget *previous = nullptr;
    for (const Control &control : Controls) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(control.objectName));
        // A control the window lacks is skipped without breaking the chain between the others.
        if (!widget)
            continue;
        if (control.accessibleName)
            widget->setAccessibleName(QCoreApplication::translate("KeyboardAccess", control.accessibleName));
        widget->setAccessibleDescription(QCoreApplication::translate("KeyboardAccess", control.description));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setAutoDefault(true); // Enter clicks the focused button, as Space does
        // Widgets that take no focus still get their descriptions but stay out of the tab chain.
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
