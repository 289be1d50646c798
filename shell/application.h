#pragma once
// Set-up of the application object, shared by the program and its tests.

#include <QApplication>

namespace shell {

// Style, fonts, window icon and the rule that hiding the last window does not end the run.
void setupApplication(QApplication& app);

// Loads every content bank (at program start), so that every damaged file is reported at once.
void loadAllContent();
// Shows the problems met while loading content, in one message; nothing when there are none.
void reportContentProblems();

} // namespace shell
