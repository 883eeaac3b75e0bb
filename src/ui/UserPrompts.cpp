/*
 * Shows every question, file dialog and error of the program. Each function first checks the
 * shared overrides; when one is set, its answer is returned and nothing is shown. Otherwise a Qt
 * dialog runs modally, and the button pressed becomes the answer. An empty path means the user
 * cancelled.
 */
#include "ui/UserPrompts.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

// One instance for the whole program; any field set in it replaces the matching dialog.
PromptOverrides& Overrides() {
  static PromptOverrides overrides;
  return overrides;
}

QString ProjectFileFilters() {
  // The project filter, then an all-files filter, separated by ";;" as QFileDialog expects.
  return QStringLiteral("VIRIZOZEREDIZE failid (*.vlm);;Kõik failid (*.*)");
}

QString SaveChangesQuestion(const QString& name) {
  return QCoreApplication::translate("UserPrompts", "Save changes to \"%1\"?").arg(name);
}

SaveAnswer AskToSaveChanges(QWidget* parent, const QString& name) {
  // The override receives only the project's name, not the full question.
  if (Overrides().askToSave) return Overrides().askToSave(name);
  QMessageBox box(QMessageBox::Question, QStringLiteral("VELMOR"), SaveChangesQuestion(name),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
  box.setDefaultButton(QMessageBox::Save);
  // The buttons in the program's language, whatever translations Qt has.
  box.button(QMessageBox::Save)->setText(QCoreApplication::translate("UserPrompts", "&Save"));
  box.button(QMessageBox::Discard)
      ->setText(QCoreApplication::translate("UserPrompts", "&Don't Save"));
  box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("UserPrompts", "Cancel"));
  const int button = box.exec();
  if (button == QMessageBox::Save) return SaveAnswer::Save;
  if (button == QMessageBox::Discard) return SaveAnswer::Discard;
  // Any other result, including Escape or closing the box, is Cancel.
  return SaveAnswer::Cancel;
}

QString SavePartialQuestion(const QString& name, const QString& where) {
  return QCoreApplication::translate("UserPrompts",
                                     "The file of \"%1\" was read only in part (%2). Saving it "
                                     "there writes the defaults in place of what was not read.")
      .arg(name, where);
}

PartialSaveAnswer AskToSavePartial(QWidget* parent, const QString& name, const QString& where) {
  // The question is built first so an override receives the same text the box would show.
  const QString question = SavePartialQuestion(name, where);
  if (Overrides().askToSavePartial) return Overrides().askToSavePartial(question);
  QMessageBox box(QMessageBox::Warning, QStringLiteral("VELMOR"), question, QMessageBox::NoButton,
                  parent);
  QPushButton* anyway = box.addButton(QCoreApplication::translate("UserPrompts", "Save Anyway"),
                                      QMessageBox::AcceptRole);
  QPushButton* saveAs = box.addButton(QCoreApplication::translate("UserPrompts", "Save As…"),
                                      QMessageBox::ActionRole);
  QPushButton* cancel =
      box.addButton(QCoreApplication::translate("UserPrompts", "Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(saveAs);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == anyway) return PartialSaveAnswer::SaveAnyway;
  if (box.clickedButton() == saveAs) return PartialSaveAnswer::SaveAs;
  // Closing the box without a button also gives Cancel.
  return PartialSaveAnswer::Cancel;
}

QString AskOpenPath(QWidget* parent, const QString& folder) {
  if (Overrides().openPath) return Overrides().openPath();
  QFileDialog dialog(parent, QCoreApplication::translate("UserPrompts", "Open"), folder,
                     ProjectFileFilters());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // Only an existing file can be chosen.
  dialog.setFileMode(QFileDialog::ExistingFile);
  // A typed name without a suffix gets ".vlm".
  dialog.setDefaultSuffix(QStringLiteral("vlm"));
  // value(0) gives an empty string when nothing is selected, the same as cancelling.
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString AskSavePath(QWidget* parent, const QString& current) {
  if (Overrides().savePath) return Overrides().savePath(current);
  QFileDialog dialog(parent, QCoreApplication::translate("UserPrompts", "Save As"), current,
                     ProjectFileFilters());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A new file may be created; replacing an existing one is confirmed.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("vlm"));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString AskExportPath(QWidget* parent, const QString& suggested, const QString& filter,
                      const QString& suffix) {
  if (Overrides().exportPath) return Overrides().exportPath(suggested);
  QFileDialog dialog(parent, QCoreApplication::translate("UserPrompts", "Export"), suggested,
                     filter + QStringLiteral(";;Kõik failid (*.*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ShowFileError(QWidget* parent, const QString& message) {
  // The override's void result is returned directly; the box is not shown.
  if (Overrides().showError) return Overrides().showError(message);
  // A line in the program's language; the file's name and the reason below it.
  QMessageBox box(
      QMessageBox::Warning, QStringLiteral("VELMOR"),
      QCoreApplication::translate("UserPrompts", "The file could not be read or written."),
      QMessageBox::Ok, parent);
  // The caller's message appears as the box's informative text, below the fixed line.
  box.setInformativeText(message);
  box.exec();
}

int RunModal(QDialog& dialog) {
  // An override returns a result code without running the dialog.
  if (Overrides().runDialog) return Overrides().runDialog(dialog);
  return dialog.exec();
}
