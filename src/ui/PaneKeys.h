// The keys that move about the main window: F6 and Shift+F6 take the focus
// from the report to the input panel and back; Ctrl+Tab and Ctrl+Shift+Tab
// go to the next and the previous project tab wherever the focus is.
#pragma once

class QMainWindow;
class QMdiArea;
class QWidget;

void InstallPaneKeys(QMainWindow& window, QMdiArea& area, QWidget& panel);
