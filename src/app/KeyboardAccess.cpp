#include "KeyboardAccess.h"

#include <QPushButton>
#include <QWidget>

namespace {

struct Control
{
    const char *objectName;
    const char *accessibleName; // nullptr: keep the one the window gave
    const char *description;
};

// In tab order: the list, then the buttons row by row as they stand.
const Control Controls[] = {
    {"ListView1", "JPG/PNG File(s)",
     "The files to clean, one full path a row. Delete or a double-click removes the selected row; drag a row, "
     "or press Ctrl+Up or Ctrl+Down, to move it."},
    {"PushButton1", nullptr, "Choose JPEG or PNG files to add to the list."},
    {"PushButton3", nullptr, "Add every file with a chosen extension in a folder and all folders below it."},
    {"PushButton4", nullptr, "Remove every file from the list."},
    {"PushButton5", nullptr, "Add the sample images that come with the program."},
    {"PushButton2", nullptr, "Write a cleaned copy named removed_ and the file name beside each listed file."},
    {"ProgressBar1", "Progress", "Shows which file is being cleaned and how far the run has come."},
};

} // namespace

void KeyboardAccess::setUp(QWidget *window)
{
    QWidget *previous = nullptr;
    for (const Control &control : Controls) {
        auto *widget = window->findChild<QWidget *>(QLatin1String(control.objectName));
        if (!widget)
            continue;
        if (control.accessibleName)
            widget->setAccessibleName(QLatin1String(control.accessibleName));
        widget->setAccessibleDescription(QLatin1String(control.description));
        if (auto *button = qobject_cast<QPushButton *>(widget))
            button->setAutoDefault(true); // Enter clicks the focused button, as Space does
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}
