// A recorded report pass: one struct per drawing operation, replayable on any
// canvas. Texts keep their measured widths and the report line they belong to.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "report/ReportCanvas.h"

namespace op {
struct SelectPen { Pen pen; };
struct SelectBrush { Brush brush; };
struct SelectFont { Font font; };
struct SetTextColor { Color color; };
struct SetBkColor { Color color; };
struct MoveTo { int x, y; };
struct LineTo { int x, y; };
struct Rectangle { int left, top, right, bottom; };
struct Ellipse { int left, top, right, bottom; };
struct TextOut {
  int x, y;
  int lineY;  // top of the report line the text belongs to
  std::string text;
  int width, height;
};
}  // namespace op

using DrawOp = std::variant<op::SelectPen, op::SelectBrush, op::SelectFont, op::SetTextColor,
                            op::SetBkColor, op::MoveTo, op::LineTo, op::Rectangle, op::Ellipse,
                            op::TextOut>;

// Where a report block starts: its name and the index of its first operation.
struct BlockMark {
  std::string name;
  std::size_t op = 0;
  friend bool operator==(const BlockMark&, const BlockMark&) = default;
};

struct DisplayList {
  std::vector<DrawOp> ops;
  std::vector<BlockMark> blocks;  // in the order of their operations
  int pageCount = 1;
};

// Draws the recorded operations onto `canvas` in their order, marking the
// blocks where they start.
void Replay(const DisplayList& list, ReportCanvas& canvas);
