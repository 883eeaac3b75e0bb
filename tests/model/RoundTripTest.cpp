// Random projects through the project file: save, read, save again. The
// second save must give the same bytes, and the project read must hold what
// the file can carry of the one saved:
// - numbers as "%lf" prints them, six decimals: anything below half a
//   millionth reads back as a zero of the same sign, digits past the sixth
//   decimal are rounded, a NaN loses its sign; large numbers, infinities and
//   the sign of zero are kept;
// - a flange or web with a dimension that prints as zero has both dimensions
//   zero; row 0's tension and compression diameters are the stirrup's;
// - a line break in a text becomes one blank, the blanks and tabs at a text's
//   start are dropped, and so is a byte-order mark starting the first text;
// - the spare flag, the one number not read back, keeps the reading project's
//   value.
// The same file cut after line 42, as files were before lines 43 to 45, reads
// the same but for the members of those lines, which take their defaults.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "model/ProjectFile.h"

namespace {

constexpr int kProjects = 3000;
constexpr unsigned kSeed = 20260115;

// Every number of the project, the ones not in the file included.
std::vector<std::pair<std::string, double*>> Reals(CVELMORDoc& d) {
  std::vector<std::pair<std::string, double*>> v = {
      {"fck", &d.m_fck},
      {"Ecm", &d.m_Ecm},
      {"gammaC", &d.m_gammaC},
      {"alphaCC", &d.m_alphaCC},
      {"coverBottom", &d.m_coverBottom},
      {"coverSide", &d.m_coverSide},
      {"coverTop", &d.m_coverTop},
      {"unitWeight", &d.m_unitWeight},
      {"fyk", &d.m_fyk},
      {"Es", &d.m_Es},
      {"gammaS", &d.m_gammaS},
      {"fywk", &d.m_fywk},
      {"stirrupDia", &d.m_stirrupDia},
      {"stirrupLegs", &d.m_stirrupLegs},
      {"hw", &d.m_hw},
      {"bw", &d.m_bw},
      {"bf", &d.m_bf},
      {"hf", &d.m_hf},
      {"MEd", &d.m_MEd},
      {"VEd", &d.m_VEd},
      {"Ncp", &d.m_Ncp},
      {"MEt", &d.m_MEt},
      {"k1", &d.m_k1},
      {"k2", &d.m_k2},
      {"k3", &d.m_k3},
      {"k4", &d.m_k4},
      {"kt", &d.m_kt},
      {"wMax", &d.m_wMax},
      {"span", &d.m_span},
      {"liveLoad", &d.m_liveLoad},
      {"ageAtStriking", &d.m_ageAtStriking},
      {"RH", &d.m_RH},
      {"MEk", &d.m_MEk},
      {"NEt", &d.m_NEt},
      {"bfa", &d.m_bfa},
      {"hfa", &d.m_hfa},
  };
  const std::pair<const char*, LayerTable*> tables[] = {
      {"tension", &d.m_tension}, {"compression", &d.m_compression}, {"anchored", &d.m_anchored}};
  for (const auto& [name, table] : tables) {
    for (int i = 0; i < kLayerRows; ++i) {
      const std::string row = std::string(name) + "[" + std::to_string(i) + "].";
      v.push_back({row + "diameter", &(*table)[i].diameter});
      v.push_back({row + "barCount", &(*table)[i].barCount});
      v.push_back({row + "clearGap", &(*table)[i].clearGap});
    }
  }
  for (int i = 0; i < kShearPoints; ++i) {
    v.push_back({"shearX[" + std::to_string(i) + "]", &d.m_shearX[i]});
    v.push_back({"shearV[" + std::to_string(i) + "]", &d.m_shearV[i]});
  }
  return v;
}

std::vector<std::pair<std::string, int*>> Ints(CVELMORDoc& d) {
  return {{"concreteClass", &d.m_concreteClass},
          {"showAll", &d.m_showAll},
          {"showConcrete", &d.m_showConcrete},
          {"showSteel", &d.m_showSteel},
          {"showBending", &d.m_showBending},
          {"showCracks", &d.m_showCracks},
          {"showShearConcrete", &d.m_showShearConcrete},
          {"showStirrups", &d.m_showStirrups},
          {"showRequiredSteel", &d.m_showRequiredSteel},
          {"showDeflection", &d.m_showDeflection},
          {"showSpare", &d.m_showSpare}};
}

std::vector<std::pair<std::string, std::string*>> Texts(CVELMORDoc& d) {
  return {{"calculatedBy", &d.m_calculatedBy},
          {"jobTitle", &d.m_jobTitle},
          {"client", &d.m_client},
          {"programOwner", &d.m_programOwner}};
}

class RandomProject {
 public:
  CVELMORDoc Make() {
    CVELMORDoc d;
    for (auto& [name, v] : Reals(d)) *v = Real();
    for (auto& [name, v] : Ints(d)) *v = Int();
    for (auto& [name, v] : Texts(d)) *v = Text();
    return d;
  }

 private:
  double Real() {
    const double sign = Pick(2) ? -1 : 1;
    switch (Pick(10)) {
      case 0:
        return 0.0 * sign;
      case 1:
        return sign * std::uniform_real_distribution<double>(0, 1e-6)(m_rng);  // tiny
      case 2:
        return sign * std::ldexp(1.0, -1074);  // smallest
      case 3:
        return sign * std::uniform_real_distribution<double>(0, 1000)(m_rng);
      case 4:
        return sign * static_cast<double>(Pick(1000001));  // whole
      case 5:
        return sign * std::pow(10.0, std::uniform_real_distribution<double>(6, 308)(m_rng));
      case 6:
        return sign * std::numeric_limits<double>::max();
      case 7:
        return sign * std::numeric_limits<double>::infinity();
      case 8:
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);
      default:
        return sign * std::uniform_real_distribution<double>(0, 1)(m_rng);
    }
  }

  int Int() {
    const int values[] = {0, 1, -1, 7, INT_MAX, INT_MIN, 123456};
    return values[Pick(std::size(values))];
  }

  // Estonian letters, apostrophes and per cent signs, blanks at either end,
  // line breaks, characters Windows-1257 has no byte for, and Windows-1257
  // texts whose bytes would pass for UTF-8 or a byte-order mark.
  std::string Text() {
    static const char* const pieces[] = {
        "a",       "Z",     "7",  " ", "\t", "'",  "%n",   "%s",  "õ",
        "Ä",       "š",     "Ž",  "ü", "Ø",  "²",  "×",    "°",   "σ",
        "ç",       "€",     "日", "😀", "\r", "\n", "\r\n", "ļ»æ", "\xEF\xBB\xBF",
        "O'Neill", "Jõgeva"};
    std::string text;
    for (size_t n = Pick(30); n > 0; --n) text += pieces[Pick(std::size(pieces))];
    return text;
  }

  size_t Pick(size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(m_rng); }

  std::mt19937_64 m_rng{kSeed};
};

double AsPrinted(double v) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%lf", v);
  return std::strtod(buf, nullptr);
}

std::string TextAsFiled(const std::string& text, bool first) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
  }
  for (;;) {
    if (!out.empty() && (out[0] == ' ' || out[0] == '\t'))
      out.erase(0, 1);
    else if (first && out.starts_with("\xEF\xBB\xBF"))
      out.erase(0, 3);
    else
      return out;
  }
}

// What reading the saved `saved` into `reader` must give.
CVELMORDoc Expected(CVELMORDoc saved, const CVELMORDoc& reader) {
  CVELMORDoc out = reader;
  const auto from = Reals(saved);
  const auto to = Reals(out);
  for (size_t i = 0; i < from.size(); ++i) *to[i].second = AsPrinted(*from[i].second);
  if (out.m_bf == 0 || out.m_hf == 0) out.m_bf = out.m_hf = 0;
  if (out.m_bfa == 0 || out.m_hfa == 0) out.m_bfa = out.m_hfa = 0;
  if (out.m_bw == 0 || out.m_hw == 0) out.m_bw = out.m_hw = 0;
  out.m_tension[0].diameter = out.m_compression[0].diameter = out.m_stirrupDia;

  const auto intsFrom = Ints(saved);
  const auto intsTo = Ints(out);
  for (size_t i = 0; i < intsFrom.size(); ++i) *intsTo[i].second = *intsFrom[i].second;
  out.m_showSpare = reader.m_showSpare;  // written, never read

  const auto textsFrom = Texts(saved);
  const auto textsTo = Texts(out);
  for (size_t i = 0; i < textsFrom.size(); ++i)
    *textsTo[i].second = TextAsFiled(*textsFrom[i].second, i == 0);
  return out;
}

// What reading the file of `saved` cut after line 42 must give: the members
// of lines 43 to 46 are the defaults.
CVELMORDoc ExpectedFromOlderFile(const CVELMORDoc& saved, const CVELMORDoc& reader) {
  CVELMORDoc out = Expected(saved, reader);
  const CVELMORDoc defaults;
  out.m_alphaCC = defaults.m_alphaCC;
  out.m_k1 = defaults.m_k1;
  out.m_k2 = defaults.m_k2;
  out.m_k3 = defaults.m_k3;
  out.m_k4 = defaults.m_k4;
  out.m_kt = defaults.m_kt;
  out.m_wMax = defaults.m_wMax;
  out.m_RH = defaults.m_RH;
  out.m_MEk = defaults.m_MEk;
  out.m_NEt = defaults.m_NEt;
  out.m_bfa = defaults.m_bfa;
  out.m_hfa = defaults.m_hfa;
  return out;
}

// The file without lines 43 to 46. The texts hold no line break, so line 42
// ends at the 42nd one.
std::string CutAfterLine42(const std::string& bytes) {
  size_t pos = 0;
  for (int i = 0; i < 42; ++i) pos = bytes.find('\n', pos) + 1;
  return bytes.substr(0, pos);
}

bool SameReal(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

void ExpectSameMembers(CVELMORDoc expected, CVELMORDoc read, int project) {
  const auto e = Reals(expected);
  const auto r = Reals(read);
  for (size_t i = 0; i < e.size(); ++i)
    EXPECT_TRUE(SameReal(*e[i].second, *r[i].second))
        << "project " << project << ", " << e[i].first << ": " << *e[i].second << " read as "
        << *r[i].second;
  const auto ei = Ints(expected);
  const auto ri = Ints(read);
  for (size_t i = 0; i < ei.size(); ++i)
    EXPECT_EQ(*ei[i].second, *ri[i].second) << "project " << project << ", " << ei[i].first;
  const auto et = Texts(expected);
  const auto rt = Texts(read);
  for (size_t i = 0; i < et.size(); ++i)
    EXPECT_EQ(*et[i].second, *rt[i].second) << "project " << project << ", " << et[i].first;
}

TEST(RoundTrip, RandomProjectsSaveReadAndSaveToTheSameBytes) {
  RandomProject random;
  // The reading project holds other values in the members of lines 43 to 46
  // and in the spare flag.
  CVELMORDoc reader;
  reader.m_alphaCC = 0.85;
  reader.m_k1 = 1.6;
  reader.m_kt = 0.4;
  reader.m_wMax = 0.2;
  reader.m_RH = 80;
  reader.m_MEk = 650;
  reader.m_NEt = -120;
  reader.m_bfa = 900;
  reader.m_hfa = 120;
  reader.m_showSpare = 3;

  for (int n = 0; n < kProjects; ++n) {
    const CVELMORDoc project = random.Make();
    const SaveForm form = n % 2 ? SaveForm::Save : SaveForm::SaveAs;
    const std::string saved = WriteProjectFile(project, form);

    CVELMORDoc older = reader;
    ReadProjectFile(CutAfterLine42(saved), older);
    ExpectSameMembers(ExpectedFromOlderFile(project, reader), older, n);

    CVELMORDoc read = reader;
    ReadProjectFile(saved, read);
    ExpectSameMembers(Expected(project, reader), read, n);
    // The tenth flag is written but not read back: the project keeps its own.
    read.m_showSpare = project.m_showSpare;
    const std::string again = WriteProjectFile(read, form);
    const size_t at =
        std::mismatch(again.begin(), again.end(), saved.begin(), saved.end()).first - again.begin();
    ASSERT_EQ(again, saved) << "project " << n << ", from byte " << at << ": "
                            << again.substr(at > 40 ? at - 40 : 0, 80) << " | "
                            << saved.substr(at > 40 ? at - 40 : 0, 80);
    if (HasFailure()) break;  // one project's report is enough to work on
  }
}

}  // namespace
