#pragma once
// The windows the main menu opens. Each of these shows its window; a part of the program that
// is not there yet says so in the message window and returns false.

namespace shell {

void showSyllabusWindow();
void showStudyHub();
bool showChapterTest();
void showModeChoice();
void showShareWindow();
void showContactWindow();

} // namespace shell
