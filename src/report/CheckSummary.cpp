/*
 * Picks the governing check from a pass's check records and turns records and their names into
 * report text. GoverningCheck scans the records with Rank, which compares the failure flag first
 * and the utilisation second. A missing utilisation (NaN) sorts below every passing value and
 * above every failing value. GoverningCheckText and CheckLine build on GoverningCheck,
 * AllChecksPassed and UtilisationText. CheckNameText renders the parts SplitCheckName finds,
 * turning the Greek key into its letter.
 */
#include "report/CheckSummary.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "report/GreekLetters.h"
#include "report/NumberFormat.h"

namespace {

// Ranks a check for the governing one: failures first, then by utilisation.
std::pair<int, double> Rank(const CheckRecord& check) {
  double eta = check.Utilisation();
  // A passed check without a utilisation gets -inf and never governs over another passed check. A
  // failed one gets +inf and outranks a failed 1.2.
  if (std::isnan(eta))
    eta = check.passed ? -std::numeric_limits<double>::infinity()
                       : std::numeric_limits<double>::infinity();
  return {check.passed ? 0 : 1, eta};
}

// Greek letters the record names spell out, with their keys.
constexpr std::pair<const char*, const char*> kGreekNames[] = {
    {"sigma", "s"}, {"tau", "t"}, {"rho", "r"}, {"eta", "h"}};

}  // namespace

const CheckRecord* GoverningCheck(const std::vector<CheckRecord>& checks) {
  const CheckRecord* governing = nullptr;
  for (const CheckRecord& check : checks)
    if (governing == nullptr || Rank(check) > Rank(*governing)) governing = &check;
  return governing;
}

bool AllChecksPassed(const std::vector<CheckRecord>& checks) {
  // all_of is true on an empty list, so no checks count as passed.
  return std::all_of(checks.begin(), checks.end(), [](const CheckRecord& c) { return c.passed; });
}

std::string UtilisationText(const CheckRecord& check) {
  const double eta = check.Utilisation();
  return std::isnan(eta) ? "—" : FormatValue("%.2f", eta);
}

std::string GoverningCheckText(const std::vector<CheckRecord>& checks) {
  const CheckRecord* governing = GoverningCheck(checks);
  if (governing == nullptr) return {};
  return CheckNameText(governing->name) + " η = " + UtilisationText(*governing) +
         (AllChecksPassed(checks) ? "  Korras!" : "  Ei rahulda!");
}

std::string CheckLine(const std::string& project, const std::vector<CheckRecord>& checks,
                      bool readInPart) {
  std::string line = project + ": " + (readInPart ? "read only in part, " : "") +
                     std::to_string(checks.size()) + (checks.size() == 1 ? " check" : " checks");
  if (const CheckRecord* governing = GoverningCheck(checks))
    line += ", governing " + governing->name + " η = " + UtilisationText(*governing);
  // A project read only in part always ends in "failed". A complete one with no checks ends in
  // "passed".
  line += !readInPart && AllChecksPassed(checks) ? ", passed" : ", failed";
  return line;
}

CheckNameParts SplitCheckName(const std::string& name) {
  CheckNameParts parts;
  const std::size_t underscore = name.find('_');
  if (underscore == std::string::npos) {
    const std::size_t blank = name.find(' ');
    // Without a blank, substr to npos takes the whole name as the base.
    parts.base = name.substr(0, blank);
    if (blank != std::string::npos) parts.rest = name.substr(blank);
  } else {
    parts.base = name.substr(0, underscore);
    const std::size_t blank = name.find(' ', underscore);
    // For "V_Rd,max 2", underscore is 1 and blank is 8, giving substr(2, 6) = "Rd,max". When there
    // is no blank, the huge length runs the subscript to the end.
    parts.subscript = name.substr(underscore + 1, blank - underscore - 1);
    if (blank != std::string::npos) parts.rest = name.substr(blank);
  }
  // Only a base that equals one of the words exactly becomes Greek, so "sigmas_x" stays Latin.
  for (const auto& [word, key] : kGreekNames)
    if (parts.base == word) {
      parts.base = key;
      parts.greek = true;
    }
  return parts;
}

std::string CheckNameText(const std::string& name) {
  const CheckNameParts parts = SplitCheckName(name);
  std::string text = parts.greek ? SymbolToUnicode(parts.base) : parts.base;
  // The subscript is set off by a blank on each side, as in "σ s ".
  if (!parts.subscript.empty()) text += " " + parts.subscript + " ";
  text += parts.rest;
  return text;
}
