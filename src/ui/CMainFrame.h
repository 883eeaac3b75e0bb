// The main window: menu bar, the three toolbars with the zoom slider, the
// status bar and the project windows as tabs.
#pragma once

#include <QList>
#include <QMainWindow>
#include <memory>

#include "ui/ProjectDocument.h"

class CChildFrame;
class CommandSet;
class CVELMORView;
class QAction;
class QActionGroup;
class QLabel;
class QMdiArea;
class QMenu;
class QSlider;
class QTabBar;
class QToolBar;
class QToolButton;
class VerdictBadge;

class CMainFrame : public QMainWindow {
  Q_OBJECT
 public:
  explicit CMainFrame(QWidget* parent = nullptr);
  ~CMainFrame() override;

  // Runs a command as its menu item or button would.
  void Command(int id);
  QAction* Action(int id) const;
  const CommandSet& Commands() const { return *m_commands; }

  CChildFrame* NewProjectWindow(std::shared_ptr<ProjectDocument> document = nullptr);
  // Opens a file in a new project window, as the command line and a drop
  // do; the window goes away again when the file cannot be read. A file
  // open already brings its window forward instead.
  CChildFrame* OpenInNewWindow(const QString& path);
  // The project window of the file at `path`, or nullptr.
  CChildFrame* WindowOf(const QString& path) const;
  CChildFrame* ActiveFrame() const;
  CVELMORView* ActiveView() const;
  QList<CChildFrame*> ProjectWindows() const;
  QMdiArea* MdiArea() const { return m_mdi; }
  QSlider* ZoomSlider() const { return m_slider; }
  // The zoom in per cent beside the slider.
  QLabel* ZoomLabel() const { return m_zoomLabel; }
  // The governing check of the active project in the status bar, red when
  // the section fails; a click shows the summary.
  VerdictBadge* Verdict() const { return m_verdict; }

  // Shows the window as the user left it; maximised the first time.
  void ShowAsLeft();

  // The menus of the bar now: menu 130 with a project window, 128 without.
  QList<QMenu*> CurrentMenus() const;
  QList<QToolBar*> ToolBars() const;
  QToolBar* AddUserToolBar(const QString& name, const QList<int>& commands);

  static constexpr int kMaxUserToolBars = 10;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // MainFrameMenus.cpp
  void CreateMenus();
  void CreateToolBars();
  void CreateStatusBar();
  void RefreshRecentFiles();
  void FillWindowMenu();
  void FillToolbarsMenu();

  void OnFileOpen();
  void OnFileOpenRecent(int index);
  // Reads `path` into the active project window (or brings forward the
  // window that has it) and shows the cross-section dialog.
  bool OpenInActiveWindow(const QString& path);
  void CreateDocumentMenuButton(QTabBar* tabs);
  void UpdateMenus();
  void ApplySliderZoom();
  void FollowActiveView();
  void ShowZoom(float zoom);
  void ShowVerdict(const CVELMORView* view);
  // The active report at its summary of the checks.
  void ShowSummary();
  void UpdateCaption();
  void OnApplicationLook(int id);
  void OnLanguage(int id);
  void ShowLanguage();
  void SaveBarState();
  void RestoreBarState();
  bool HandleFrameCommand(int id);

  CommandSet* m_commands;
  QMdiArea* m_mdi;
  QToolBar* m_standardBar = nullptr;
  QToolBar* m_dataBar = nullptr;
  QToolBar* m_auxBar = nullptr;
  QList<QToolBar*> m_userBars;
  QSlider* m_slider = nullptr;
  QLabel* m_zoomLabel = nullptr;
  QMetaObject::Connection m_zoomFollow;
  VerdictBadge* m_verdict = nullptr;
  QMetaObject::Connection m_verdictFollow;
  QMetaObject::Connection m_nameFollow;
  bool m_firstRun = true;  // no window state stored yet
  QToolButton* m_documentButton = nullptr;
  QActionGroup* m_looks = nullptr;
  QList<QMenu*> m_menusNoProject;  // menu 128
  QList<QMenu*> m_menusProject;    // menu 130
  QMenu* m_windowMenu = nullptr;
  QMenu* m_toolbarsMenu = nullptr;
  QAction* m_recentPlaceholder = nullptr;
  QList<QLabel*> m_lockIndicators;
  int m_look;
};
