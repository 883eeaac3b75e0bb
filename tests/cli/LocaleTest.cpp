// An Estonian desktop uses a decimal comma; the report's files must not.
#include <QProcess>
#include <optional>

#include <gtest/gtest.h>

#include "cli/ReportTool.h"

namespace {

// The environment of an Estonian session. The locale is compiled into a
// private folder when the system lacks it; nothing: it cannot be had here.
std::optional<QProcessEnvironment> EstonianLocale(const QTemporaryDir& dir) {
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

}  // namespace

TEST(VelmorReportLocale, TextAndPdfAreTheSameBytesUnderACommaLocale) {
  QTemporaryDir dir;
  const std::optional<QProcessEnvironment> estonian = EstonianLocale(dir);
  if (!estonian) GTEST_SKIP() << "the et_EE.UTF-8 locale is neither installed nor buildable";
  QProcessEnvironment c = IsolatedSettings(dir);
  c.insert("LC_ALL", "C");
  QProcessEnvironment et = *estonian;
  et.insert("XDG_CONFIG_HOME", c.value("XDG_CONFIG_HOME"));

  const QStringList args = {"--select", "all", "-o", "-"};
  const ToolRun textC = RunReportTool(args, dir.path(), c);
  const ToolRun textEt = RunReportTool(args, dir.path(), et);
  ASSERT_EQ(textC.exitCode, 0);
  ASSERT_EQ(textEt.exitCode, 0) << textEt.err.toStdString();
  EXPECT_EQ(textC.out, textEt.out);

  ASSERT_EQ(RunReportTool({"--select", "all", "-o", "c.pdf"}, dir.path(), c).exitCode, 0);
  ASSERT_EQ(RunReportTool({"--select", "all", "-o", "et.pdf"}, dir.path(), et).exitCode, 0);
  EXPECT_EQ(ReadAll(dir.filePath("c.pdf")), ReadAll(dir.filePath("et.pdf")));
}
