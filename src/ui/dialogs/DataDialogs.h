// The data commands' dialogs, for the report view to run.
#pragma once

#include <QString>
#include <memory>

#include "model/VelmorDoc.h"

class DataDialog;
class QWidget;

// Whether the command opens one of the input dialogs.
bool IsDataDialogCommand(int commandId);

// The name of the change a data command's dialog makes, as the Undo item
// shows it ("Betoon"); empty for any other command.
QString DataDialogName(int commandId);

// The dialog of a data command, filled from the project; nullptr for any
// other command.
std::unique_ptr<DataDialog> MakeDataDialog(int commandId, const CVELMORDoc& doc, QWidget* parent);

// After the dialog closed: on OK copies its members into the project and
// returns whether that changed the project; on Cancel leaves it alone.
bool FinishDataDialog(DataDialog& dialog, CVELMORDoc& doc);

// Runs the command's dialog modally. Returns true when OK changed the project
// (mark it modified). `refreshView`, when given, tells whether the view must
// be re-initialised and repainted: after every data dialog except a cancelled
// report selection.
bool RunDataDialog(int commandId, CVELMORDoc& doc, QWidget* parent, bool* refreshView = nullptr);
