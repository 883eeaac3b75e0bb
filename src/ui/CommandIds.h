// The numeric command identifiers of the desktop program. Menus, toolbars,
// settings and tests refer to commands by these numbers.
#pragma once

namespace cmd {

// Files and printing.
constexpr int kNew = 57600;
constexpr int kOpen = 57601;
constexpr int kClose = 57602;
constexpr int kSave = 57603;
constexpr int kSaveAs = 57604;
constexpr int kPrintSetup = 57606;
constexpr int kPrint = 57607;
constexpr int kQuickPrint = 57608;
constexpr int kPrintPreview = 57609;
constexpr int kRecentFirst = 57616;  // recent file 1; 57616..57631 in all
constexpr int kRecentLast = 57631;
constexpr int kExit = 57665;
// Beside Save As: the report as a PDF file.
constexpr int kExportPdf = 32850;

// Editing. Undo (and kRedo below) take the project's history; the
// clipboard commands have no handler and stay disabled.
constexpr int kUndo = 57643;
constexpr int kCut = 57635;
constexpr int kCopy = 57634;
constexpr int kPaste = 57637;

// Taking back and doing again a change of the project.
constexpr int kRedo = 57644;

// Window and view.
constexpr int kStatusBar = 59393;
constexpr int kNewWindow = 57648;
constexpr int kWindowsDialog = 131;
constexpr int kCustomize = 126;
constexpr int kAbout = 57664;

// Application looks.
constexpr int kLookWindows2000 = 205;
constexpr int kLookOfficeXP = 206;
constexpr int kLookWindowsXP = 207;
constexpr int kLookOffice2003 = 208;
constexpr int kLookVS2005 = 209;
constexpr int kLookVS2008 = 210;
constexpr int kLookOffice2007Blue = 215;
constexpr int kLookOffice2007Black = 216;
constexpr int kLookOffice2007Silver = 217;
constexpr int kLookOffice2007Aqua = 218;
constexpr int kLookWindows7 = 219;
constexpr int kDefaultLook = kLookVS2008;

// Data dialogs.
constexpr int kJobInfo = 32788;  // toolbar IN
constexpr int kJobInfoAlt = 32775;
constexpr int kConcrete = 32790;  // toolbar BE
constexpr int kConcreteMenu = 32772;
constexpr int kSteel = 32791;     // toolbar AR
constexpr int kStirrups = 32809;  // toolbar RA
constexpr int kSteelMenu = 32771;
constexpr int kSection = 32794;  // toolbar RL
constexpr int kSectionMenu = 32773;
constexpr int kCracks = 32805;  // toolbar PR
constexpr int kCracksMenu = 32802;
constexpr int kShearDiagram = 32810;  // toolbar EP
constexpr int kShearDiagramMenu = 32808;
constexpr int kForces = 32813;  // toolbar SJ
constexpr int kForcesMenu = 32812;
constexpr int kDeflection = 32817;  // toolbar LÄ
constexpr int kDeflectionMenu = 32814;
constexpr int kSelection = 32795;  // toolbar TU
constexpr int kSelectionMenu = 32774;
constexpr int kShearSteel = 32807;  // no handler

// Toolbar 320: two enabled buttons without an action, the rest without a handler.
constexpr int kAuxFirst = 32776;
constexpr int kAuxLast = 32787;
constexpr int kAuxMinus = 32776;
constexpr int kAuxSpare = 32786;

// The desktop's own commands: exports beside PDF and the zoom of the report
// view. The toolbar's end buttons zoom out and in.
constexpr int kExportSvg = 32851;
constexpr int kExportPng = 32852;
constexpr int kExportText = 32853;
constexpr int kZoomIn = 32854;
constexpr int kZoomOut = 32855;
constexpr int kActualSize = 32856;
constexpr int kFitWidth = 32857;
constexpr int kWholePage = 32858;
// The report as JSON, the user's guide and the language of the program.
constexpr int kExportJson = 32859;
constexpr int kGuide = 32860;
constexpr int kLanguageSystem = 32861;
constexpr int kLanguageEstonian = 32862;
constexpr int kLanguageEnglish = 32863;
constexpr int kAuxZoomOut = kAuxFirst;
constexpr int kAuxZoomIn = kAuxLast;

}  // namespace cmd
