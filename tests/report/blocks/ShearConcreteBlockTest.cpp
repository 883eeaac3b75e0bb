/*
 * Tests the shear resistance block of a section without shear reinforcement, from two sides. The
 * computed values come from FillWorkingValues followed by ComputeShearConcrete. The printed rows
 * come from a recorded pass that has only this block switched on. The tests cover which width is
 * used, the exact order of every row, degenerate inputs that must still print the full block, and
 * the extra row that appears when the prestress is capped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calc/Calculate.h"
#include "calc/ShearConcrete.h"
#include "report/BlockResults.h"
#include "support/BodyLines.h"

namespace {

// Skips the report and returns the raw results, with the working values filled from the project
// first.
ShearConcreteResult ShearValues(const CVELMORDoc& doc) {
  return ComputeShearConcrete(FillWorkingValues(doc));
}

// A default-constructed doc is the default project, so ShearOnly() alone gives the reference
// block.
CVELMORDoc ShearOnly(CVELMORDoc doc = {}) {
  doc.m_showShearConcrete = 1;
  return doc;
}

}  // namespace

// A T-section uses b_w; the ratio is 1608.495/(300·838) ≈ 0.0064 and prints as 0.006. When b_w is
// 0, the width falls back to the flange's 600.
TEST(ShearConcrete, WidthIsTheWebOrTheFlangeWithoutWeb) {
  CVELMORDoc tee;
  tee.m_bf = 1500;
  tee.m_hf = 200;
  tee.m_bw = 300;
  tee.m_hw = 700;
  CVELMORDoc noWeb;
  noWeb.m_bf = 600;
  noWeb.m_hf = 900;
  noWeb.m_bw = 0;

  const ShearConcreteResult t = ShearValues(tee);
  EXPECT_DOUBLE_EQ(t.b_shear, 300);
  EXPECT_NEAR(t.rho_1, 1608.495 / (300 * 838), 1e-7);
  const std::string text = RecordPass(ShearOnly(tee)).Text();
  EXPECT_NE(text.find("Elemendi laius bw  = 300.0 mm\n"), std::string::npos);
  EXPECT_NE(text.find("A s /(bw ×d) = 1608.5/(300.0×838.0) = 0.006\n"), std::string::npos);

  // Dropping the web leaves the effective depth at the default 838, so only the width changes.
  EXPECT_DOUBLE_EQ(FillWorkingValues(noWeb).d, 838);
  const ShearConcreteResult n = ShearValues(noWeb);
  EXPECT_DOUBLE_EQ(n.b_shear, 600);
}

TEST(ShearConcrete, DefaultBlockPrintsEveryRowInOrder) {
  const std::vector<std::string> expected = {
      "",
      "",
      "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS",
      "",
      "Betoonelemendi põikjõukandevõime VRd,c",
      "",
      "V Rd,c  = [C Rd,c×k(100ρ 1 ×f ck)1/3 + k1 ×σ cp ]×b w ×d",
      "Toel ankurdatud tõmbearmatuuri pindala A s1  = 1608.5 mm²",
      "Eelpinge σ cp  =    0.0 MPa",
      "Elemendi laius bw  = 600.0 mm",
      "Elemendi kasuskõrgus d  = 838.0 mm",
      "Koefitsent C Rd,c  = 0,18/γ c  = 0.120",
      "Koefitsent k = MIN[(1+(200/d)1/2 ; 2] = MIN[(1+(200/838.0)1/2 ; 2] = MIN[1.489; 2] = 1.489",
      "Koefitsent k 1  = 0.150",
      "Koefitsent ρ 1  = MIN[A s /(b w ×d); 0,020] ",
      "A s /(bw ×d) = 1608.5/(600.0×838.0) = 0.003",
      "ρ 1  = MIN[0.003;0.020] = 0.003",
      "",
      "V Rd,c  = [C Rd,c×k(100ρ 1 ×f ck)1/3 + k1 ×σ cp ]×b w ×d",
      "V Rd,c  = [0.120×1.489×(100×0.003×30.0)1/3 + 0.150×0.0]×600.0×838.0 / 1000 = 190.9 kN",
      "",
      "Tala elemendi korral v min  = 0,035×k3/2 ×fck 1/2",
      "v min  = 0,035×1.4893/2 ×30.01/2 = 0.348 MPa",
      "V Rd,c,min  = [v min + k1 ×σ cp ]×b w ×d",
      "V Rd,c,min = [0.348 + 0.150×0.0]×600.0×838.0 / 1000 = 175.0 kN",
      "",
      "V Rd,c  = MAX(190.9, 175.0) = 190.9 kN",
      "",
      "Plaatidel, kui võimalik koormuse põikjaotus",
      "v min  = (0.34/γ c )×fck1/2 ",
      "v min  = (0,34/1.5)×30.01/2 = 1.242 MPa",
      "V Rd,c,min = [1.242 + 0.150×0.0]×600.0×838.0 / 1000 = 624.2 kN",
      "",
      "V Rd,c  = MAX(190.9, 624.2) = 624.2 kN",
  };
  // The comparison takes the whole list, blank rows included: 34 rows without the prestress bound.
  const RecordedPass r = RecordPass(ShearOnly());
  EXPECT_EQ(BodyTexts(r), expected);

  // The block's results reach the exporter by name.
  bool found = false;
  // Results reach the exporter only through their block's name and each value's name, so both
  // names are checked.
  for (const NamedResult& result : BlockResults("shear", r.results))
    if (result.name == "V_Rdc") {
      found = true;
      EXPECT_NEAR(result.value, 190.861, 1e-3);
    }
  EXPECT_TRUE(found);
}

// Each degenerate input must keep the full 34-row layout and end on the final MAX row. Values that
// are not finite are printed as nan or inf, not skipped.
TEST(ShearConcrete, MissingInputsStillPrintEveryRow) {
  CVELMORDoc noSteel = ShearOnly();
  noSteel.m_tension[1] = {0, 0, 0};  // d is not a number
  CVELMORDoc noFactor = ShearOnly();
  noFactor.m_gammaC = 0;
  CVELMORDoc noSection = ShearOnly();
  noSection.m_bw = noSection.m_bf = 0;

  for (const CVELMORDoc& doc : {noSteel, noFactor, noSection}) {
    const std::vector<std::string> lines = BodyTexts(RecordPass(doc));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[33].rfind("V Rd,c  = MAX(", 0), 0u);
  }
  // With no tension bars, d is nan, and it carries through to k.
  EXPECT_NE(RecordPass(noSteel).Text().find("MIN[nan; 2] = nan\n"), std::string::npos);
  EXPECT_NE(RecordPass(noFactor).Text().find("v min  = (0,34/0.0)×30.01/2 = inf MPa\n"),
            std::string::npos);
}

TEST(ShearConcrete, BoundedAxialStressIsStatedAndUsedInEveryResistanceRow) {
  CVELMORDoc doc = ShearOnly();
  doc.m_fck = 25;
  doc.m_Ncp = 6480;  // σ_cp = 12 MPa; 0.2·f_cd = 0.2·25/1.5 = 3.333 MPa
  const std::vector<std::string> lines = BodyTexts(RecordPass(doc));
  // The bound row is inserted at index 9, so every later row shifts by one from the default
  // layout.
  ASSERT_EQ(lines.size(), 35u);  // one row more than without the bound
  EXPECT_EQ(lines[8], "Eelpinge σ cp  =    12.0 MPa");
  EXPECT_EQ(lines[9], "σ cp  ≤ 0,2×f cd  = 0,2×16.7 = 3.3 MPa");
  EXPECT_EQ(lines[10], "Elemendi laius bw  = 600.0 mm");
  // (6.2.a) with the bound: [0.35721 + 0.15·3.333]·502.8 = 431.0 kN
  EXPECT_EQ(
      lines[20],
      "V Rd,c  = [0.120×1.489×(100×0.003×25.0)1/3 + 0.150×3.3]×600.0×838.0 / 1000 = 431.0 kN");
  // (6.2.b): [0.31781 + 0.5]·502.8 = 411.2 kN; the slab: [(0.34/1.5)·5 + 0.5]·502.8 = 821.2 kN
  EXPECT_EQ(lines[25], "V Rd,c,min = [0.318 + 0.150×3.3]×600.0×838.0 / 1000 = 411.2 kN");
  EXPECT_EQ(lines[27], "V Rd,c  = MAX(431.0, 411.2) = 431.0 kN");
  EXPECT_EQ(lines[32], "V Rd,c,min = [1.133 + 0.150×3.3]×600.0×838.0 / 1000 = 821.2 kN");

  // Without the bound there is no such row (the default block pins every row).
  doc.m_Ncp = 2160;  // σ_cp = 4 MPa = 0.2·f_cd of C30
  doc.m_fck = 30;
  EXPECT_EQ(RecordPass(doc).Text().find("0,2×f cd"), std::string::npos);
}
