// The verdict at a glance: the governing check in words, its utilisation η
// and "Korras!" in green or "Ei rahulda!" in red. It stands at the top of the
// input panel and in the status bar; a click asks for the summary.
#pragma once

#include <QPushButton>
#include <vector>

#include "calc/CheckRecord.h"

class VerdictBadge : public QPushButton {
  Q_OBJECT
 public:
  // `scale`: the type's size against the widget's own.
  explicit VerdictBadge(QWidget* parent = nullptr, qreal scale = 1.0);

  void ShowChecks(const std::vector<CheckRecord>& checks);
  bool Passed() const { return m_passed; }

 private:
  bool m_passed = true;
};

// A check as an engineer names it: "Nihkearmatuur, tsoon 1"; a check of a
// kind this list does not know goes by its symbol.
QString CheckInWords(const CheckRecord& check);
