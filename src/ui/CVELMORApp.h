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

  // Names the application for the settings and the desktop.
  static void SetIdentity();
  // Shows the program's own messages in Estonian (unless built in English).
  // True when the translation was installed.
  static bool InstallTranslations();

 private:
  std::unique_ptr<CMainFrame> m_mainFrame;
};
