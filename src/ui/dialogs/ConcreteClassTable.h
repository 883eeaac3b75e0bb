// The concrete strength classes offered by the concrete dialog, with f_ck and
// E_cm of EN 1992-1-1 Table 3.1. The project stores the position of the
// chosen entry (m_concreteClass).
#pragma once

#include <array>
#include <string_view>

struct ConcreteClass {
  std::string_view text;
  double fck;  // MPa
  double Ecm;  // MPa
};

// 15 entries in list order; "C50/60" stands twice, at positions 8 and 9.
extern const std::array<ConcreteClass, 15> ConcreteClassTable;

// The first entry with this text, or nullptr. The values are taken by text,
// so both "C50/60" entries give the same values.
const ConcreteClass* FindConcreteClass(std::string_view text);
