// One verdict of the design checks: what acts, what resists (or the limit),
// and whether the section passes. Every "Korras!" / "Ei rahulda!" of the
// report is printed from one of these, and the JSON export and the summary
// read the same records, so they can never disagree.
//
// E_d is the demand and R_d the capacity or limit, so that η = E_d/R_d ≤ 1
// passes for every kind of check. For a minimum (A_s ≥ A_s,min) the demand is
// the minimum and the capacity what is provided.
#pragma once

#include <cmath>
#include <limits>
#include <string>

struct CheckRecord {
  std::string block;   // report block key: "bending", "cracks", …
  std::string name;    // symbol of the checked value, e.g. "M_Rd", "V_Rd,max 2"
  std::string clause;  // of EN 1992-1-1, e.g. "6.1", "9.2.1.1(1)"
  double E_d = 0;
  double R_d = 0;
  std::string unit;  // "kNm", "mm²", "kN", "MPa", "mm"
  bool passed = false;

  // η = E_d/R_d; not a number where there is nothing to compare with, or
  // where either value is not a finite number.
  double Utilisation() const {
    return R_d != 0 && std::isfinite(R_d) && std::isfinite(E_d)
               ? E_d / R_d
               : std::numeric_limits<double>::quiet_NaN();
  }
};

// A check that passes when E_d ≤ R_d·(1 + relTolerance). The tolerance is for
// values that are equal by construction and may differ in the last bits. A
// value that is not a finite number (a design strength divided by a zero
// factor, say) proves nothing, so the check fails.
inline CheckRecord MakeCheck(std::string block, std::string name, std::string clause, double E_d,
                             double R_d, std::string unit, double relTolerance = 0) {
  CheckRecord check{
      std::move(block), std::move(name), std::move(clause), E_d, R_d, std::move(unit), false};
  check.passed = std::isfinite(E_d) && std::isfinite(R_d) && E_d <= R_d * (1 + relTolerance);
  return check;
}
