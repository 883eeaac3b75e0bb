// The application object: sets up the program's identity and settings,
// creates the main window and opens the files of the command line.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class CMainFrame;

class CVELMORApp : public QObject {
  Q_OBJECT
 public:
  CVELMORApp();
  ~CVELMORApp() override;

  // Call once the QApplication exists. `files` are the command line's file
  // arguments: each opens in a window of its own; none gives one new project.
  bool InitInstance(const QStringList& files);
  CMainFrame* MainFrame() const { return m_mainFrame.get(); }

  // Runs the program until its main window closes; returns the exit code.
  // When the window closed the usual way — every project window gone, each
  // having asked about unsaved work first, and the window state written to
  // the settings — nothing of the user's is left in it, and the window is
  // kept for the end of the process instead of being taken apart widget by
  // widget.
  int Run();
  // Whether Run kept the window: the process may then end with EndProcess
  // once the QApplication is gone.
  bool EndsQuickly() const { return m_endsQuickly; }
  // Ends the process with `code` after flushing the standard streams,
  // without running the destructors of static objects or unloading the
  // libraries: every file is written and closed by then.
  [[noreturn]] static void EndProcess(int code);

  // Names the application for the settings and the desktop.
  static void SetIdentity();
  // Speaks the language of the settings or the system (see Language.h).
  // True when the Estonian texts were installed.
  static bool InstallTranslations();

 private:
  std::unique_ptr<CMainFrame> m_mainFrame;
  bool m_endsQuickly = false;
  static inline CMainFrame* s_keptWindow = nullptr;  // see Run
};
