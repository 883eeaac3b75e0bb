#include "cli/ReportSelection.h"

#include <QStringList>
#include <algorithm>

namespace {

constexpr const char* kBlockNames[] = {"concrete", "steel",      "bending",  "cracks",
                                       "shear",    "deflection", "stirrups", "required"};

}  // namespace

std::optional<ReportSelection> ParseReportSelection(const QString& text, QString* error) {
  ReportSelection selection;
  if (text == QLatin1String("all") || text == QLatin1String("none")) {
    selection.selectAll = text == QLatin1String("all");
    selection.blocks.fill(*selection.selectAll);
    return selection;
  }
  for (const QString& piece : text.split(QLatin1Char(','))) {
    const QString name = piece.trimmed();
    const auto* found =
        std::find_if(std::begin(kBlockNames), std::end(kBlockNames),
                     [&](const char* block) { return name == QLatin1String(block); });
    if (found == std::end(kBlockNames)) {
      if (error)
        *error = QStringLiteral(
                     "--select: unknown block \"%1\" (all, none, or a comma list of "
                     "concrete,steel,bending,cracks,shear,deflection,stirrups,required)")
                     .arg(name);
      return std::nullopt;
    }
    selection.blocks[static_cast<std::size_t>(found - std::begin(kBlockNames))] = true;
  }
  return selection;
}

void ApplyReportSelection(const ReportSelection& selection, CVELMORDoc& doc) {
  const auto& s = selection.blocks;
  const auto flag = [](bool on) { return on ? 1 : 0; };
  doc.m_showConcrete = flag(s[0]);
  doc.m_showSteel = flag(s[1]);
  doc.m_showBending = flag(s[2]);
  doc.m_showCracks = flag(s[3]);
  doc.m_showShearConcrete = flag(s[4]);
  doc.m_showDeflection = flag(s[5]);
  doc.m_showStirrups = flag(s[6]);
  doc.m_showRequiredSteel = flag(s[7]);
  if (selection.selectAll) doc.m_showAll = flag(*selection.selectAll);
}
