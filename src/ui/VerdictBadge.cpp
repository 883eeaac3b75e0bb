/*
 * Turns a list of check records into the badge's text and colour. CheckInWords splits a record's
 * name into a symbol and an optional region, looks the symbol up in kWords and falls back to
 * CheckNameText for symbols it does not know. ShowChecks picks the governing check, writes its
 * words, its utilisation and the pass verdict, and colours the badge. m_passed comes from
 * AllChecksPassed over the same list, so Passed() and the colour always agree.
 */
#include "ui/VerdictBadge.h"

#include <QCoreApplication>

#include "report/CheckSummary.h"

namespace {

// The record names and their words; a region's number follows the name.
struct Words {
  const char* name;
  const char* words;  // "%1": the region
};
// Each symbol is compared whole against the part of the record's name before its first blank, and
// only the shear entries carry a %1 for the region.
const Words kWords[] = {
    {"M_Rd", QT_TRANSLATE_NOOP("VerdictBadge", "Bending resistance")},
    {"A_s,min", QT_TRANSLATE_NOOP("VerdictBadge", "Minimum tension reinforcement")},
    {"A_s,max", QT_TRANSLATE_NOOP("VerdictBadge", "Maximum tension reinforcement")},
    {"A'_s,max", QT_TRANSLATE_NOOP("VerdictBadge", "Maximum compression reinforcement")},
    {"sigma_s", QT_TRANSLATE_NOOP("VerdictBadge", "Steel stress")},
    {"w_k", QT_TRANSLATE_NOOP("VerdictBadge", "Crack width")},
    {"w", QT_TRANSLATE_NOOP("VerdictBadge", "Deflection")},
    {"A_s,req", QT_TRANSLATE_NOOP("VerdictBadge", "Required tension reinforcement")},
    {"A'_s,req", QT_TRANSLATE_NOOP("VerdictBadge", "Required compression reinforcement")},
    {"V_Rd,s", QT_TRANSLATE_NOOP("VerdictBadge", "Shear reinforcement, zone %1")},
    {"V_Rd,max", QT_TRANSLATE_NOOP("VerdictBadge", "Concrete strut, zone %1")},
};

}  // namespace

QString CheckInWords(const CheckRecord& check) {
  const std::string& name = check.name;
  // For "V_Rd,s 2" the base is "V_Rd,s" and the region is "2", giving "Shear reinforcement, zone
  // 2". With no blank, find returns npos, substr keeps the whole name and the region stays empty.
  const std::size_t blank = name.find(' ');
  const std::string base = name.substr(0, blank);
  const QString region =
      blank == std::string::npos ? QString() : QString::fromStdString(name.substr(blank + 1));
  for (const Words& entry : kWords) {
    if (base != entry.name) continue;
    // The text is translated at call time in the "VerdictBadge" context, the same context
    // QT_TRANSLATE_NOOP marked in the table.
    const QString words = QCoreApplication::translate("VerdictBadge", entry.words);
    return words.contains(QLatin1String("%1")) ? words.arg(region) : words;
  }
  // A symbol missing from the table shows CheckNameText's text for the full name, trimmed.
  return QString::fromStdString(CheckNameText(name)).trimmed();
}

VerdictBadge::VerdictBadge(QWidget* parent, qreal scale) : QPushButton(parent) {
  setObjectName(QStringLiteral("VerdictBadge"));
  setCursor(Qt::PointingHandCursor);
  QFont font = this->font();
  font.setBold(true);
  font.setPointSizeF(font.pointSizeF() * scale);
  setFont(font);
  setToolTip(tr("Show the summary of the checks"));
  // Starting from an empty list leaves the badge disabled with "No checks" until real checks
  // arrive.
  ShowChecks({});
}

void VerdictBadge::ShowChecks(const std::vector<CheckRecord>& checks) {
  const CheckRecord* governing = GoverningCheck(checks);
  // m_passed is set before the early return, so Passed() also holds AllChecksPassed's answer for a
  // list with no governing check.
  m_passed = AllChecksPassed(checks);
  setEnabled(governing != nullptr);
  if (!governing) {
    setText(tr("No checks"));
    // Clearing the style sheet gives the badge back its default look after a green or red one.
    setStyleSheet(QString());
    return;
  }
  setText(QStringLiteral("%1   η = %2   %3")
              .arg(CheckInWords(*governing), QString::fromStdString(UtilisationText(*governing)),
                   m_passed ? QStringLiteral("Korras!") : QStringLiteral("Ei rahulda!")));
  // Green and red that read on a light and on a dark ground alike.
  // A style sheet draws the ground itself, in every look.
  setStyleSheet(QStringLiteral("color: white; background: %1; border: none; border-radius: 3px; "
                               "padding: 3px 8px;")
                    .arg(m_passed ? QStringLiteral("#1b7a1b") : QStringLiteral("#c00000")));
}
