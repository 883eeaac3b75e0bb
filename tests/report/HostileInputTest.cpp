// Whatever numbers a project holds, the report pass ends, stays bounded and
// prints every selected block's heading.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "model/InputFields.h"
#include "support/PassRunner.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The values are zero, a negative, magnitudes near the top of double's range whose products
// overflow to infinity, NaN and both infinities. Every test below runs a pass for each of these
// seven values.
const double kHostile[] = {0, -7, 1e300, -1e300, kNaN, kInf, -kInf};

// Every plain number of the project; the tables and the diagram follow whole.
std::vector<const InputField*> PlainNumbers() {
  std::vector<const InputField*> numbers;
  // Only fields whose member variant holds a pointer to a double member of CVELMORDoc are kept, so
  // EveryNumberInTurn can read that alternative with std::get without a bad_variant_access.
  for (const InputField& field : InputFields())
    if (std::holds_alternative<double CVELMORDoc::*>(field.member)) numbers.push_back(&field);
  return numbers;
}

const char* const kHeadings[] = {
    "BETOON",
    "ARMATUUR",
    "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS",
    "PAINDEELEMENDI PRAGUDE ARVUTUS",
    "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS",
    "TALA LÄBIPAINDE ARVUTUS",
    "VAJALIKU PAINDEARMATUURI ARVUTUS",
};

// Records one pass of the blocks AllBlocks selects for doc. It requires 1 to 40 pages and each
// heading in kHeadings, and `what` names the offending input in every failure message.
void ExpectSoundReport(const CVELMORDoc& doc, const std::string& what) {
  const RecordedPass r = RecordPass(AllBlocks(doc));
  EXPECT_GE(r.pass.pageCount, 1) << what;
  EXPECT_LE(r.pass.pageCount, 40) << what;
  const std::string text = r.Text();
  for (const char* heading : kHeadings)
    EXPECT_NE(text.find(heading), std::string::npos) << what << ": no " << heading;
  // The stirrup block prints whenever the stirrups exist.
  if (doc.m_stirrupLegs != 0 && doc.m_stirrupDia != 0) {
    // NaN compares unequal to zero, so a NaN leg count or diameter still demands this heading.
    // Only an exact zero in either field drops it.
    EXPECT_NE(text.find("PÕIKJÕU KATTEEPÜÜRI ARVUTUS"), std::string::npos) << what;
  }
}

}  // namespace

TEST(HostileInput, EveryNumberInTurn) {
  const std::vector<const InputField*> numbers = PlainNumbers();
  // Without this, an empty field list would let the loop pass without checking anything.
  ASSERT_FALSE(numbers.empty());
  for (const InputField* field : numbers)
    for (double value : kHostile) {
      // A fresh default document for each value keeps every other field at its default, so a
      // failure points at the one field named in `what`.
      CVELMORDoc doc;
      doc.*std::get<double CVELMORDoc::*>(field->member) = value;
      ExpectSoundReport(doc, std::string(field->key) + " = " + std::to_string(value));
    }
}

TEST(HostileInput, WholeTablesAndDiagrams) {
  for (double value : kHostile) {
    const std::string what = "tables of " + std::to_string(value);
    CVELMORDoc doc;
    for (LayerTable* table : {&doc.m_tension, &doc.m_compression, &doc.m_anchored})
      for (ReinforcementLayer& row : *table) row = {value, value, value};
    ExpectSoundReport(doc, what);

    CVELMORDoc diagram;
    diagram.m_shearX.fill(value);
    diagram.m_shearV.fill(value);
    ExpectSoundReport(diagram, "diagram of " + std::to_string(value));

    // Only the forces change here, so the default abscissae meet hostile ordinates.
    CVELMORDoc forces;
    forces.m_shearV.fill(value);
    ExpectSoundReport(forces, "shear forces of " + std::to_string(value));
  }
}

TEST(HostileInput, DiagramsWithAwkwardAbscissae) {
  CVELMORDoc decreasing;
  // 10 − i gives abscissae that fall by one from 10. The next case stacks every point at 3, and
  // the zigzag swings ±900 between neighbours, starting at +900.
  for (int i = 0; i < kShearPoints; ++i) decreasing.m_shearX[i] = 10 - i;
  ExpectSoundReport(decreasing, "decreasing abscissae");

  CVELMORDoc equal;
  equal.m_shearX.fill(3);
  ExpectSoundReport(equal, "equal abscissae");

  CVELMORDoc zigzag;
  for (int i = 0; i < kShearPoints; ++i) zigzag.m_shearV[i] = (i % 2 ? -1 : 1) * 900.0;
  ExpectSoundReport(zigzag, "alternating shear");
}
