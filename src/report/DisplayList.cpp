/*
 * Replays a recorded display list onto a canvas. Player forwards each operation type to the canvas
 * call of the same name. Replay visits the operations in order and emits each block's mark just
 * before that block's first operation.
 */
#include "report/DisplayList.h"

namespace {

struct Player {
  ReportCanvas& dc;
  void operator()(const op::SelectPen& o) const { dc.SelectPen(o.pen); }
  void operator()(const op::SelectBrush& o) const { dc.SelectBrush(o.brush); }
  void operator()(const op::SelectFont& o) const { dc.SelectFont(o.font); }
  void operator()(const op::SetTextColor& o) const { dc.SetTextColor(o.color); }
  void operator()(const op::SetBkColor& o) const { dc.SetBkColor(o.color); }
  void operator()(const op::MoveTo& o) const { dc.MoveTo(o.x, o.y); }
  void operator()(const op::LineTo& o) const { dc.LineTo(o.x, o.y); }
  void operator()(const op::Rectangle& o) const { dc.Rectangle(o.left, o.top, o.right, o.bottom); }
  void operator()(const op::Ellipse& o) const { dc.Ellipse(o.left, o.top, o.right, o.bottom); }
  // Each text is bracketed by its recorded report line, so the canvas knows the line it belongs
  // to.
  void operator()(const op::TextOut& o) const {
    dc.BeginLine(o.lineY);
    dc.TextOut(o.x, o.y, o.text);
    dc.EndLine();
  }
};

}  // namespace

void Replay(const DisplayList& list, ReportCanvas& canvas) {
  const Player player{canvas};
  auto mark = list.blocks.begin();
  for (std::size_t i = 0; i < list.ops.size(); ++i) {
    // This relies on the marks being sorted by op index. Marks at or past the end of the
    // operations are emitted by the loop after it.
    for (; mark != list.blocks.end() && mark->op <= i; ++mark) canvas.MarkBlock(mark->name);
    std::visit(player, list.ops[i]);
  }
  for (; mark != list.blocks.end(); ++mark) canvas.MarkBlock(mark->name);
}
