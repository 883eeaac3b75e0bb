#include "ui/CVELMORApp.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/Language.h"
#include "ui/ToolbarIcons.h"

CVELMORApp::CVELMORApp() = default;
CVELMORApp::~CVELMORApp() = default;

void CVELMORApp::SetIdentity() {
  QApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
  QApplication::setApplicationName(QStringLiteral("VELMOR"));
  QApplication::setApplicationDisplayName(QStringLiteral("VELMOR"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QGuiApplication::setDesktopFileName(QStringLiteral("velmor"));
  InitResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/velmor/velmor.svg")));
}

bool CVELMORApp::InstallTranslations() {
  return UseEstonian(MeansEstonian(StoredLanguage(), QLocale::system()));
}

bool CVELMORApp::InitInstance(const QStringList& files) {
  SetIdentity();
  m_mainFrame = std::make_unique<CMainFrame>();
  if (files.isEmpty()) {
    m_mainFrame->NewProjectWindow();
  } else {
    for (const QString& file : files) m_mainFrame->OpenInNewWindow(file);
  }
  m_mainFrame->ShowAsLeft();
  return true;
}

int CVELMORApp::Run() {
  const int code = QApplication::exec();
  // The close of the main window ran every question about unsaved work
  // and wrote the window state; a window still open means the loop ended
  // some other way, and everything goes the long way as before.
  if (m_mainFrame && !m_mainFrame->isVisible() && m_mainFrame->ProjectWindows().isEmpty()) {
    // Taking the window's widgets apart one by one was half the work from
    // File › Exit to the end of the process. The QApplication still
    // goes the usual way after this, so Qt hands the clipboard over and
    // leaves the session and the display as it always does; the window is
    // kept reachable so that a leak checker does not count it.
    s_keptWindow = m_mainFrame.release();
    m_endsQuickly = true;
  }
  return code;
}

void CVELMORApp::EndProcess(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}
