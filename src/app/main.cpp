// The desktop program: VELMOR's main window with its project windows.
#include <QApplication>
#include <QCommandLineParser>

#include "ui/CVELMORApp.h"

int main(int argc, char* argv[]) {
  int code = 0;
  bool quickly = false;
  {
    QApplication application(argc, argv);
    CVELMORApp::SetIdentity();
    CVELMORApp::InstallTranslations();

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Raudbetoonristlõike kandevõime"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Project files (*.vlm)"),
                                 QStringLiteral("[files...]"));
    parser.process(application);

    CVELMORApp app;
    if (!app.InitInstance(parser.positionalArguments())) return 1;
    code = app.Run();
    quickly = app.EndsQuickly();
  }  // the QApplication takes leave of the desktop here
  if (quickly) CVELMORApp::EndProcess(code);
  return code;
}
