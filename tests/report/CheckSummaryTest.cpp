// The summary of checks: which check governs, how record names are written,
// and the summary table that closes the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/BlockLines.h"
#include "report/CheckSummary.h"
#include "report/JsonExport.h"

namespace {

using blocktest::AllInColor;
using blocktest::DrawnText;
using blocktest::LinesWith;
using blocktest::LineWith;

CheckRecord Check(const char* name, double E_d, double R_d) {
  return MakeCheck("bending", name, "6.1", E_d, R_d, "kNm");
}

TEST(CheckSummary, GoverningCheckPrefersFailuresThenTheLargestUtilisation) {
  struct Case {
    const char* what;
    std::vector<CheckRecord> checks;
    const char* governing;  // nullptr: none
    bool passed;
  };
  const Case cases[] = {
      {"no checks", {}, nullptr, true},
      {"all pass", {Check("a", 5, 10), Check("b", 9, 10), Check("c", 7, 10)}, "b", true},
      {"a failure beats a larger passing ratio",
       {Check("a", 9, 10), Check("b", 11, 10)},
       "b",
       false},
      // Nothing to compare with: a failure without a ratio is the worst there is,
      // a pass without one the least telling.
      {"failure without a ratio", {Check("a", 15, 10), Check("b", 1, 0)}, "b", false},
      {"pass without a ratio", {Check("a", 0, 0), Check("b", 3, 10)}, "b", true},
  };
  for (const Case& c : cases) {
    const CheckRecord* governing = GoverningCheck(c.checks);
    if (c.governing == nullptr)
      EXPECT_EQ(governing, nullptr) << c.what;
    else
      EXPECT_EQ(governing ? governing->name : "-", c.governing) << c.what;
    EXPECT_EQ(AllChecksPassed(c.checks), c.passed) << c.what;
  }
}

TEST(CheckSummary, RecordNamesSplitIntoBaseSubscriptAndRest) {
  struct Case {
    const char* name;
    const char* base;
    bool greek;
    const char* subscript;
    const char* rest;
    const char* text;
  };
  const Case cases[] = {
      {"M_Rd", "M", false, "Rd", "", "M Rd "},
      {"V_Rd,max 2", "V", false, "Rd,max", " 2", "V Rd,max  2"},
      {"sigma_s", "s", true, "s", "", "σ s "},
      {"A'_s,min", "A'", false, "s,min", "", "A' s,min "},
      {"w", "w", false, "", "", "w"},
  };
  for (const Case& c : cases) {
    const CheckNameParts parts = SplitCheckName(c.name);
    EXPECT_EQ(parts.base, c.base) << c.name;
    EXPECT_EQ(parts.greek, c.greek) << c.name;
    EXPECT_EQ(parts.subscript, c.subscript) << c.name;
    EXPECT_EQ(parts.rest, c.rest) << c.name;
    EXPECT_EQ(CheckNameText(c.name), c.text) << c.name;
  }
}

TEST(CheckSummary, CheckLineNamesTheCountTheGoverningCheckAndTheVerdict) {
  EXPECT_EQ(CheckLine("a.vlm", {}), "a.vlm: 0 checks, passed");
  EXPECT_EQ(CheckLine("a.vlm", {Check("w_k", 0.279, 0.3)}),
            "a.vlm: 1 check, governing w_k η = 0.93, passed");
  EXPECT_EQ(CheckLine("b.vlm", {Check("M_Rd", 500, 1000), Check("V_Rd,max 1", 2600, 2389)}),
            "b.vlm: 2 checks, governing V_Rd,max 1 η = 1.09, failed");
}

// The summary's lines, from its title on.
std::vector<std::string> SummaryLines(const RecordedPass& r) {
  std::vector<std::string> lines;
  for (const BodyLine& line : AllBodyLines(r))
    if (!lines.empty() || line.text == "KONTROLLIDE KOKKUVÕTE") lines.push_back(line.text);
  return lines;
}

TEST(SummaryBlock, ClosesTheReportWithOneRowPerCheckInPrintOrder) {
  const RecordedPass r = RecordPass(AllBlocks());
  const std::vector<CheckRecord>& checks = r.checks;
  ASSERT_FALSE(checks.empty());
  const std::vector<std::string> lines = SummaryLines(r);
  // Title, header, the rows, a blank line and the governing line.
  ASSERT_EQ(lines.size(), checks.size() + 4);
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines[1], "Kontroll\tEVS-EN 1992-1-1\tE d\tR d\tη\tOtsus");
  // Each row starts with its record's name as the report writes it.
  const auto collapse = [](const std::string& text) {
    std::string out;
    for (char c : text)
      if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
  };
  for (size_t i = 0; i < checks.size(); ++i)
    EXPECT_EQ(collapse(lines[i + 2].substr(0, lines[i + 2].find('\t'))),
              collapse(CheckNameText(checks[i].name)))
        << i;
  // The bending verdict: M_Ed = 500 kNm against M_Rd, η = 500/M_Rd.
  const CheckRecord& bending = checks.front();
  EXPECT_EQ(bending.name, "M_Rd");
  EXPECT_EQ(bending.E_d, 500);
  EXPECT_TRUE(bending.passed);
  EXPECT_EQ(lines.back().rfind("Määrav kontroll: ", 0), 0u);
  EXPECT_NE(lines.back().find("Korras!"), std::string::npos);
}

// A value that is not a finite number proves nothing either way: it fails.
TEST(CheckSummary, ANonFiniteValueFailsItsCheck) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(Check("finite", 5, 10).passed);
  EXPECT_FALSE(Check("infinite capacity", 5, kInf).passed);
  EXPECT_FALSE(Check("minus infinite demand", -kInf, 10).passed);
  EXPECT_FALSE(Check("demand not a number", kNaN, 10).passed);
  EXPECT_FALSE(Check("capacity not a number", 5, kNaN).passed);
  // Nor is there a ratio to show: the check governs as a failure without one.
  EXPECT_TRUE(std::isnan(Check("infinite capacity", 5, kInf).Utilisation()));
  const std::vector<CheckRecord> checks = {Check("a", 9, 10), Check("b", 5, kInf)};
  EXPECT_EQ(GoverningCheck(checks)->name, "b");
}

// γ_c = 0 makes f_cd = f_ck/γ_c infinite: C_Rd,c = 0.18/γ_c (6.2.2(1)) and
// V_Rd,max (6.2.3(3)) follow it to infinity, a resistance no section has.
// Such a project must not pass, whatever else its numbers say.
TEST(SummaryBlock, AZeroSafetyFactorNeverPasses) {
  CVELMORDoc doc;
  doc.m_gammaC = 0;
  const RecordedPass r = RecordPass(AllBlocks(doc));
  ASSERT_FALSE(r.checks.empty());
  EXPECT_FALSE(AllChecksPassed(r.checks));
  EXPECT_NE(SummaryLines(r).back().find("Ei rahulda!"), std::string::npos);
}

TEST(SummaryBlock, AFailingSectionIsRedInItsRowAndInTheGoverningLine) {
  CVELMORDoc doc;
  doc.m_MEd = 5000;  // far beyond what 2714 mm² of steel at d = 838 mm can carry
  const RecordedPass r = RecordPass(AllBlocks(doc));
  ASSERT_FALSE(r.checks.empty());
  EXPECT_FALSE(r.checks.front().passed);
  EXPECT_TRUE(AllInColor(LineWith(r.list, "5000.0 kNm"), kRed));
  const std::vector<DrawnText> governing = LineWith(r.list, "Määrav kontroll: ");
  EXPECT_TRUE(AllInColor(governing, kRed));
  EXPECT_NE(SummaryLines(r).back().find("Ei rahulda!"), std::string::npos);
}

// The summary judges every check, printed or not: a row whose block this
// report leaves out says so after its name, and the governing line covers
// all rows.
TEST(SummaryBlock, RowsOfBlocksNotPrintedSaySo) {
  struct Case {
    const char* what;
    CVELMORDoc doc;
    const char* printed;  // the one checking block printed, or none
  };
  CVELMORDoc inputsOnly;
  inputsOnly.m_showConcrete = inputsOnly.m_showSteel = inputsOnly.m_showShearConcrete = 1;
  CVELMORDoc bendingOnly;
  bendingOnly.m_showBending = 1;
  CVELMORDoc failing;
  failing.m_MEd = 5000;  // M_Rd of the default section is 936.4 kNm
  const Case cases[] = {{"new project", CVELMORDoc{}, ""},
                        {"input blocks only", inputsOnly, ""},
                        {"bending only", bendingOnly, "bending"},
                        {"failing, nothing printed", failing, ""}};
  for (const Case& c : cases) {
    const RecordedPass r = RecordPass(c.doc);
    const std::vector<CheckRecord>& all = r.results.checks;
    const std::vector<std::string> lines = SummaryLines(r);
    ASSERT_EQ(lines.size(), all.size() + 4) << c.what;
    for (size_t i = 0; i < all.size(); ++i) {
      const std::string name = lines[i + 2].substr(0, lines[i + 2].find('\t'));
      const bool marked = name.find("(ei trükita)") != std::string::npos;
      EXPECT_EQ(marked, all[i].block != c.printed) << c.what << ": " << name;
    }
    EXPECT_EQ(lines.back().find("Ei rahulda!") != std::string::npos, !AllChecksPassed(all))
        << c.what;
  }
}

TEST(SummaryBlock, TheTableIsNeverSplitAcrossPages) {
  // Every selection of the checking blocks moves the summary about the
  // pages; its title and last row must always share one page.
  for (int mask = 1; mask < 32; ++mask) {
    CVELMORDoc doc = AllBlocks();
    doc.m_showBending = mask & 1;
    doc.m_showCracks = (mask >> 1) & 1;
    doc.m_showStirrups = (mask >> 2) & 1;
    doc.m_showRequiredSteel = (mask >> 3) & 1;
    doc.m_showDeflection = (mask >> 4) & 1;
    const RecordedPass r = RecordPass(doc);
    if (r.checks.empty()) continue;
    const std::vector<DrawnText> title = LineWith(r.list, "KONTROLLIDE KOKKUVÕTE");
    const std::vector<DrawnText> last = LineWith(r.list, "Määrav kontroll: ");
    ASSERT_FALSE(title.empty());
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(title.front().text.lineY / 1229, last.front().text.lineY / 1229) << mask;
  }
}

}  // namespace

namespace {

TEST(SummaryJson, CarriesEveryRecordAndTheProjectVerdict) {
  CVELMORDoc doc = AllBlocks();
  doc.m_MEd = 5000;
  const RecordedPass r = RecordPass(doc);
  const std::string json = ExportJson(doc, r.results, r.pass.pageCount);
  EXPECT_NE(json.find(R"("checks": [)"), std::string::npos);
  EXPECT_NE(json.find(R"("name": "M_Rd")"), std::string::npos);
  EXPECT_NE(json.find(R"("clause": "6.1")"), std::string::npos);
  EXPECT_NE(json.find(R"("E_d": 5000)"), std::string::npos);
  EXPECT_NE(json.find("\n  \"passed\": false"), std::string::npos);
}

}  // namespace

namespace {

TEST(SummaryBlock, TheDefaultProjectsChecksInReportOrder) {
  // The default beam (b_w 600, h 900, d 838, C30/37, B500, 6 Ø24 + 4 Ø12,
  // Ø10 stirrups with two legs), every block selected:
  //   6.1        M_Rd by equilibrium, x = 107.2 mm: 936.4 kNm against 500 kNm
  //   9.2.1.1(1) A_s,min = 0.26·2.896/500·600·838 = 757.3 mm²
  //   9.2.1.1(3) A_s,max = 0.04·600·900 = 21600 mm²
  //   7.2(5)     σ_s = 189.9 MPa ≤ 0.8·500 = 400 MPa (cracked, top bars at (α_e − 1)·A_s2)
  //   7.3.1(5)   w_k = 0.222 mm ≤ 0.3 mm
  //   7.3.2(2)   A_s,min = 0.4·0.65·2.8965·(600·450)/500 = 406.7 mm² ≤ 2714.3 mm²
  //   7.4.1(4)   w = 19.96 + 7.20 (shrinkage, (7.21)) = 27.2 mm ≤ 12000/250 = 48 mm
  //   (6.9)      V_Rd,max = 600·754.2·0.528·20/(2.5 + 0.4) = 1647.8 kN
  //   (6.8)      V_Rd,s = 157.08·754.2·434.78·2.5/s: 613.2 kN at 210 mm, 444.0 kN at 290 mm
  //   6.1        A_s,req = 1415.6 mm² against 2714.3 mm²
  const std::vector<std::string> expected = {
      "KONTROLLIDE KOKKUVÕTE",
      "Kontroll\tEVS-EN 1992-1-1\tE d\tR d\tη\tOtsus",
      "M Rd\t6.1\t500.0 kNm\t936.4 kNm\t0.53\tKorras!",
      "A s,min\t9.2.1.1(1)\t757.3 mm²\t2714.3 mm²\t0.28\tKorras!",
      "A s,max\t9.2.1.1(3)\t2714.3 mm²\t21600.0 mm²\t0.13\tKorras!",
      "A' s,max\t9.2.1.1(3)\t452.4 mm²\t21600.0 mm²\t0.02\tKorras!",
      "σ s\t7.2(5)\t189.9 MPa\t400.0 MPa\t0.47\tKorras!",
      "w k\t7.3.1(5)\t0.222 mm\t0.300 mm\t0.74\tKorras!",
      "A s,min\t7.3.2(2)\t406.7 mm²\t2714.3 mm²\t0.15\tKorras!",
      "w \t7.4.1(4)\t27.2 mm\t48.0 mm\t0.57\tKorras!",
      "V Rd,max 1\t6.2.3(3)\t600.0 kN\t1647.8 kN\t0.36\tKorras!",
      "V Rd,s 1\t6.2.3(3)\t600.0 kN\t613.2 kN\t0.98\tKorras!",
      "V Rd,max 2\t6.2.3(3)\t400.0 kN\t1647.8 kN\t0.24\tKorras!",
      "V Rd,s 2\t6.2.3(3)\t400.0 kN\t444.0 kN\t0.90\tKorras!",
      "A s,req\t6.1\t1415.6 mm²\t2714.3 mm²\t0.52\tKorras!",
      "",
      "Määrav kontroll: V Rd,s 1,  η = 0.98     Ristlõige rahuldab kõiki kontrolle.  Korras!",
  };
  EXPECT_EQ(SummaryLines(RecordPass(AllBlocks())), expected);
}

}  // namespace
