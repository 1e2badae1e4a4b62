#pragma once

#include "Startup.h"

class QApplication;

namespace dl {

// Loads Qt's Korean texts for its standard buttons and dialogs (예, 아니요,
// 취소, ...); false when the translation file is not installed.
bool LoadKoreanTranslations(QApplication& app);

// Sets up the application object as the program runs it: its name, the
// Korean texts, and no quitting when a box or the sign-in window closes before
// the main window is shown; and the memory allocator's settings.
void PrepareApplication(QApplication& app);

// Installs the shell, registers every module in the build and runs Main.
StartResult StartProgram();

} // namespace dl
