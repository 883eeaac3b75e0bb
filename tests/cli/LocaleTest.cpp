// An Estonian desktop uses a decimal comma; the report's files must not.

#include <gtest/gtest.h>

#include "cli/ReportTool.h"

TEST(VelmorReportLocale, TextAndPdfAreTheSameBytesUnderACommaLocale) {
  QTemporaryDir dir;
  const std::optional<QProcessEnvironment> estonian = EstonianLocale(dir);
  if (!estonian) GTEST_SKIP() << "the et_EE.UTF-8 locale is neither installed nor buildable";
  QProcessEnvironment c = IsolatedSettings(dir);
  c.insert("LC_ALL", "C");
  QProcessEnvironment et = *estonian;
  // The Estonian run takes the C run's settings folder, so the two runs differ only in their
  // locale and not in the saved settings they read.
  et.insert("XDG_CONFIG_HOME", c.value("XDG_CONFIG_HOME"));

  // With every block selected, most numbers that could take a decimal comma are printed; "-" sends
  // the text to standard output.
  const QStringList args = {"--select", "all", "-o", "-"};
  const ToolRun textC = RunReportTool(args, dir.path(), c);
  const ToolRun textEt = RunReportTool(args, dir.path(), et);
  ASSERT_EQ(textC.exitCode, 0);
  ASSERT_EQ(textEt.exitCode, 0) << textEt.err.toStdString();
  EXPECT_EQ(textC.out, textEt.out);

  ASSERT_EQ(RunReportTool({"--select", "all", "-o", "c.pdf"}, dir.path(), c).exitCode, 0);
  ASSERT_EQ(RunReportTool({"--select", "all", "-o", "et.pdf"}, dir.path(), et).exitCode, 0);
  // The PDFs must match byte for byte.
  EXPECT_EQ(ReadAll(dir.filePath("c.pdf")), ReadAll(dir.filePath("et.pdf")));
}
