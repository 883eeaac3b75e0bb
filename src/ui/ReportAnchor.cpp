#include "ui/ReportAnchor.h"

#include <variant>

#include "render/PagePainter.h"

namespace {

// The line of a block's heading: the first text after its mark that lies in
// a page's body (a block that starts a page draws its footer first).
std::optional<int> HeadingY(const DisplayList& report, const BlockMark& mark) {
  for (std::size_t i = mark.op; i < report.ops.size(); ++i) {
    const auto* text = std::get_if<op::TextOut>(&report.ops[i]);
    if (!text || text->text.empty()) continue;
    const int onPage = text->lineY % kReportPageHeight;
    if (onPage >= kReportFrameTop && onPage <= kReportFrameBottom) return text->lineY;
  }
  return std::nullopt;
}

}  // namespace

std::optional<ReportAnchor> AnchorAt(const DisplayList& report, double topY) {
  std::optional<ReportAnchor> anchor;
  for (const BlockMark& mark : report.blocks) {
    const std::optional<int> y = HeadingY(report, mark);
    if (!y || *y > topY) continue;
    anchor = ReportAnchor{mark.name, topY - *y};
  }
  return anchor;
}

std::optional<double> TopFor(const DisplayList& report, const ReportAnchor& anchor) {
  for (const BlockMark& mark : report.blocks)
    if (mark.name == anchor.block)
      if (const std::optional<int> y = HeadingY(report, mark)) return *y + anchor.offset;
  return std::nullopt;
}
