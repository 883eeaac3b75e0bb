#include "ui/CVELMORApp.h"

#include <QApplication>
#include <QIcon>

#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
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
