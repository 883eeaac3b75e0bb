#include "ui/CVELMORApp.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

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

bool CVELMORApp::InstallTranslations() {
#ifdef VELMOR_ENGLISH_UI
  return false;
#else
  static QTranslator translator;
  static const bool loaded = translator.load(QStringLiteral(":/velmor/i18n/velmor_et.qm"));
  return loaded && QCoreApplication::installTranslator(&translator);
#endif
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
