/*
 * Holds the fixed list of concrete classes and maps between a list position, a class's text and
 * the document's f_ck, E_cm and stored position. Values are always looked up by text, so both
 * positions of a repeated text give its first entry's values. The offered positions are those
 * entries that are the first of their text.
 */
#include "model/ConcreteClassTable.h"

const std::array<ConcreteClass, 15> ConcreteClassTable = {{
    {"C12/15", 12, 27000},
    {"C16/20", 16, 29000},
    {"C20/25", 20, 30000},
    {"C25/30", 25, 31000},
    {"C30/37", 30, 33000},
    {"C35/45", 35, 34000},
    {"C40/50", 40, 35000},
    {"C45/55", 45, 36000},
    {"C50/60", 50, 37000},
    {"C50/60", 50, 37000},
    {"C55/67", 55, 38000},
    {"C60/75", 60, 39000},
    {"C70/85", 70, 41000},
    {"C80/95", 80, 42000},
    {"C90/105", 90, 44000},
}};

const ConcreteClass* FindConcreteClass(std::string_view text) {
  for (const ConcreteClass& entry : ConcreteClassTable)
    if (entry.text == text) return &entry;
  return nullptr;
}

std::vector<int> OfferedConcreteClasses() {
  std::vector<int> offered;
  // An entry is offered only when the text lookup finds that very entry, so position 9 is skipped:
  // FindConcreteClass("C50/60") returns position 8.
  for (int position = 0; position < int(ConcreteClassTable.size()); ++position)
    if (FindConcreteClass(ConcreteClassTable[size_t(position)].text) ==
        &ConcreteClassTable[size_t(position)])
      offered.push_back(position);
  return offered;
}

int ShownConcreteClass(double fck) {
  // f_ck is compared exactly, so a value typed as 30.0001 matches no class and gives -1.
  for (const int position : OfferedConcreteClasses())
    if (ConcreteClassTable[size_t(position)].fck == fck) return position;
  return -1;
}

bool ChooseConcreteClass(CVELMORDoc& doc, int position) {
  if (position < 0 || position >= int(ConcreteClassTable.size())) return false;
  // Looked up by text, so position 9 sets position 8's values while the document still stores 9.
  // The entry cannot be null here, since its text comes from the table itself.
  const ConcreteClass* entry = FindConcreteClass(ConcreteClassTable[size_t(position)].text);
  doc.m_fck = entry->fck;
  doc.m_Ecm = entry->Ecm;
  doc.m_concreteClass = position;
  return true;
}
