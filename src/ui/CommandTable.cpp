/*
 * Turns the static command table into one QAction per entry and keeps each action's enabled state
 * and prompts in step with the program. Each action stores its identifier as data and re-emits it
 * through Triggered(id). A table prompt "status\ntooltip" is split between the status bar and the
 * tooltip. A disabled command's prompts also carry the reason it is disabled: either it has no
 * handler, or SetAvailable was told no project window is open. NeedsProjectWindow decides which
 * identifiers depend on that window.
 */
#include "ui/CommandTable.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "ui/CommandIds.h"
#include "ui/dialogs/DataDialogs.h"

namespace {

using namespace cmd;

// clang-format off
constexpr CommandInfo kCommands[] = {
  {kNew, QT_TRANSLATE_NOOP("Command", "&New"), QT_TRANSLATE_NOOP("Command", "Create a new document\nNew"), "Ctrl+N", true},
  {kOpen, QT_TRANSLATE_NOOP("Command", "&Open..."), QT_TRANSLATE_NOOP("Command", "Open an existing document\nOpen"), "Ctrl+O", true},
  {kClose, QT_TRANSLATE_NOOP("Command", "&Close"), QT_TRANSLATE_NOOP("Command", "Close the active document\nClose"), "", true},
  {kSave, QT_TRANSLATE_NOOP("Command", "&Save"), QT_TRANSLATE_NOOP("Command", "Save the active document\nSave"), "Ctrl+S", true},
  {kSaveAs, QT_TRANSLATE_NOOP("Command", "Save &As..."), QT_TRANSLATE_NOOP("Command", "Save the active document with a new name\nSave As"), "", true},
  {kExportPdf, QT_TRANSLATE_NOOP("Command", "&PDF..."), QT_TRANSLATE_NOOP("Command", "Write the report to a PDF file\nExport PDF"), "", true},
  {kPrint, QT_TRANSLATE_NOOP("Command", "&Print..."), QT_TRANSLATE_NOOP("Command", "Print the active document\nPrint"), "Ctrl+P", true},
  {kQuickPrint, QT_TRANSLATE_NOOP("Command", "Quick Print"), QT_TRANSLATE_NOOP("Command", "Print the active document using current options\nQuick Print"), "", true},
  {kPrintPreview, QT_TRANSLATE_NOOP("Command", "Print Pre&view"), QT_TRANSLATE_NOOP("Command", "Display full pages\nPrint Preview"), "", true},
  {kPrintSetup, QT_TRANSLATE_NOOP("Command", "P&rint Setup..."), QT_TRANSLATE_NOOP("Command", "Change the printer and printing options\nPrint Setup"), "", true},
  {kRecentFirst + 0, QT_TRANSLATE_NOOP("Command", "Recent File"), QT_TRANSLATE_NOOP("Command", "Open this document"), "", true},
  {kRecentFirst + 1, QT_TRANSLATE_NOOP("Command", "Recent File"), QT_TRANSLATE_NOOP("Command", "Open this document"), "", true},
  {kRecentFirst + 2, QT_TRANSLATE_NOOP("Command", "Recent File"), QT_TRANSLATE_NOOP("Command", "Open this document"), "", true},
  {kRecentFirst + 3, QT_TRANSLATE_NOOP("Command", "Recent File"), QT_TRANSLATE_NOOP("Command", "Open this document"), "", true},
  {kExit, QT_TRANSLATE_NOOP("Command", "E&xit"), QT_TRANSLATE_NOOP("Command", "Quit the application; prompts to save documents\nExit"), "", true},

  {kUndo, QT_TRANSLATE_NOOP("Command", "&Undo"), QT_TRANSLATE_NOOP("Command", "Undo the last action\nUndo"), "Ctrl+Z;Alt+Backspace", true},
  {kCut, QT_TRANSLATE_NOOP("Command", "Cu&t"), QT_TRANSLATE_NOOP("Command", "Cut the selection and put it on the Clipboard\nCut"), "Ctrl+X;Shift+Del", false},
  {kCopy, QT_TRANSLATE_NOOP("Command", "&Copy"), QT_TRANSLATE_NOOP("Command", "Copy the page as a picture and as text\nCopy"), "Ctrl+C;Ctrl+Ins", true},
  {kPaste, QT_TRANSLATE_NOOP("Command", "&Paste"), QT_TRANSLATE_NOOP("Command", "Insert Clipboard contents\nPaste"), "Ctrl+V;Shift+Ins", false},

  {kStatusBar, QT_TRANSLATE_NOOP("Command", "&Status Bar"), QT_TRANSLATE_NOOP("Command", "Show or hide the status bar\nToggle Status Bar"), "", true, true},
  {kLookWindows2000, QT_TRANSLATE_NOOP("Command", "Windows &2000"), "", "", true, true},
  {kLookOfficeXP, QT_TRANSLATE_NOOP("Command", "Office &XP"), "", "", true, true},
  {kLookWindowsXP, QT_TRANSLATE_NOOP("Command", "&Windows XP"), "", "", true, true},
  {kLookOffice2003, QT_TRANSLATE_NOOP("Command", "Office 200&3"), "", "", true, true},
  {kLookVS2005, QT_TRANSLATE_NOOP("Command", "Visual Studio 200&5"), "", "", true, true},
  {kLookVS2008, QT_TRANSLATE_NOOP("Command", "Visual Studio 200&8"), "", "", true, true},
  {kLookOffice2007Blue, QT_TRANSLATE_NOOP("Command", "&Blue Style"), "", "", true, true},
  {kLookOffice2007Black, QT_TRANSLATE_NOOP("Command", "B&lack Style"), "", "", true, true},
  {kLookOffice2007Silver, QT_TRANSLATE_NOOP("Command", "&Silver Style"), "", "", true, true},
  {kLookOffice2007Aqua, QT_TRANSLATE_NOOP("Command", "&Aqua Style"), "", "", true, true},
  {kLookWindows7, QT_TRANSLATE_NOOP("Command", "Windows &7"), "", "", true, true},
  {kNewWindow, QT_TRANSLATE_NOOP("Command", "&New Window"), QT_TRANSLATE_NOOP("Command", "Open another window for the active document\nNew Window"), "", true},
  {kWindowsDialog, QT_TRANSLATE_NOOP("Command", "&Windows..."), "", "", true},
  {kCustomize, QT_TRANSLATE_NOOP("Command", "&Customize..."), "", "", true},
  {kAbout, QT_TRANSLATE_NOOP("Command", "&About VELMOR..."), QT_TRANSLATE_NOOP("Command", "Display program information, version number and copyright\nAbout"), "", true},

  {kJobInfo, QT_TRANSLATE_NOOP("Command", "Ülesande info"), QT_TRANSLATE_NOOP("Command", "Ülesande info\n Info"), "", true, false, "IN"},
  {kJobInfoAlt, QT_TRANSLATE_NOOP("Command", "Ülesande info"), "", "", true},
  {kConcrete, QT_TRANSLATE_NOOP("Command", "Betoon"), QT_TRANSLATE_NOOP("Command", "Betooni andmed\n Betoon"), "", true, false, "BE"},
  {kConcreteMenu, QT_TRANSLATE_NOOP("Command", "&Betoon"), "", "", true},
  {kSteel, QT_TRANSLATE_NOOP("Command", "Armatuur"), QT_TRANSLATE_NOOP("Command", "Armatuuri andmed\n Armatuur"), "", true, false, "AR"},
  {kStirrups, QT_TRANSLATE_NOOP("Command", "Rangid"), QT_TRANSLATE_NOOP("Command", "Rangide arvutuse andmed\n Rangid"), "", true, false, "RA"},
  {kSteelMenu, QT_TRANSLATE_NOOP("Command", "&Armatuur"), "", "", true},
  {kSection, QT_TRANSLATE_NOOP("Command", "Ristlõige"), QT_TRANSLATE_NOOP("Command", "Ristlõike parameetrid\n Ristlõige"), "", true, false, "RL"},
  {kSectionMenu, QT_TRANSLATE_NOOP("Command", "&Ristlõike andmed"), "", "", true},
  {kCracks, QT_TRANSLATE_NOOP("Command", "Praod"), QT_TRANSLATE_NOOP("Command", "Prao arvutused andmed\n Praod"), "", true, false, "PR"},
  {kCracksMenu, QT_TRANSLATE_NOOP("Command", "&Pragude arvutuse andmed"), "", "", true},
  {kShearDiagram, QT_TRANSLATE_NOOP("Command", "Epüür"), QT_TRANSLATE_NOOP("Command", "Põikjõu epüür rangide arvutuseks\n Epüür"), "", true, false, "EP"},
  {kShearDiagramMenu, QT_TRANSLATE_NOOP("Command", "&Epüür"), "", "", true},
  {kForces, QT_TRANSLATE_NOOP("Command", "Sisejõud"), QT_TRANSLATE_NOOP("Command", "Sisejõud armatuuri pinna arvutuseks \n Sisejõud     "), "", true, false, "SJ"},
  {kForcesMenu, QT_TRANSLATE_NOOP("Command", "&Sisejõud"), "", "", true},
  {kDeflection, QT_TRANSLATE_NOOP("Command", "Läbipaine"), QT_TRANSLATE_NOOP("Command", "Läbipainde arvutuse andmed \n Läbipaine"), "", true, false, "LÄ"},
  {kDeflectionMenu, QT_TRANSLATE_NOOP("Command", "&Läbipaine"), "", "", true},
  {kSelection, QT_TRANSLATE_NOOP("Command", "Tulemused"), QT_TRANSLATE_NOOP("Command", "Tulemuste valik\n Tulemused"), "", true, false, "TU"},
  {kSelectionMenu, QT_TRANSLATE_NOOP("Command", "&Valik"), "", "", true},
  {kShearSteel, QT_TRANSLATE_NOOP("Command", "&Põikarmatuur"), "", "", false},

  {32776, QT_TRANSLATE_NOOP("Command", "Zoom Out"), QT_TRANSLATE_NOOP("Command", "Zoom out\nZoom Out"), "", true},
  {32777, "", "", "", false},
  {32778, "", "", "", false},
  {32779, "", "", "", false},
  {32780, "", "", "", false},
  {32781, "", "", "", false},
  {32782, "", "", "", false},
  {32783, "", "", "", false},
  {32784, "", "", "", false},
  {32785, "", "", "", false},
  {32786, "", "", "", true},
  {32787, QT_TRANSLATE_NOOP("Command", "Zoom In"), QT_TRANSLATE_NOOP("Command", "Zoom in\nZoom In"), "", true},

  // The desktop's own commands.
  {kExportSvg, QT_TRANSLATE_NOOP("Command", "&SVG..."), QT_TRANSLATE_NOOP("Command", "Write the report's pages to SVG files\nExport SVG"), "", true},
  {kExportPng, QT_TRANSLATE_NOOP("Command", "P&NG..."), QT_TRANSLATE_NOOP("Command", "Write the report's pages to PNG pictures\nExport PNG"), "", true},
  {kExportText, QT_TRANSLATE_NOOP("Command", "&Text..."), QT_TRANSLATE_NOOP("Command", "Write the report's text to a file\nExport Text"), "", true},
  {kZoomIn, QT_TRANSLATE_NOOP("Command", "Zoom &In"), QT_TRANSLATE_NOOP("Command", "Enlarge the report\nZoom In"), "Ctrl++;Ctrl+=", true},
  {kZoomOut, QT_TRANSLATE_NOOP("Command", "Zoom &Out"), QT_TRANSLATE_NOOP("Command", "Reduce the report\nZoom Out"), "Ctrl+-", true},
  {kActualSize, QT_TRANSLATE_NOOP("Command", "Actual Si&ze"), QT_TRANSLATE_NOOP("Command", "Show the report at 100 %\nActual Size"), "Ctrl+0", true},
  {kFitWidth, QT_TRANSLATE_NOOP("Command", "&Fit Width"), QT_TRANSLATE_NOOP("Command", "Fit the page's width to the window\nFit Width"), "", true},
  {kWholePage, QT_TRANSLATE_NOOP("Command", "Whole &Page"), QT_TRANSLATE_NOOP("Command", "Show the whole page in the window\nWhole Page"), "", true},

  {kExportJson, "&JSON...", QT_TRANSLATE_NOOP("Command", "Write the inputs, results and checks to a JSON file\nExport JSON"), "", true},
  {kGuide, QT_TRANSLATE_NOOP("Command", "&User's Guide"), QT_TRANSLATE_NOOP("Command", "Show the short guide to the program\nUser's Guide"), "F1", true},
  // The language: each item in both languages, so that anybody finds it.
  {kLanguageSystem, QT_TRANSLATE_NOOP("Command", "&System / Süsteemi järgi"), QT_TRANSLATE_NOOP("Command", "Estonian on an Estonian system, English elsewhere"), "", true, true},
  {kLanguageEstonian, "&Eesti", "", "", true, true},
  {kLanguageEnglish, "E&nglish", "", "", true, true},

  // Redo, beside Undo in the Edit menu.
  {kRedo, QT_TRANSLATE_NOOP("Command", "&Redo"), QT_TRANSLATE_NOOP("Command", "Redo the previously undone action\nRedo"), "Ctrl+Shift+Z;Ctrl+Y", true},
};
// clang-format on

// Why a command is shown disabled.

const char* UnhandledReason(int id) {
  // The reason is returned untranslated; ShowState passes it through CommandText. Every unhandled
  // identifier without a case gets the default, for example the blank toolbar entries 32777 to
  // 32785.
  switch (id) {
    case kCut:
    case kPaste:
      return QT_TRANSLATE_NOOP("Command", "The report is not edited as text; Copy takes the page.");
    case kShearSteel:
      return QT_TRANSLATE_NOOP("Command",
                               "The stirrups are designed in the report from the data under "
                               "Armatuur.");
    default:
      return QT_TRANSLATE_NOOP("Command", "This command does nothing yet.");
  }
}

// The tooltip of a command while it works: a data toolbar button names its
// dialog, the rest say what the table says.
QString WorkingTooltip(const CommandInfo& info) {
  // A data toolbar button is one with icon text whose identifier IsDataDialogCommand accepts; its
  // tooltip is DataDialogName. Every other command gets the part of its prompt after the first
  // newline, which may be empty.
  if (info.iconText && IsDataDialogCommand(info.id)) return DataDialogName(info.id);
  return PromptTooltip(info.prompt);
}

// The prompts of a command, with the reason when it is disabled.
void ShowState(QAction* action, const CommandInfo& info, const char* reason) {
  const QString tip = WorkingTooltip(info);
  // A null reason means the command works, so the status tip is only the prompt's text before its
  // first newline.
  if (!reason) {
    action->setStatusTip(PromptStatus(info.prompt));
    action->setToolTip(tip);  // empty: the text, as Qt shows it
    return;
  }
  // When disabled, the reason replaces the status tip and is added to the tooltip on a line of its
  // own. For kCut the tip "Cut" becomes "Cut" plus a newline plus the Cut reason; a command with
  // an empty tip shows the reason alone.
  const QString why = CommandText(reason);
  action->setStatusTip(why);
  action->setToolTip(tip.isEmpty() ? why : tip + QLatin1Char('\n') + why);
}

}  // namespace

// This is marked for translation here and translated by CommandText when ShowState uses it as a
// reason.
const char* const kNeedsProjectReason =
    QT_TRANSLATE_NOOP("Command", "Needs a project window: File › New or Open first.");

// The span views the static array, so it stays valid for the whole run of the program.
std::span<const CommandInfo> CommandTable() { return kCommands; }

// This is a linear search that returns the first entry with the identifier. It gives nullptr for
// numbers the table lacks, such as kRecentFirst + 4 (57620); only recent files 1 to 4 have
// entries.
const CommandInfo* FindCommand(int id) {
  for (const CommandInfo& info : kCommands)
    if (info.id == id) return &info;
  return nullptr;
}

bool NeedsProjectWindow(int id) {
  // The range covers every data dialog identifier, kShearSteel (32807) and the whole auxiliary
  // toolbar, 32776 to 32787. Commands such as kNew, kOpen, kExit and kUndo fall to the default and
  // return false.
  constexpr int kDataFirst = 32771, kDataLast = 32817;
  if (id >= kDataFirst && id <= kDataLast) return true;
  switch (id) {
    case kClose:
    case kSave:
    case kSaveAs:
    case kExportPdf:
    case kExportSvg:
    case kExportPng:
    case kExportText:
    case kExportJson:
    case kCopy:
    case kZoomIn:
    case kZoomOut:
    case kActualSize:
    case kFitWidth:
    case kWholePage:
    case kAuxZoomOut:
    case kAuxZoomIn:
    case kPrint:
    case kQuickPrint:
    case kPrintPreview:
    case kNewWindow:
    case kWindowsDialog:
      return true;
    default:
      return false;
  }
}

// The text is translated in the "Command" context, the same context the table's QT_TRANSLATE_NOOP
// marks use. A text with no translation comes back as given, which is why the unmarked language
// names still show.
QString CommandText(const char* text) { return QCoreApplication::translate("Command", text); }

QString PromptStatus(const char* prompt) {
  // This takes section 0 to 0, the text before the first newline, or the whole text when there is
  // none. "Create a new document\nNew" gives "Create a new document".
  return CommandText(prompt).section(QLatin1Char('\n'), 0, 0);
}

QString PromptTooltip(const char* prompt) {
  const QString text = CommandText(prompt);
  // This takes everything after the first newline, so "Undo the last action\nUndo" gives "Undo". A
  // prompt without a newline, or an empty one, gives an empty QString.
  return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
}

// One action is made per table entry, owned by this set. Unhandled commands start disabled with
// their reason shown; handled ones start enabled until SetAvailable says otherwise.
CommandSet::CommandSet(QObject* parent) : QObject(parent) {
  for (const CommandInfo& info : kCommands) {
    auto* action = new QAction(CommandText(info.text), this);
    action->setData(info.id);
    // The object name is built from the identifier, for example "command57600" for kNew.
    action->setObjectName(QStringLiteral("command%1").arg(info.id));
    ShowState(action, info, info.handled ? nullptr : UnhandledReason(info.id));
    // The icon texts are decoded as UTF-8, as the table holds non-ASCII labels such as "LÄ".
    if (info.iconText) action->setIconText(QString::fromUtf8(info.iconText));
    QList<QKeySequence> keys;
    // Splitting on ';' and skipping empty parts gives no shortcut for "" and two for
    // "Ctrl+Z;Alt+Backspace".
    for (const QString& key : QString::fromLatin1(info.keys).split(';', Qt::SkipEmptyParts))
      keys << QKeySequence(key);
    action->setShortcuts(keys);
    action->setCheckable(info.checkable);
    action->setEnabled(info.handled);
    // The identifier is captured by value, so each action reports its own number regardless of the
    // loop variable.
    connect(action, &QAction::triggered, this, [this, id = info.id] { emit Triggered(id); });
    // A second table entry with the same identifier would replace the first in the hash, although
    // both actions would stay children of the set.
    actions_.insert(info.id, action);
  }
}

// The alias is owned by `parent`, not by the set. It follows the original's enabled state through
// enabledChanged. Triggering it triggers the original, so Triggered(id) is emitted once, through
// the original's connection.
QAction* CommandSet::Alias(int id, const QString& text, QObject* parent) {
  QAction* original = Action(id);
  auto* alias = new QAction(text, parent);
  alias->setData(id);
  // The status tip is copied once, at creation; later changes that ShowState makes to the
  // original's tips are not copied to the alias.
  alias->setStatusTip(original->statusTip());
  alias->setEnabled(original->isEnabled());
  connect(original, &QAction::enabledChanged, alias, &QAction::setEnabled);
  connect(alias, &QAction::triggered, original, &QAction::trigger);
  return alias;
}

// Unknown identifiers are ignored. An action is enabled only if it is both handled and available.
void CommandSet::SetAvailable(int id, bool available) {
  const CommandInfo* info = FindCommand(id);
  QAction* action = Action(id);
  if (!action || !info) return;
  action->setEnabled(info->handled && available);
  // The reason is chosen in order: an unhandled command keeps its own reason even when available,
  // for example kCut. Otherwise an available command shows none, and an unavailable one asks for a
  // project window.
  ShowState(action, *info,
            !info->handled ? UnhandledReason(id)
            : available    ? nullptr
                           : kNeedsProjectReason);
}
