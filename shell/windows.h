#pragma once
// The windows the main menu opens that are not part of the program yet. Each says so in the
// message window and returns false.

namespace shell {

bool showChapterTest();

} // namespace shell
