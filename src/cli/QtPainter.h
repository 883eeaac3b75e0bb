// PNG pages and Qt's PDF engine are painted by velmor-report-qt, the exporter
// built with Qt Gui, installed beside velmor-report: the exporter itself links
// no Qt, and starts in a fraction of the time.
#pragma once

// Runs velmor-report-qt from this program's own folder (never from PATH, the
// working folder or the environment) in place of this process, with the same
// arguments. Returns only when it could not be started: the exit status, the
// reason given.
int HandOverToQtPainter(char* argv[]);
