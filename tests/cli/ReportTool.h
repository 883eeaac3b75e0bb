// Runs the velmor-report binary for the exporter's tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <optional>

struct ToolRun {
  int exitCode = -1;
  QByteArray out, err;
};

// How a run is set up beyond its arguments: standard input from a file,
// something done in the child before the tool starts (a resource limit), and
// another copy of the tool to run.
struct ToolSetup {
  QString standardInput;
  std::function<void()> inChild;
  QString program = QStringLiteral(VELMOR_REPORT_BIN);
};

// Runs the tool in `workDir` with a fixed footer date, so runs compare byte
// for byte; `env` adds or overrides variables.
inline ToolRun RunReportTool(const QStringList& args, const QString& workDir,
                             const QProcessEnvironment& env = {}, const ToolSetup& setup = {}) {
  QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
  full.insert("SOURCE_DATE_EPOCH", "1700000000");
  for (const QString& key : env.keys()) full.insert(key, env.value(key));
  QProcess tool;
  tool.setProcessEnvironment(full);
  tool.setWorkingDirectory(workDir);
  if (!setup.standardInput.isEmpty()) tool.setStandardInputFile(setup.standardInput);
  if (setup.inChild) tool.setChildProcessModifier(setup.inChild);
  tool.start(setup.program, args);
  tool.waitForFinished(120000);
  ToolRun run;
  run.exitCode = tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
  run.out = tool.readAllStandardOutput();
  run.err = tool.readAllStandardError();
  return run;
}

// A private settings folder, so the letterhead holds its default firm lines.
inline QProcessEnvironment IsolatedSettings(const QTemporaryDir& dir) {
  QProcessEnvironment env;
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  return env;
}

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The environment of an Estonian session. The locale is compiled into a
// private folder when the system lacks it; nothing: it cannot be had here.
inline std::optional<QProcessEnvironment> EstonianLocale(const QTemporaryDir& dir) {
  QProcessEnvironment env;
  env.insert("LC_ALL", "et_EE.UTF-8");
  const auto decimalPoint = [](const QProcessEnvironment& e) {
    QProcess locale;
    QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
    for (const QString& key : e.keys()) full.insert(key, e.value(key));
    locale.setProcessEnvironment(full);
    locale.start("locale", {"decimal_point"});
    locale.waitForFinished();
    return locale.readAllStandardOutput().trimmed();
  };
  if (decimalPoint(env) == ",") return env;
  QProcess build;
  build.start("localedef", {"-i", "et_EE", "-f", "UTF-8", dir.filePath("et_EE.UTF-8")});
  build.waitForFinished(60000);
  env.insert("LOCPATH", dir.path());
  if (decimalPoint(env) == ",") return env;
  return std::nullopt;
}
