// The concrete strength classes a project chooses from, with f_ck and E_cm of
// EN 1992-1-1 Table 3.1. The project stores the position of the chosen entry
// (m_concreteClass). The concrete dialog lists every entry; the input panels
// offer each class once and show the class whose f_ck the project has.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "model/VelmorDoc.h"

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

// The positions an input panel offers: each text once, at its first position.
std::vector<int> OfferedConcreteClasses();

// The offered class whose f_ck is exactly `fck`: its position, or -1 when no
// class has it (the panels show "—").
int ShownConcreteClass(double fck);

// Choosing the entry at `position` sets f_ck, E_cm and the stored position
// together. Returns false, setting nothing, for a position outside the table.
bool ChooseConcreteClass(CVELMORDoc& doc, int position);
