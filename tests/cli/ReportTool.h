// Runs the velmor-report binary for the exporter's tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct ToolRun {
  int exitCode = -1;
  QByteArray out, err;
};

// Runs the tool in `workDir` with a fixed footer date, so runs compare byte
// for byte; `env` adds or overrides variables.
inline ToolRun RunReportTool(const QStringList& args, const QString& workDir,
                             const QProcessEnvironment& env = {}) {
  QProcessEnvironment full = QProcessEnvironment::systemEnvironment();
  full.insert("SOURCE_DATE_EPOCH", "1700000000");
  for (const QString& key : env.keys()) full.insert(key, env.value(key));
  QProcess tool;
  tool.setProcessEnvironment(full);
  tool.setWorkingDirectory(workDir);
  tool.start(QStringLiteral(VELMOR_REPORT_BIN), args);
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
