#include "ui/CMainFrame.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QSlider>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "ui/AboutDlg.h"
#include "ui/ApplicationLook.h"
#include "ui/CChildFrame.h"
#include "ui/CVELMORView.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/FileCommands.h"
#include "ui/GuideDlg.h"
#include "ui/InputPanel.h"
#include "ui/Language.h"
#include "ui/PaneKeys.h"
#include "ui/Printing.h"
#include "ui/RecentFiles.h"
#include "ui/Settings.h"
#include "ui/ToolbarCustomizeDlg.h"
#include "ui/ToolbarIcons.h"
#include "ui/UndoActions.h"
#include "ui/UserPrompts.h"
#include "ui/VerdictBadge.h"
#include "ui/WindowGeometry.h"
#include "ui/WindowsDlg.h"

namespace {

const char* const kCaption = "VIRIZOZEREDIZE KANDEVÕIME";
// The size of the main window when it is first taken out of its maximised state.
constexpr QSize kFirstSize(1100, 800);

// "Uus projekt", or with the lowest number no open project has yet.
QString NewProjectName(const QList<CChildFrame*>& frames) {
  const QString base = QStringLiteral("Uus projekt");
  QList<int> used;
  for (const CChildFrame* frame : frames) {
    const QString name = frame->Document()->Name();
    if (name == base)
      used << 1;
    else if (name.startsWith(base + QLatin1Char(' ')))
      used << name.mid(base.size() + 1).toInt();
  }
  int number = 1;
  while (used.contains(number)) ++number;
  return number == 1 ? base : QStringLiteral("%1 %2").arg(base).arg(number);
}

// Repaints a window and every widget in it at once.
void RepaintAll(QWidget* widget) {
  widget->update();
  for (QWidget* child : widget->findChildren<QWidget*>()) child->update();
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent)
    : QMainWindow(parent), m_commands(new CommandSet(this)), m_look(StoredApplicationLook()) {
  // The look first: widgets made afterwards are polished once, in their
  // style, where a look applied last polished and laid out every widget of
  // the window a second time (an eighth of the program's start).
  ApplyApplicationLook(m_look);
  m_mdi = new QMdiArea(this);
  InitResources();
  setWindowTitle(QString::fromUtf8(kCaption));
  setObjectName(QStringLiteral("MainFrame"));
  setAcceptDrops(true);
  setWindowIcon(QIcon(QStringLiteral(":/velmor/velmor.svg")));

  m_mdi->setViewMode(QMdiArea::TabbedView);
  m_mdi->setTabsClosable(true);
  m_mdi->setTabsMovable(true);
  m_mdi->setDocumentMode(true);
  m_mdi->setTabShape(QTabWidget::Rounded);
  m_mdi->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // Tabs as wide as their titles, not stretched over the whole row.
  if (auto* tabs = m_mdi->findChild<QTabBar*>()) {
    tabs->setExpanding(false);
    CreateDocumentMenuButton(tabs);
  }
  setCentralWidget(m_mdi);

  connect(m_commands, &CommandSet::Triggered, this, &CMainFrame::Command);
  CreateMenus();
  CreateToolBars();
  CreateStatusBar();
  QDockWidget* panel = AddInputPanel(*this, *m_mdi, {Action(cmd::kUndo), Action(cmd::kRedo)});
  InstallPaneKeys(*this, *m_mdi, *panel->widget());
  connect(static_cast<InputPanel*>(panel->widget())->Badge(), &QPushButton::clicked, this,
          &CMainFrame::ShowSummary);
  RestoreBarState();
  if (QAction* look = Action(m_look)) look->setChecked(true);
  ShowLanguage();

  connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::UpdateMenus);
  UpdateMenus();
  new UndoActions(*m_mdi, Action(cmd::kUndo), Action(cmd::kRedo), this);
}

void CMainFrame::ShowAsLeft() {
  if (m_firstRun) {
    // A size to come back to from the maximised window.
    FitToScreen(this, kFirstSize);
    showMaximized();
    return;
  }
  if (!isMaximized() && !isFullScreen()) KeepOnScreen(this);
  show();
}

QAction* CMainFrame::Action(int id) const { return m_commands->Action(id); }

CChildFrame* CMainFrame::NewProjectWindow(std::shared_ptr<ProjectDocument> document) {
  if (!document) {
    document = std::make_shared<ProjectDocument>();
    document->SetName(NewProjectName(ProjectWindows()));
  }
  auto* frame = new CChildFrame(std::move(document));
  m_mdi->addSubWindow(frame);
  connect(frame, &QObject::destroyed, this,
          [this] { QTimer::singleShot(0, this, &CMainFrame::UpdateMenus); });
  connect(frame, &QWidget::windowTitleChanged, this, &CMainFrame::UpdateCaption);
  connect(frame->View(), &CVELMORView::Told, this,
          [this](const QString& message) { statusBar()->showMessage(message); });
  frame->showMaximized();
  m_mdi->setActiveSubWindow(frame);
  UpdateMenus();
  ApplySliderZoom();
  return frame;
}

CChildFrame* CMainFrame::WindowOf(const QString& path) const {
  for (CChildFrame* frame : ProjectWindows())
    if (frame->Document()->IsFile(path)) return frame;
  return nullptr;
}

CChildFrame* CMainFrame::OpenInNewWindow(const QString& path) {
  // A file has one project: its window comes forward instead of a second copy.
  if (CChildFrame* open = WindowOf(path)) {
    m_mdi->setActiveSubWindow(open);
    return open;
  }
  CChildFrame* frame = NewProjectWindow();
  if (OpenProjectFile(*frame->Document(), frame->View(), path)) return frame;
  delete frame;
  UpdateMenus();
  return nullptr;
}

bool CMainFrame::OpenInActiveWindow(const QString& path) {
  CChildFrame* active = ActiveFrame();
  if (!active) return OpenInNewWindow(path) != nullptr;
  if (CChildFrame* open = WindowOf(path); open && open->Document() != active->Document()) {
    m_mdi->setActiveSubWindow(open);
    return true;
  }
  // The file read replaces the project in every window that shows it.
  if (!OpenProjectFile(*active->Document(), active->View(), path)) return false;
  active->View()->RunDialog(cmd::kSection);
  return true;
}

void CMainFrame::OnFileOpen() {
  CChildFrame* active = ActiveFrame();
  if (!active) {
    // Without a project window the file opens in a new one.
    if (const QString path = AskOpenPath(this); !path.isEmpty()) OpenInNewWindow(path);
    return;
  }
  // Open replaces the active project: unsaved work is asked about first.
  ProjectDocument& project = *active->Document();
  if (!SaveChangesFirst(project, active->View())) return;
  const QString path = AskOpenPath(active->View(), StartFolder(project.FilePath()));
  if (!path.isEmpty()) OpenInActiveWindow(path);
}

void CMainFrame::OnFileOpenRecent(int index) {
  const QString path = RecentFiles::Instance().List().value(index);
  if (path.isEmpty()) return;
  bool opened = false;
  CChildFrame* active = ActiveFrame();
  if (CChildFrame* open = WindowOf(path)) {
    m_mdi->setActiveSubWindow(open);
    opened = true;
  } else if (!active) {
    opened = OpenInNewWindow(path) != nullptr;
  } else if (SaveChangesFirst(*active->Document(), active->View())) {
    opened = OpenInActiveWindow(path);
  } else {
    return;
  }
  // A file that is gone has no place in the list.
  if (!opened && !QFileInfo::exists(path)) RecentFiles::Instance().Remove(path);
}

CChildFrame* CMainFrame::ActiveFrame() const { return CChildFrame::Active(m_mdi); }

CVELMORView* CMainFrame::ActiveView() const {
  CChildFrame* frame = ActiveFrame();
  return frame ? frame->View() : nullptr;
}

QList<CChildFrame*> CMainFrame::ProjectWindows() const {
  QList<CChildFrame*> frames;
  for (QMdiSubWindow* window : m_mdi->subWindowList())
    if (auto* frame = qobject_cast<CChildFrame*>(window)) frames.append(frame);
  return frames;
}

QList<QMenu*> CMainFrame::CurrentMenus() const {
  return ProjectWindows().isEmpty() ? m_menusNoProject : m_menusProject;
}

QList<QToolBar*> CMainFrame::ToolBars() const {
  return QList<QToolBar*>{m_standardBar, m_dataBar, m_auxBar} + m_userBars;
}

void CMainFrame::Command(int id) {
  CVELMORView* view = ActiveView();
  if (view && view->OnCommand(id)) return;
  HandleFrameCommand(id);
}

bool CMainFrame::HandleFrameCommand(int id) {
  if (IsApplicationLook(id)) {
    OnApplicationLook(id);
    return true;
  }
  switch (id) {
    case cmd::kNew:
      NewProjectWindow();
      return true;
    case cmd::kOpen:
      OnFileOpen();
      return true;
    case cmd::kClose:
      if (CChildFrame* frame = ActiveFrame()) frame->close();
      return true;
    case cmd::kNewWindow:
      if (CVELMORView* view = ActiveView()) NewProjectWindow(view->SharedDocument());
      return true;
    case cmd::kPrintSetup: {
      QPageSetupDialog dialog(&SharedPrinter(), this);
      dialog.exec();
      return true;
    }
    case cmd::kExit:
      close();
      return true;
    case cmd::kStatusBar:
      statusBar()->setVisible(Action(cmd::kStatusBar)->isChecked());
      return true;
    case cmd::kWindowsDialog: {
      WindowsDlg dialog(m_mdi, this);
      dialog.exec();
      return true;
    }
    case cmd::kCustomize: {
      ToolbarCustomizeDlg dialog(*this);
      dialog.exec();
      return true;
    }
    case cmd::kGuide: {
      // Beside the work, not over it: the guide stays open while the user edits.
      auto* guide = findChild<GuideDlg*>();
      if (!guide) guide = new GuideDlg(this);
      FitToScreen(guide, guide->size());
      guide->show();
      guide->raise();
      guide->activateWindow();
      return true;
    }
    case cmd::kLanguageSystem:
    case cmd::kLanguageEstonian:
    case cmd::kLanguageEnglish:
      OnLanguage(id);
      return true;
    case cmd::kAbout: {
      CAboutDlg dialog(this);
      dialog.exec();
      return true;
    }
    default:
      break;
  }
  if (id >= cmd::kRecentFirst && id <= cmd::kRecentLast) {
    OnFileOpenRecent(id - cmd::kRecentFirst);
    return true;
  }
  return false;
}

CMainFrame::~CMainFrame() {
  // The project windows close after our members are gone; they must not
  // reach back into the menus while they do.
  // The input panel and the undo actions follow the area too: none of them
  // may hear of a window activated while the frame is half gone.
  m_mdi->disconnect();
  disconnect(m_verdictFollow);
  disconnect(m_zoomFollow);
  for (CChildFrame* frame : ProjectWindows()) disconnect(frame, nullptr, this, nullptr);
  if (QWidget* bar = findChild<QStatusBar*>()) bar->removeEventFilter(this);
}

void CMainFrame::UpdateMenus() {
  const bool hasProject = !ProjectWindows().isEmpty();
  QMenuBar* bar = menuBar();
  const QList<QMenu*> wanted = hasProject ? m_menusProject : m_menusNoProject;
  QList<QMenu*> shown;
  for (QAction* action : bar->actions())
    if (action->menu()) shown.append(action->menu());
  if (shown != wanted) {
    bar->clear();
    for (QMenu* menu : wanted) bar->addMenu(menu);
  }
  // Project commands need a project window.
  for (const CommandInfo& info : CommandTable())
    if (NeedsProjectWindow(info.id)) m_commands->SetAvailable(info.id, hasProject);
  // Undo, Redo and the input panel follow the active project.
  if (auto* undo = findChild<UndoActions*>()) undo->Follow();
  if (auto* panel = findChild<InputPanel*>()) panel->FollowActiveProject();
  FollowActiveView();
  UpdateCaption();
}

void CMainFrame::UpdateCaption() {
  // The project's name before the program's, as desktops show documents.
  const CChildFrame* frame = ActiveFrame();
  const QString name = frame ? frame->windowTitle().trimmed() : QString();
  setWindowTitle(name.isEmpty() ? QString::fromUtf8(kCaption)
                                : name + QStringLiteral(" – ") + QString::fromUtf8(kCaption));
}

void CMainFrame::ApplySliderZoom() {
  CVELMORView* view = ActiveView();
  if (!view || !m_slider) return;
  const float zoom = m_slider->value() / 5.0f;
  if (view->Zoom() != zoom) view->ZoomCentered(zoom);
}

void CMainFrame::FollowActiveView() {
  // The slider and the per cent show the zoom of the active window, however
  // it was set.
  disconnect(m_zoomFollow);
  disconnect(m_verdictFollow);
  CVELMORView* view = ActiveView();
  ShowVerdict(view);
  if (!view) return;
  m_verdictFollow = connect(view, &CVELMORView::ReportRecorded, this, [this, view] {
    if (view == ActiveView()) ShowVerdict(view);
  });
  m_zoomFollow = connect(view, &CZoomView::ZoomChanged, this, &CMainFrame::ShowZoom);
  ShowZoom(view->Zoom());
}

void CMainFrame::ShowVerdict(const CVELMORView* view) {
  const std::vector<CheckRecord> none;
  const std::vector<CheckRecord>& checks = view ? view->Checks() : none;
  if (m_verdict) m_verdict->ShowChecks(checks);
  if (auto* panel = findChild<InputPanel*>()) panel->Badge()->ShowChecks(checks);
}

void CMainFrame::ShowSummary() {
  if (CVELMORView* view = ActiveView()) view->ShowSummary();
}

void CMainFrame::ShowZoom(float zoom) {
  if (!m_slider) return;
  {
    const QSignalBlocker quiet(m_slider);
    m_slider->setValue(qRound(zoom * 5));
  }
  m_zoomLabel->setText(QStringLiteral("%1 %").arg(qRound(zoom * 100)));
}

void CMainFrame::CreateDocumentMenuButton(QTabBar* tabs) {
  // The list of open project windows at the end of the tab row.
  m_documentButton = new QToolButton(tabs);
  m_documentButton->setAutoRaise(true);
  m_documentButton->setArrowType(Qt::DownArrow);
  m_documentButton->setToolTip(tr("Active Documents"));
  m_documentButton->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(m_documentButton);
  connect(menu, &QMenu::aboutToShow, this, [this, menu] {
    menu->clear();
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
      const QString title = window->windowTitle().trimmed();
      QAction* item =
          menu->addAction(window->windowIcon(), title.isEmpty() ? QStringLiteral("(uus)") : title);
      item->setCheckable(true);
      item->setChecked(window == ActiveFrame());
      connect(item, &QAction::triggered, m_mdi,
              [this, window] { m_mdi->setActiveSubWindow(window); });
    }
  });
  m_documentButton->setMenu(menu);
  tabs->installEventFilter(this);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if (m_documentButton && watched == m_documentButton->parent() &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
    const auto* tabs = static_cast<QWidget*>(watched);
    const int side = tabs->height() - 4;
    m_documentButton->setGeometry(tabs->width() - side - 4, 2, side, side);
    m_documentButton->raise();
  }
  // The tick of View › Status Bar is the bar's own state, however it changed.
  if (qobject_cast<QStatusBar*>(watched) && watched->parent() == this &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    Action(cmd::kStatusBar)->setChecked(event->type() == QEvent::ShowToParent);
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::OnApplicationLook(int id) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  m_look = id;
  ApplyApplicationLook(id);
  // The bars and the tab row take the new look now, not at the next resize:
  // the palette reaches them through posted events, delivered here, and
  // each widget is drawn again.
  QCoreApplication::sendPostedEvents();
  for (QWidget* window : QApplication::topLevelWidgets()) RepaintAll(window);
  Action(id)->setChecked(true);
  StoreApplicationLook(id);
  QApplication::restoreOverrideCursor();
}

void CMainFrame::OnLanguage(int id) {
  StoreLanguage(id == cmd::kLanguageEstonian  ? UiLanguage::Estonian
                : id == cmd::kLanguageEnglish ? UiLanguage::English
                                              : UiLanguage::System);
  Action(id)->setChecked(true);
  // Said in both languages: the user may not read the one he left.
  statusBar()->showMessage(QStringLiteral(
      "Keel vahetub programmi järgmisel käivitamisel. / The language changes when the program "
      "starts next."));
}

void CMainFrame::ShowLanguage() {
  switch (StoredLanguage()) {
    case UiLanguage::Estonian:
      Action(cmd::kLanguageEstonian)->setChecked(true);
      break;
    case UiLanguage::English:
      Action(cmd::kLanguageEnglish)->setChecked(true);
      break;
    case UiLanguage::System:
      Action(cmd::kLanguageSystem)->setChecked(true);
      break;
  }
}

void CMainFrame::SaveBarState() {
  auto settings = AppSettings();
  settings->setValue("Workspace/Geometry", saveGeometry());
  QStringList userBars;
  for (QToolBar* bar : m_userBars)
    userBars << bar->windowTitle() + QLatin1Char('=') +
                    bar->property("commands").toStringList().join(QLatin1Char(','));
  settings->setValue("Workspace/UserToolbars", userBars);
  settings->setValue("Workspace/State", saveState());
  settings->setValue("Workspace/StatusBar", !statusBar()->isHidden());
}

void CMainFrame::RestoreBarState() {
  auto settings = AppSettings();
  for (const QString& entry : settings->value("Workspace/UserToolbars").toStringList()) {
    QList<int> ids;
    for (const QString& id : entry.section(QLatin1Char('='), 1).split(',', Qt::SkipEmptyParts))
      ids << id.toInt();
    AddUserToolBar(entry.section(QLatin1Char('='), 0, 0), ids);
  }
  m_firstRun = !restoreGeometry(settings->value("Workspace/Geometry").toByteArray());
  restoreState(settings->value("Workspace/State").toByteArray());
  statusBar()->setHidden(!settings->value("Workspace/StatusBar", true).toBool());
  // The tick tells whether the bar is there, shown yet or not.
  Action(cmd::kStatusBar)->setChecked(!statusBar()->isHidden());
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // Each project window asks about unsaved work; a Cancel keeps the program open.
  for (CChildFrame* frame : ProjectWindows()) {
    if (!frame->close()) {
      event->ignore();
      return;
    }
  }
  SaveBarState();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) OpenInNewWindow(url.toLocalFile());
  event->acceptProposedAction();
}
