// The texts of Qt's own dialogs, buttons and menus that the program shows:
// the file, print, page set-up and preview dialogs, message box buttons, the
// context menus of boxes and scroll bars. Debian ships no Estonian
// translation of Qt, so the program's translation carries these; listing
// them here keeps them in it when the texts are gathered again.
#pragma once

#include <span>

struct QtText {
  const char* context;  // Qt's class, as its translations name it
  const char* source;
};

std::span<const QtText> QtTexts();
