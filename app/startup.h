#pragma once

namespace app {
// Sets up the application, loads the content, shows the main menu and runs until "退出".
int run(int argc, char** argv);
} // namespace app
