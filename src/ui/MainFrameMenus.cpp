// The menu bar, toolbars and status bar of the main window, built from the
// command table.
#include <QActionGroup>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QSlider>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "ui/CMainFrame.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/RecentFiles.h"
#include "ui/ToolbarIcons.h"
#include "ui/VerdictBadge.h"

namespace {

constexpr int kSeparator = 0;

void AddItems(QMenu* menu, const CommandSet& commands, std::initializer_list<int> ids) {
  for (int id : ids) {
    if (id == kSeparator)
      menu->addSeparator();
    else
      menu->addAction(commands.Action(id));
  }
}

// Gives each item of a menu filled at run time that has no access key the
// first letter of its text that no other item of the menu uses.
void GiveAccessKeys(QMenu* menu) {
  QString used;
  const QList<QAction*> items = menu->actions();
  for (const QAction* item : items) {
    const qsizetype mark = item->text().indexOf(QLatin1Char('&'));
    if (mark >= 0 && mark + 1 < item->text().size()) used += item->text()[mark + 1].toLower();
  }
  for (QAction* item : items) {
    const QString text = item->text();
    if (item->isSeparator() || text.contains(QLatin1Char('&'))) continue;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (!text[i].isLetterOrNumber() || used.contains(text[i].toLower())) continue;
      used += text[i].toLower();
      item->setText(text.left(i) + QLatin1Char('&') + text.mid(i));
      break;
    }
  }
}

}  // namespace

void CMainFrame::CreateMenus() {
  using namespace cmd;
  const CommandSet& c = *m_commands;

  m_recentPlaceholder = new QAction(tr("Recent &File"), this);
  m_recentPlaceholder->setEnabled(false);

  // File menu of 128 (no project window) and 130.
  auto* file128 = new QMenu(tr("&File"), this);
  AddItems(file128, c, {kNew, kOpen, kClose, kSeparator, kPrintSetup, kSeparator});
  auto* file130 = new QMenu(tr("&File"), this);
  AddItems(file130, c, {kNew, kOpen, kClose, kSave, kSaveAs});
  // The report as files, as velmor-report writes them.
  QMenu* exports = file130->addMenu(tr("&Export"));
  AddItems(exports, c, {kExportPdf, kExportSvg, kExportPng, kExportText, kExportJson});
  AddItems(file130, c, {kSeparator, kPrint, kPrintPreview, kPrintSetup, kSeparator});
  for (QMenu* file : {file128, file130}) {
    file->addAction(m_recentPlaceholder);
    for (int i = 0; i < RecentFiles::kMaxEntries; ++i) file->addAction(c.Action(kRecentFirst + i));
    file->addSeparator();
    file->addAction(c.Action(kExit));
  }
  connect(&RecentFiles::Instance(), &RecentFiles::Changed, this, &CMainFrame::RefreshRecentFiles);
  RefreshRecentFiles();

  auto* edit = new QMenu(tr("&Edit"), this);
  AddItems(edit, c, {kUndo, kSeparator, kCut, kCopy, kPaste});
  // Redo stands right under Undo.
  edit->insertAction(edit->actions().value(1), c.Action(kRedo));

  m_looks = new QActionGroup(this);
  auto* looks = new QMenu(tr("&Application Look"), this);
  for (int id : {kLookWindows2000, kLookOfficeXP, kLookWindowsXP, kLookOffice2003, kLookVS2005,
                 kLookVS2008}) {
    looks->addAction(c.Action(id));
    m_looks->addAction(c.Action(id));
  }
  QMenu* office2007 = looks->addMenu(QStringLiteral("Office 200&7"));
  for (int id :
       {kLookOffice2007Blue, kLookOffice2007Black, kLookOffice2007Silver, kLookOffice2007Aqua}) {
    office2007->addAction(c.Action(id));
    m_looks->addAction(c.Action(id));
  }
  m_looks->addAction(c.Action(kLookWindows7));

  auto* view = new QMenu(tr("&View"), this);
  m_toolbarsMenu = view->addMenu(tr("&Toolbars and Docking Windows"));
  connect(m_toolbarsMenu, &QMenu::aboutToShow, this, &CMainFrame::FillToolbarsMenu);
  view->addAction(c.Action(kStatusBar));
  view->addMenu(looks);
  // Named in both languages: it is where a user who cannot read the other finds his own.
  QMenu* language = view->addMenu(tr("Keel / &Language"));
  auto* languages = new QActionGroup(this);
  for (int id : {kLanguageSystem, kLanguageEstonian, kLanguageEnglish}) {
    language->addAction(c.Action(id));
    languages->addAction(c.Action(id));
  }
  // The zoom of the report; these need a project window, so menu 128's
  // View menu shows them disabled.
  AddItems(view, c, {kSeparator, kZoomIn, kZoomOut, kActualSize, kFitWidth, kWholePage});

  m_windowMenu = new QMenu(tr("&Window"), this);
  connect(m_windowMenu, &QMenu::aboutToShow, this, &CMainFrame::FillWindowMenu);
  FillWindowMenu();

  auto* help = new QMenu(tr("&Help"), this);
  AddItems(help, c, {kGuide, kSeparator, kAbout});

  auto* materials = new QMenu(QStringLiteral("&Materjalid"), this);
  AddItems(materials, c, {kSteelMenu, kConcreteMenu});
  auto* section = new QMenu(QStringLiteral("&Ristlõige"), this);
  AddItems(section, c, {kSectionMenu});
  auto* cracks = new QMenu(QStringLiteral("&Praod"), this);
  AddItems(cracks, c, {kCracksMenu});
  auto* selection = new QMenu(QStringLiteral("&Tulemuste valik"), this);
  AddItems(selection, c, {kSelectionMenu});
  auto* shear = new QMenu(QStringLiteral("Põi&kjõukandevõime"), this);
  // The crack data dialog also answers here under a name of its own.
  shear->addAction(m_commands->Alias(kCracksMenu, QStringLiteral("&Ilma armatuurita"), shear));
  AddItems(shear, c, {kShearDiagramMenu, kShearSteel});
  auto* forces = new QMenu(QStringLiteral("&Sisejõud"), this);
  AddItems(forces, c, {kForcesMenu});
  auto* deflection = new QMenu(QStringLiteral("&Läbipaine"), this);
  AddItems(deflection, c, {kDeflectionMenu});

  m_menusNoProject = {file128, view, help};
  m_menusProject = {file130, edit,   view,      m_windowMenu, help,   materials,
                    section, cracks, selection, shear,        forces, deflection};
}

void CMainFrame::RefreshRecentFiles() {
  const QStringList files = RecentFiles::Instance().List();
  for (int i = 0; i < RecentFiles::kMaxEntries; ++i) {
    QAction* action = Action(cmd::kRecentFirst + i);
    const bool used = i < files.size();
    action->setVisible(used);
    if (!used) continue;
    action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
    action->setToolTip(files[i]);
  }
  m_recentPlaceholder->setVisible(files.isEmpty());
}

void CMainFrame::FillWindowMenu() {
  m_windowMenu->clear();
  m_windowMenu->addAction(Action(cmd::kNewWindow));
  m_windowMenu->addAction(Action(cmd::kWindowsDialog));
  const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
  if (!windows.isEmpty()) m_windowMenu->addSeparator();
  for (int i = 0; i < windows.size(); ++i) {
    QMdiSubWindow* window = windows[i];
    QAction* item =
        m_windowMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
    item->setCheckable(true);
    item->setChecked(window == m_mdi->activeSubWindow());
    connect(item, &QAction::triggered, m_mdi,
            [this, window] { m_mdi->setActiveSubWindow(window); });
  }
}

void CMainFrame::FillToolbarsMenu() {
  m_toolbarsMenu->clear();
  for (QToolBar* bar : ToolBars()) m_toolbarsMenu->addAction(bar->toggleViewAction());
  // The docking windows: the input panel.
  for (QDockWidget* dock : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
    m_toolbarsMenu->addAction(dock->toggleViewAction());
  m_toolbarsMenu->addSeparator();
  m_toolbarsMenu->addAction(Action(cmd::kCustomize));
  GiveAccessKeys(m_toolbarsMenu);
}

void CMainFrame::CreateToolBars() {
  using namespace cmd;
  const CommandSet& c = *m_commands;
  const QSize iconSize(16, 16);

  m_standardBar = new QToolBar(QStringLiteral("Standard"), this);
  m_standardBar->setObjectName(QStringLiteral("ToolBar128"));
  m_standardBar->setIconSize(iconSize);
  for (int id : {kNew, kOpen, kSave, 0, kCut, kCopy, kPaste, 0, kPrint, kAbout}) {
    if (id == 0) {
      m_standardBar->addSeparator();
      continue;
    }
    c.Action(id)->setIcon(ToolbarIcon(id));
    m_standardBar->addAction(c.Action(id));
  }
  addToolBar(Qt::TopToolBarArea, m_standardBar);

  // The data toolbar's buttons are their two-letter labels.
  m_dataBar = new QToolBar(QStringLiteral("Andmed"), this);
  m_dataBar->setObjectName(QStringLiteral("ToolBar322"));
  m_dataBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (int id : {kJobInfo, kConcrete, kSteel, kCracks, kStirrups, kShearDiagram, kForces,
                 kDeflection, kSection, kSelection})
    m_dataBar->addAction(c.Action(id));
  addToolBar(Qt::TopToolBarArea, m_dataBar);

  // The zoom bar: the slider between its zoom-out and zoom-in buttons, and
  // the zoom in per cent. The bar's other buttons lay under the slider and
  // were never within reach; they stay commands without a button.
  m_auxBar = new QToolBar(QStringLiteral("Suurendus"), this);
  m_auxBar->setObjectName(QStringLiteral("ToolBar320"));
  m_auxBar->setAllowedAreas(Qt::BottomToolBarArea);
  m_auxBar->setIconSize(iconSize);
  c.Action(kAuxZoomOut)->setIcon(ToolbarIcon(kAuxZoomOut));
  m_auxBar->addAction(c.Action(kAuxZoomOut));
  m_slider = new QSlider(Qt::Horizontal, m_auxBar);
  m_slider->setObjectName(QStringLiteral("ZoomSlider"));
  // Position / 5 is the zoom: 1 to 25 give 0.2 to 5.0.
  m_slider->setRange(1, 25);
  m_slider->setValue(5);
  m_slider->setTickPosition(QSlider::TicksBelow);
  m_slider->setTickInterval(5);
  m_slider->setPageStep(1);
  m_slider->setFixedWidth(283);
  m_slider->setToolTip(QStringLiteral("Suurendus"));
  connect(m_slider, &QSlider::valueChanged, this, &CMainFrame::ApplySliderZoom);
  m_auxBar->addWidget(m_slider);
  c.Action(kAuxZoomIn)->setIcon(ToolbarIcon(kAuxZoomIn));
  m_auxBar->addAction(c.Action(kAuxZoomIn));
  m_zoomLabel = new QLabel(m_auxBar);
  m_zoomLabel->setObjectName(QStringLiteral("ZoomPercent"));
  // Wide enough for "500 %" so the bar does not jump as the zoom changes.
  m_zoomLabel->setMinimumWidth(
      m_zoomLabel->fontMetrics().horizontalAdvance(QStringLiteral("500 %")) + 12);
  m_zoomLabel->setAlignment(Qt::AlignCenter);
  m_zoomLabel->setText(QStringLiteral("100 %"));
  m_auxBar->addWidget(m_zoomLabel);
  addToolBar(Qt::BottomToolBarArea, m_auxBar);
}

QToolBar* CMainFrame::AddUserToolBar(const QString& name, const QList<int>& commands) {
  if (m_userBars.size() >= kMaxUserToolBars) return nullptr;
  auto* bar = new QToolBar(name, this);
  bar->setObjectName(QStringLiteral("UserToolBar%1").arg(m_userBars.size() + 1));
  bar->setIconSize(QSize(16, 16));
  bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QStringList ids;
  for (int id : commands) ids << QString::number(id);
  bar->setProperty("commands", ids);
  // User buttons take their images from UserImages.bmp in the working folder,
  // 16 × 15 pixels each in a row, when the file is there.
  const QImage images(QStringLiteral("UserImages.bmp"));
  int index = 0;
  for (int id : commands) {
    QAction* action = Action(id);
    if (!action) continue;
    QToolButton* button = nullptr;
    if (!images.isNull() && (index + 1) * 16 <= images.width()) {
      button = new QToolButton(bar);
      button->setDefaultAction(action);
      button->setIcon(QIcon(QPixmap::fromImage(images.copy(index * 16, 0, 16, 15))));
      button->setToolButtonStyle(Qt::ToolButtonIconOnly);
      bar->addWidget(button);
    } else {
      bar->addAction(action);
    }
    ++index;
  }
  addToolBar(Qt::TopToolBarArea, bar);
  m_userBars.append(bar);
  return bar;
}

void CMainFrame::CreateStatusBar() {
  statusBar()->showMessage(tr("Ready"));
  statusBar()->installEventFilter(this);
  // The verdict in a larger type than the bar's: the one thing to see at a glance.
  m_verdict = new VerdictBadge(this, 1.25);
  connect(m_verdict, &QPushButton::clicked, this, &CMainFrame::ShowSummary);
  statusBar()->addPermanentWidget(m_verdict);
  // Qt cannot read the lock keys' state; the panes are kept for their place.
  for (const char* key : {"CAP", "NUM", "SCRL"}) {
    auto* label = new QLabel(QString::fromLatin1(key), this);
    label->setEnabled(false);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
    label->setAlignment(Qt::AlignCenter);
    statusBar()->addPermanentWidget(label);
    m_lockIndicators.append(label);
  }
}
