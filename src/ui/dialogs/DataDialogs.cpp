/*
 * Turns a command id into one of the input dialogs, then builds, names, fills and finishes that
 * dialog for the report view. DialogOf maps the id to a Dialog kind, and every public function
 * starts from it, so an id it does not know gives None everywhere. NewDialog creates the matching
 * subclass, and MakeDataDialog loads the project into it right away. RunDataDialog then shows it
 * modally, works out whether the view needs a refresh, and hands over to FinishDataDialog. That
 * call copies the dialog back only when the modal run ended with OK.
 */
#include "ui/dialogs/DataDialogs.h"

#include <QCoreApplication>

#include "ui/UserPrompts.h"
#include "ui/dialogs/CArmaDlg.h"
#include "ui/dialogs/CBetDlg.h"
#include "ui/dialogs/CGraafikDlg.h"
#include "ui/dialogs/CInfoUusDlg.h"
#include "ui/dialogs/CLabipaine.h"
#include "ui/dialogs/CPraodDlg.h"
#include "ui/dialogs/CRistloigeDlg.h"
#include "ui/dialogs/CSisejoudDlg.h"
#include "ui/dialogs/CValikDlg.h"

namespace {

enum class Dialog {
  None,
  Info,
  Concrete,
  Reinforcement,
  Section,
  Cracks,
  Shear,
  Forces,
  Deflection,
  Selection
};

// Most dialogs answer to two ids and Reinforcement to three. Any other id gives None, which
// IsDataDialogCommand reports as false and the other functions turn into an empty name or no
// dialog.
Dialog DialogOf(int commandId) {
  switch (commandId) {
    case 32788:  // toolbar IN
    case 32775:
      return Dialog::Info;
    case 32790:  // toolbar BE; Materjalid › Betoon
    case 32772:
      return Dialog::Concrete;
    case 32791:  // toolbar AR and RA; Materjalid › Armatuur
    case 32809:
    case 32771:
      return Dialog::Reinforcement;
    case 32794:  // toolbar RL; Ristlõige › Ristlõike andmed
    case 32773:
      return Dialog::Section;
    case 32805:  // toolbar PR; Praod › Pragude arvutuse andmed; Põikjõukandevõime › Ilma
                 // armatuurita
    case 32802:
      return Dialog::Cracks;
    case 32810:  // toolbar EP; Põikjõukandevõime › Epüür
    case 32808:
      return Dialog::Shear;
    case 32813:  // toolbar SJ; Sisejõud › Sisejõud
    case 32812:
      return Dialog::Forces;
    case 32817:  // toolbar LÄ; Läbipaine › Läbipaine
    case 32814:
      return Dialog::Deflection;
    case 32795:  // toolbar TU; Tulemuste valik › Valik
    case 32774:
      return Dialog::Selection;
    default:
      return Dialog::None;
  }
}

// None is the only case that yields nullptr, so a null result from MakeDataDialog means the
// command was not a data command.
std::unique_ptr<DataDialog> NewDialog(Dialog dialog, QWidget* parent) {
  switch (dialog) {
    case Dialog::Info:
      return std::make_unique<CInfoUusDlg>(parent);
    case Dialog::Concrete:
      return std::make_unique<CBetDlg>(parent);
    case Dialog::Reinforcement:
      return std::make_unique<CArmaDlg>(parent);
    case Dialog::Section:
      return std::make_unique<CRistloigeDlg>(parent);
    case Dialog::Cracks:
      return std::make_unique<CPraodDlg>(parent);
    case Dialog::Shear:
      return std::make_unique<CGraafikDlg>(parent);
    case Dialog::Forces:
      return std::make_unique<CSisejoudDlg>(parent);
    case Dialog::Deflection:
      return std::make_unique<CLabipaine>(parent);
    case Dialog::Selection:
      return std::make_unique<CValikDlg>(parent);
    case Dialog::None:
      break;
  }
  return nullptr;
}

}  // namespace

bool IsDataDialogCommand(int commandId) { return DialogOf(commandId) != Dialog::None; }

QString DataDialogName(int commandId) {
  // Names are looked up under the "DataDialogs" translation context, so the Undo item can show
  // them translated.
  auto tr = [](const char* text) { return QCoreApplication::translate("DataDialogs", text); };
  switch (DialogOf(commandId)) {
    case Dialog::Info:
      return tr("Andmed töö kohta");
    case Dialog::Concrete:
      return tr("Betoon");
    case Dialog::Reinforcement:
      return tr("Armatuur");
    case Dialog::Section:
      return tr("Ristlõige");
    case Dialog::Cracks:
      return tr("Pragude arvutuse andmed");
    case Dialog::Shear:
      return tr("Põikjõu epüür");
    case Dialog::Forces:
      return tr("Arvutuslikud sisejõud");
    case Dialog::Deflection:
      return tr("Läbipainde arvutuse andmed");
    case Dialog::Selection:
      return tr("Tulemuste valik");
    case Dialog::None:
      break;
  }
  return {};
}

// LoadFrom runs before the dialog is shown, so its controls already hold the project's values when
// it opens.
std::unique_ptr<DataDialog> MakeDataDialog(int commandId, const CVELMORDoc& doc, QWidget* parent) {
  std::unique_ptr<DataDialog> dialog = NewDialog(DialogOf(commandId), parent);
  if (dialog) dialog->LoadFrom(doc);
  return dialog;
}

// The && short-circuits: on Cancel, StoreTo is never called, so the project stays untouched and
// the result is false.
bool FinishDataDialog(DataDialog& dialog, CVELMORDoc& doc) {
  return dialog.result() == QDialog::Accepted && dialog.StoreTo(doc);
}

bool RunDataDialog(int commandId, CVELMORDoc& doc, QWidget* parent, bool* refreshView) {
  std::unique_ptr<DataDialog> dialog = MakeDataDialog(commandId, doc, parent);
  // Cleared first, so a command without a dialog reports no refresh as well as no change.
  if (refreshView) *refreshView = false;
  if (!dialog) return false;
  const bool accepted = RunModal(*dialog) == QDialog::Accepted;
  // A cancelled Selection dialog gives false || false, so no refresh. A cancelled Concrete dialog
  // gives false || true, so the view is refreshed anyway.
  if (refreshView) *refreshView = accepted || dialog->RefreshesAfterCancel();
  // This reads the result() the modal run left on the dialog, so it must come after RunModal.
  return FinishDataDialog(*dialog, doc);
}
