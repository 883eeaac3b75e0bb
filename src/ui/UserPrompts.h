// The questions the program asks: file names, saving unsaved work, failures.
// Tests replace them through Overrides() so nothing waits for a person.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };
// Saving over a file that was read only in part.
enum class PartialSaveAnswer { SaveAnyway, SaveAs, Cancel };

struct PromptOverrides {
  std::function<SaveAnswer(const QString& name)> askToSave;
  std::function<PartialSaveAnswer(const QString& question)> askToSavePartial;
  std::function<QString()> openPath;
  std::function<QString(const QString& current)> savePath;
  std::function<QString(const QString& suggested)> exportPath;
  std::function<void(const QString& message)> showError;
  std::function<int(QDialog& dialog)> runDialog;
};
PromptOverrides& Overrides();

// "Save changes to …?" with Save, Discard and Cancel.
SaveAnswer AskToSaveChanges(QWidget* parent, const QString& name);
// The question itself, in the program's language.
QString SaveChangesQuestion(const QString& name);
// "Salvesta siiski" / "Salvesta nimega…" / "Loobu": the project came from a
// file read only in part (`where` says where reading stopped), and saving it
// there replaces what the file held beyond that point with the defaults.
PartialSaveAnswer AskToSavePartial(QWidget* parent, const QString& name, const QString& where);
QString SavePartialQuestion(const QString& name, const QString& where);
// The open and save dialogs; an empty result is Cancel. The save dialogs
// ask before replacing a file. `folder` and the suggested paths say where
// the dialog starts.
QString AskOpenPath(QWidget* parent, const QString& folder = QString());
QString AskSavePath(QWidget* parent, const QString& current);
// Export of the report: `filter` names the file type, `suffix` its extension.
QString AskExportPath(QWidget* parent, const QString& suggested, const QString& filter,
                      const QString& suffix);
void ShowFileError(QWidget* parent, const QString& message);
// Runs an input dialog modally and returns its result code.
int RunModal(QDialog& dialog);

// The file dialogs' filters.
QString ProjectFileFilters();
