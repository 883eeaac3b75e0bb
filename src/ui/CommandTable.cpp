#include "ui/CommandTable.h"

#include <QCoreApplication>
#include <QKeySequence>

#include "ui/CommandIds.h"

namespace {

using namespace cmd;

// clang-format off
constexpr CommandInfo kCommands[] = {
  {kNew, "&New", "Create a new document\nNew", "Ctrl+N", true},
  {kOpen, "&Open...", "Open an existing document\nOpen", "Ctrl+O", true},
  {kClose, "&Close", "Close the active document\nClose", "", true},
  {kSave, "&Save", "Save the active document\nSave", "Ctrl+S", true},
  {kSaveAs, "Save &As...", "Save the active document with a new name\nSave As", "", true},
  {kExportPdf, "&PDF...", QT_TRANSLATE_NOOP("Command", "Write the report to a PDF file\nExport PDF"), "", true},
  {kPrint, "&Print...", "Print the active document\nPrint", "Ctrl+P", true},
  {kQuickPrint, "Quick Print", "Print the active document using current options\nQuick Print", "", true},
  {kPrintPreview, "Print Pre&view", "Display full pages\nPrint Preview", "", true},
  {kPrintSetup, "P&rint Setup...", "Change the printer and printing options\nPrint Setup", "", true},
  {kRecentFirst + 0, "Recent File", "Open this document", "", true},
  {kRecentFirst + 1, "Recent File", "Open this document", "", true},
  {kRecentFirst + 2, "Recent File", "Open this document", "", true},
  {kRecentFirst + 3, "Recent File", "Open this document", "", true},
  {kExit, "E&xit", "Quit the application; prompts to save documents\nExit", "", true},

  {kUndo, "&Undo", "Undo the last action\nUndo", "Ctrl+Z;Alt+Backspace", true},
  {kCut, "Cu&t", "Cut the selection and put it on the Clipboard\nCut", "Ctrl+X;Shift+Del", false},
  {kCopy, "&Copy", QT_TRANSLATE_NOOP("Command", "Copy the page as a picture and as text\nCopy"), "Ctrl+C;Ctrl+Ins", true},
  {kPaste, "&Paste", "Insert Clipboard contents\nPaste", "Ctrl+V;Shift+Ins", false},

  {kStatusBar, "&Status Bar", "Show or hide the status bar\nToggle Status Bar", "", true, true},
  {kLookWindows2000, "Windows &2000", "", "", true, true},
  {kLookOfficeXP, "Office &XP", "", "", true, true},
  {kLookWindowsXP, "&Windows XP", "", "", true, true},
  {kLookOffice2003, "Office 200&3", "", "", true, true},
  {kLookVS2005, "Visual Studio 200&5", "", "", true, true},
  {kLookVS2008, "Visual Studio 200&8", "", "", true, true},
  {kLookOffice2007Blue, "&Blue Style", "", "", true, true},
  {kLookOffice2007Black, "B&lack Style", "", "", true, true},
  {kLookOffice2007Silver, "&Silver Style", "", "", true, true},
  {kLookOffice2007Aqua, "&Aqua Style", "", "", true, true},
  {kLookWindows7, "Windows &7", "", "", true, true},
  {kNewWindow, "&New Window", "Open another window for the active document\nNew Window", "", true},
  {kWindowsDialog, "&Windows...", "", "", true},
  {kCustomize, "Customize...", "", "", true},
  {kAbout, "&About VELMOR...", "Display program information, version number and copyright\nAbout", "", true},

  {kJobInfo, "Ülesande info", "Ülesande info\n Info", "", true, false, "IN"},
  {kJobInfoAlt, "Ülesande info", "", "", true},
  {kConcrete, "Betoon", "Betooni andmed\n Betoon", "", true, false, "BE"},
  {kConcreteMenu, "&Betoon", "", "", true},
  {kSteel, "Armatuur", "Armatuuri andmed\n Armatuur", "", true, false, "AR"},
  {kStirrups, "Rangid", "Rangide arvutuse andmed\n Rangid", "", true, false, "RA"},
  {kSteelMenu, "&Armatuur", "", "", true},
  {kSection, "Ristlõige", "Ristlõike parameetrid\n Ristlõige", "", true, false, "RL"},
  {kSectionMenu, "&Ristlõike andmed", "", "", true},
  {kCracks, "Praod", "Prao arvutused andmed\n Praod", "", true, false, "PR"},
  {kCracksMenu, "&Pragude arvutuse andmed", "", "", true},
  {kShearDiagram, "Epüür", "Põikjõu epüür rangide arvutuseks\n Epüür", "", true, false, "EP"},
  {kShearDiagramMenu, "Epüür", "", "", true},
  {kForces, "Sisejõud", "Sisejõud armatuuri pinna arvutuseks \n Sisejõud     ", "", true, false, "SJ"},
  {kForcesMenu, "Sisejõud ", "", "", true},
  {kDeflection, "Läbipaine", "Läbipainde arvutuse andmed \n Läbipaine", "", true, false, "LÄ"},
  {kDeflectionMenu, "Läbipaine", "", "", true},
  {kSelection, "Tulemused", "Tulemuste valik\n Tulemused", "", true, false, "TU"},
  {kSelectionMenu, "&Valik", "", "", true},
  {kShearSteel, "Põikarmatuur", "", "", false},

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
  {kExportSvg, "&SVG...", QT_TRANSLATE_NOOP("Command", "Write the report's pages to SVG files\nExport SVG"), "", true},
  {kExportPng, "P&NG...", QT_TRANSLATE_NOOP("Command", "Write the report's pages to PNG pictures\nExport PNG"), "", true},
  {kExportText, QT_TRANSLATE_NOOP("Command", "&Text..."), QT_TRANSLATE_NOOP("Command", "Write the report's text to a file\nExport Text"), "", true},
  {kZoomIn, QT_TRANSLATE_NOOP("Command", "Zoom &In"), QT_TRANSLATE_NOOP("Command", "Enlarge the report\nZoom In"), "Ctrl++;Ctrl+=", true},
  {kZoomOut, QT_TRANSLATE_NOOP("Command", "Zoom &Out"), QT_TRANSLATE_NOOP("Command", "Reduce the report\nZoom Out"), "Ctrl+-", true},
  {kActualSize, QT_TRANSLATE_NOOP("Command", "Actual Si&ze"), QT_TRANSLATE_NOOP("Command", "Show the report at 100 %\nActual Size"), "Ctrl+0", true},
  {kFitWidth, QT_TRANSLATE_NOOP("Command", "&Fit Width"), QT_TRANSLATE_NOOP("Command", "Fit the page's width to the window\nFit Width"), "", true},
  {kWholePage, QT_TRANSLATE_NOOP("Command", "Whole &Page"), QT_TRANSLATE_NOOP("Command", "Show the whole page in the window\nWhole Page"), "", true},

  // Redo, beside Undo in the Edit menu.
  {kRedo, "&Redo", "Redo the previously undone action\nRedo", "Ctrl+Shift+Z", true},
};
// clang-format on

}  // namespace

std::span<const CommandInfo> CommandTable() { return kCommands; }

const CommandInfo* FindCommand(int id) {
  for (const CommandInfo& info : kCommands)
    if (info.id == id) return &info;
  return nullptr;
}

bool NeedsProjectWindow(int id) {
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

QString CommandText(const char* text) { return QCoreApplication::translate("Command", text); }

QString PromptStatus(const char* prompt) {
  return CommandText(prompt).section(QLatin1Char('\n'), 0, 0);
}

QString PromptTooltip(const char* prompt) {
  const QString text = CommandText(prompt);
  return text.contains(QLatin1Char('\n')) ? text.section(QLatin1Char('\n'), 1) : QString();
}

CommandSet::CommandSet(QObject* parent) : QObject(parent) {
  for (const CommandInfo& info : kCommands) {
    auto* action = new QAction(CommandText(info.text), this);
    action->setData(info.id);
    action->setObjectName(QStringLiteral("command%1").arg(info.id));
    action->setStatusTip(PromptStatus(info.prompt));
    const QString tip = PromptTooltip(info.prompt);
    if (!tip.isEmpty()) action->setToolTip(tip);
    if (info.iconText) action->setIconText(QString::fromUtf8(info.iconText));
    QList<QKeySequence> keys;
    for (const QString& key : QString::fromLatin1(info.keys).split(';', Qt::SkipEmptyParts))
      keys << QKeySequence(key);
    action->setShortcuts(keys);
    action->setCheckable(info.checkable);
    action->setEnabled(info.handled);
    connect(action, &QAction::triggered, this, [this, id = info.id] { emit Triggered(id); });
    actions_.insert(info.id, action);
  }
}

QAction* CommandSet::Alias(int id, const QString& text, QObject* parent) {
  QAction* original = Action(id);
  auto* alias = new QAction(text, parent);
  alias->setData(id);
  alias->setStatusTip(original->statusTip());
  alias->setEnabled(original->isEnabled());
  connect(original, &QAction::enabledChanged, alias, &QAction::setEnabled);
  connect(alias, &QAction::triggered, original, &QAction::trigger);
  return alias;
}

void CommandSet::SetAvailable(int id, bool available) {
  const CommandInfo* info = FindCommand(id);
  if (QAction* action = Action(id); action && info) action->setEnabled(info->handled && available);
}
