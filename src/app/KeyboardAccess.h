#pragma once

class QWidget;

// Tab order, Enter on the buttons, and the names and descriptions that screen
// readers announce, for the controls of the main window (found by objectName).
namespace KeyboardAccess {

void setUp(QWidget *window);

} // namespace KeyboardAccess
