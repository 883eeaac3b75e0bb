// Projects read from and saved to .vlm files through the command line.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/ReportTool.h"

namespace {

// Each test gets its own temporary folder. It is the tool's working folder and also holds its
// settings, so relative names like "x.vlm" are created and read there.
class ProjectInput : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  // Starts from the isolated settings, then lets `env` add or override variables, so a test can
  // change the locale without losing the private settings folder.
  ToolRun Run(const QStringList& args, QProcessEnvironment env = {}) {
    QProcessEnvironment all = IsolatedSettings(dir);
    for (const QString& key : env.keys()) all.insert(key, env.value(key));
    return RunReportTool(args, dir.path(), all);
  }
  // Gives the absolute path of a name the tool was given relative to its working folder.
  QString Path(const QString& name) const { return dir.filePath(name); }
};

}  // namespace

// The first run has no input file and saves the default project. The second reads it back and
// saves it again, and the bytes must match, so reading and writing round-trip.
TEST_F(ProjectInput, SaveWritesTheProjectFileAndSavingItAgainGivesTheSameBytes) {
  const ToolRun save = Run({"--save", "x.vlm"});
  ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
  EXPECT_TRUE(save.out.isEmpty());  // a run that only saves prints no report
  const QByteArray bytes = ReadAll(Path("x.vlm"));
  // 46 CRLF pairs means 46 lines, each ended by CRLF, the last one included.
  EXPECT_EQ(bytes.count("\r\n"), 46);
  EXPECT_TRUE(bytes.endsWith("\r\n"));

  const ToolRun again = Run({"x.vlm", "--save", "y.vlm"});
  ASSERT_EQ(again.exitCode, 0) << again.err.toStdString();
  EXPECT_EQ(ReadAll(Path("y.vlm")), bytes);
}

// The Estonian locale's decimal point is a comma, since EstonianLocale returns only when `locale
// decimal_point` prints ",". Equal bytes show that numbers are written with '.' whatever the
// locale.
TEST_F(ProjectInput, SavedFileIsTheSameUnderACommaLocale) {
  ASSERT_EQ(Run({"--save", "c.vlm"},
                [] {
                  QProcessEnvironment e;
                  e.insert("LC_ALL", "C");
                  return e;
                }())
                .exitCode,
            0);
  const std::optional<QProcessEnvironment> et = EstonianLocale(dir);
  // Skipped when the locale is neither installed nor buildable with localedef.
  if (!et) GTEST_SKIP() << "the et_EE.UTF-8 locale is neither installed nor buildable";
  ASSERT_EQ(Run({"--save", "et.vlm"}, *et).exitCode, 0);
  EXPECT_EQ(ReadAll(Path("c.vlm")), ReadAll(Path("et.vlm")));
}

TEST_F(ProjectInput, AReadProjectHoldsTheSavedValues) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  const ToolRun fromFile = Run({"p.vlm", "--format", "json"});
  ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
  // Reads the "inputs" object of the JSON report, both for the read project and for a fresh
  // default run.
  QJsonObject read = QJsonDocument::fromJson(fromFile.out).object()["inputs"].toObject();
  QJsonObject fresh =
      QJsonDocument::fromJson(Run({"--format", "json"}).out).object()["inputs"].toObject();
  // The file holds the values as the pass normalises them: no flange, so its
  // depth is 0; row 0 of the bar tables stands for the 10 mm stirrup.
  EXPECT_EQ(read["m_hf"].toDouble(), 0);
  EXPECT_EQ(read["m_tension"][0]["diameter"].toDouble(), 10);
  EXPECT_EQ(read["m_compression"][0]["diameter"].toDouble(), 10);
  // These three keys differ because the file holds normalised values. After removing them from
  // both objects, every other input must match exactly.
  for (const char* normalised : {"m_hf", "m_tension", "m_compression"}) {
    read.remove(normalised);
    fresh.remove(normalised);
  }
  EXPECT_EQ(read, fresh);
}

// With a folder as -o, each input gets its own output named after the project with the format's
// extension: a.vlm becomes a.txt.
TEST_F(ProjectInput, SeveralProjectsIntoAFolder) {
  ASSERT_EQ(Run({"--save", "a.vlm"}).exitCode, 0);
  ASSERT_EQ(Run({"--save", "b.vlm"}).exitCode, 0);
  // The folder must exist before the run; without it the tool exits 1.
  QDir(dir.path()).mkdir("out");
  const ToolRun run = Run({"a.vlm", "b.vlm", "-o", "out/", "--format", "txt"});
  ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
  EXPECT_EQ(QDir(Path("out")).entryList(QDir::Files, QDir::Name), (QStringList{"a.txt", "b.txt"}));
}

TEST_F(ProjectInput, ASelectionOverrideIsNotSaved) {
  ASSERT_EQ(Run({"--save", "plain.vlm"}).exitCode, 0);
  // The selection applies only to this run's report: r.txt is written, yet the saved file equals a
  // plain save.
  ASSERT_EQ(Run({"--select", "all", "-o", "r.txt", "--save", "selected.vlm"}).exitCode, 0);
  EXPECT_EQ(ReadAll(Path("selected.vlm")), ReadAll(Path("plain.vlm")));
  EXPECT_TRUE(QFileInfo::exists(Path("r.txt")));
}

// Lines 43 to 46 of the default project: α_cc, k_1 … k_4, k_t; w_max, RH;
// M_Ek, N_Et; b_f,a, h_f,a.
constexpr char kDefaultLines43To46[] =
    "1.000000 0.800000 0.500000 3.400000 0.425000 0.400000 \r\n0.300000 50.000000 \r\n"
    "0.000000 0.000000 \r\n0.000000 0.000000 \r\n";

TEST_F(ProjectInput, AnOlderFileOpensWithTheDefaultsOfLines43To46) {
  // The fixture was written before lines 43 to 46; saving it adds them.
  QFile::copy(QStringLiteral(VELMOR_FIXTURES "/estonian-cp1257.vlm"), Path("old.vlm"));
  const QByteArray old = ReadAll(Path("old.vlm"));
  // This assertion guards that the fixture really is in the older 42-line form.
  ASSERT_EQ(old.count("\r\n"), 42);
  ASSERT_EQ(Run({"old.vlm", "--save", "new.vlm"}).exitCode, 0);
  EXPECT_EQ(ReadAll(Path("new.vlm")), old + kDefaultLines43To46);

  const QJsonObject inputs = QJsonDocument::fromJson(Run({"old.vlm", "--format", "json"}).out)
                                 .object()["inputs"]
                                 .toObject();
  EXPECT_EQ(inputs["m_alphaCC"].toDouble(), 1.0);
  EXPECT_EQ(inputs["m_k1"].toDouble(), 0.8);
  EXPECT_EQ(inputs["m_wMax"].toDouble(), 0.3);
  EXPECT_EQ(inputs["m_RH"].toDouble(), 50);
}

TEST_F(ProjectInput, Lines43To46AreReadSavedAndExported) {
  ASSERT_EQ(Run({"--save", "p.vlm"}).exitCode, 0);
  QByteArray bytes = ReadAll(Path("p.vlm"));
  ASSERT_TRUE(bytes.endsWith(kDefaultLines43To46));
  // sizeof counts the terminating NUL, so subtracting 1 chops exactly the default lines off the
  // end.
  bytes.chop(static_cast<qsizetype>(sizeof kDefaultLines43To46 - 1));
  bytes +=
      "0.850000 1.600000 1.000000 3.000000 0.400000 0.400000 \r\n0.200000 80.000000 \r\n"
      "550.000000 -120.000000 \r\n900.000000 120.000000 \r\n";
  QFile edited(Path("q.vlm"));
  ASSERT_TRUE(edited.open(QIODevice::WriteOnly));
  edited.write(bytes);
  edited.close();

  ASSERT_EQ(Run({"q.vlm", "--save", "r.vlm"}).exitCode, 0);
  // The edited values are written back exactly as they were given, with six decimals.
  EXPECT_EQ(ReadAll(Path("r.vlm")), bytes);

  // Selecting the deflection block puts its results and verdicts under "blocks" in the JSON.
  const ToolRun json = Run({"q.vlm", "--select", "deflection", "--format", "json"});
  ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
  const QJsonObject root = QJsonDocument::fromJson(json.out).object();
  const QJsonObject inputs = root["inputs"].toObject();
  EXPECT_EQ(inputs["m_alphaCC"].toDouble(), 0.85);
  EXPECT_EQ(inputs["m_k1"].toDouble(), 1.6);
  EXPECT_EQ(inputs["m_k2"].toDouble(), 1.0);
  EXPECT_EQ(inputs["m_k3"].toDouble(), 3.0);
  EXPECT_EQ(inputs["m_k4"].toDouble(), 0.4);
  EXPECT_EQ(inputs["m_kt"].toDouble(), 0.4);
  EXPECT_EQ(inputs["m_wMax"].toDouble(), 0.2);
  EXPECT_EQ(inputs["m_RH"].toDouble(), 80);
  EXPECT_EQ(inputs["m_MEk"].toDouble(), 550);
  EXPECT_EQ(inputs["m_NEt"].toDouble(), -120);
  EXPECT_EQ(inputs["m_bfa"].toDouble(), 900);
  EXPECT_EQ(inputs["m_hfa"].toDouble(), 120);
  // RH and the bottom flange reach the creep coefficient: the 900 × 120
  // flange under the 600 × 900 web gives A_c = 540000 + 300·120 = 576000 mm²
  // and u = 2·900 + 2·600 + 2·300 = 3600 mm, h_0 = 2·576000/3600 = 320 mm;
  // with f_cm = 38 MPa and t_0 = 14 days,
  // φ_RH = (1 + 0.2/0.683990·0.944059)·0.983687 = 1.255228 (B.3b).
  const QJsonObject deflection = root["blocks"]["deflection"].toObject();
  // The 1e-6 tolerance matches the six decimals of the figure worked out above.
  EXPECT_NEAR(deflection["results"]["phi_RH"].toDouble(), 1.255228, 1e-6);
  EXPECT_TRUE(deflection["verdicts"]["w"].toBool());
}
