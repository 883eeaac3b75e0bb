#include "ui/UserPrompts.h"

#include <QFileDialog>
#include <QMessageBox>

PromptOverrides& Overrides() {
  static PromptOverrides overrides;
  return overrides;
}

QString ProjectFileFilters() {
  return QStringLiteral("VIRIZOZEREDIZE failid (*.vlm);;Kõik failid (*.*)");
}

SaveAnswer AskToSaveChanges(QWidget* parent, const QString& name) {
  if (Overrides().askToSave) return Overrides().askToSave(name);
  const auto button = QMessageBox::question(
      parent, QStringLiteral("VELMOR"), QStringLiteral("Save changes to %1?").arg(name),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (button == QMessageBox::Save) return SaveAnswer::Save;
  if (button == QMessageBox::Discard) return SaveAnswer::Discard;
  return SaveAnswer::Cancel;
}

QString AskOpenPath(QWidget* parent, const QString& folder) {
  if (Overrides().openPath) return Overrides().openPath();
  QFileDialog dialog(parent, QStringLiteral("Open"), folder, ProjectFileFilters());
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("vlm"));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString AskSavePath(QWidget* parent, const QString& current) {
  if (Overrides().savePath) return Overrides().savePath(current);
  QFileDialog dialog(parent, QStringLiteral("Save As"), current, ProjectFileFilters());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A new file may be created; replacing an existing one is confirmed.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("vlm"));
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString AskExportPath(QWidget* parent, const QString& suggested, const QString& filter,
                      const QString& suffix) {
  if (Overrides().exportPath) return Overrides().exportPath(suggested);
  QFileDialog dialog(parent, QStringLiteral("Export"), suggested,
                     filter + QStringLiteral(";;Kõik failid (*.*)"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(suffix);
  return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ShowFileError(QWidget* parent, const QString& message) {
  if (Overrides().showError) return Overrides().showError(message);
  QMessageBox::warning(parent, QStringLiteral("VELMOR"), message);
}

int RunModal(QDialog& dialog) {
  if (Overrides().runDialog) return Overrides().runDialog(dialog);
  return dialog.exec();
}
