// The questions the program asks: file names, saving unsaved work, failures.
// Tests replace them through Overrides() so nothing waits for a person.
#pragma once

#include <QString>
#include <functional>

class QDialog;
class QWidget;

enum class SaveAnswer { Save, Discard, Cancel };

struct PromptOverrides {
  std::function<SaveAnswer(const QString& name)> askToSave;
  std::function<QString()> openPath;
  std::function<QString(const QString& current)> savePath;
  std::function<QString(const QString& suggested)> pdfPath;
  std::function<void(const QString& message)> showError;
  std::function<int(QDialog& dialog)> runDialog;
};
PromptOverrides& Overrides();

// "Save changes to …?" with Save, Discard and Cancel.
SaveAnswer AskToSaveChanges(QWidget* parent, const QString& name);
// The open and save dialogs; an empty result is Cancel. The save dialog
// asks before replacing a file.
QString AskOpenPath(QWidget* parent);
QString AskSavePath(QWidget* parent, const QString& current);
QString AskPdfPath(QWidget* parent, const QString& suggested);
void ShowFileError(QWidget* parent, const QString& message);
// Runs an input dialog modally and returns its result code.
int RunModal(QDialog& dialog);

// The file dialogs' filters.
QString ProjectFileFilters();
