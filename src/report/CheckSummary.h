// What the check records of one pass add up to: the governing check, the
// verdict of the whole section, and the record names as plain text. The
// summary block, the JSON export, `--check` and the status bar all use these.
#pragma once

#include <string>
#include <vector>

#include "calc/CheckRecord.h"

// The check that decides: the failing check with the largest utilisation
// (one without a utilisation counts as the largest), else the passing check
// with the largest utilisation. Null when there are no checks.
const CheckRecord* GoverningCheck(const std::vector<CheckRecord>& checks);

bool AllChecksPassed(const std::vector<CheckRecord>& checks);

// η with two decimals, or "—" where there is nothing to compare with.
std::string UtilisationText(const CheckRecord& check);

// The governing check for a status line: "w k  η = 0.93  Korras!"; empty
// without checks.
std::string GoverningCheckText(const std::vector<CheckRecord>& checks);

// One line for a script: "beam.vlm: 9 checks, governing w_k η = 0.93, passed".
// A project read only in part fails whatever its checks say, and says so:
// "beam.vlm: read only in part, 9 checks, governing w_k η = 0.93, failed".
std::string CheckLine(const std::string& project, const std::vector<CheckRecord>& checks,
                      bool readInPart = false);

// A record name as the report writes it, split into its base, subscript and
// remainder: "V_Rd,max 2" → "V", "Rd,max", " 2"; "sigma_s" → Greek "s", "s".
struct CheckNameParts {
  std::string base;
  bool greek = false;  // base holds the Latin key of a Greek letter
  std::string subscript;
  std::string rest;
};
CheckNameParts SplitCheckName(const std::string& name);

// The name in the report's plain-text form, with the Greek letter: "σ s ".
std::string CheckNameText(const std::string& name);
