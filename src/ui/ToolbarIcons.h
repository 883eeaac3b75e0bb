// The images of the toolbar buttons.
#pragma once

#include <QIcon>

// The desktop theme's icon where it has one, else the program's own.
QIcon ToolbarIcon(int commandId);

// Registers the program's icons; the library is static, so this is explicit.
void InitResources();
