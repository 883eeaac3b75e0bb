/*
 * Records each drawing call as one operation appended to the display list, in call order. It also
 * keeps the selected pen, brush and font, so that queries and text measurement see the current
 * state. Each text operation carries the width and height the measurer gives for the font selected
 * last.
 */
#include "report/RecordingCanvas.h"

// Returns the pen held before, as the canvas contract asks; the new pen is recorded even when it
// equals the old one.
Pen RecordingCanvas::SelectPen(const Pen& pen) {
  const Pen previous = pen_;
  pen_ = pen;
  list_.ops.emplace_back(op::SelectPen{pen});
  return previous;
}

Brush RecordingCanvas::SelectBrush(const Brush& brush) {
  const Brush previous = brush_;
  brush_ = brush;
  list_.ops.emplace_back(op::SelectBrush{brush});
  return previous;
}

// font_ must change here because TextOut and GetTextExtent measure with it.
void RecordingCanvas::SelectFont(const Font& font) {
  font_ = font;
  list_.ops.emplace_back(op::SelectFont{font});
}

void RecordingCanvas::SetTextColor(Color color) { list_.ops.emplace_back(op::SetTextColor{color}); }

void RecordingCanvas::SetBkColor(Color color) { list_.ops.emplace_back(op::SetBkColor{color}); }

void RecordingCanvas::MoveTo(int x, int y) { list_.ops.emplace_back(op::MoveTo{x, y}); }

void RecordingCanvas::LineTo(int x, int y) { list_.ops.emplace_back(op::LineTo{x, y}); }

void RecordingCanvas::Rectangle(int left, int top, int right, int bottom) {
  list_.ops.emplace_back(op::Rectangle{left, top, right, bottom});
}

void RecordingCanvas::Ellipse(int left, int top, int right, int bottom) {
  list_.ops.emplace_back(op::Ellipse{left, top, right, bottom});
}

void RecordingCanvas::TextOut(int x, int y, std::string_view text) {
  const TextSize size = measurer_.Measure(font_, text);
  list_.ops.emplace_back(op::TextOut{x, y, line_.value_or(y), std::string(text), size.width, size.height});
}

// Only measures; nothing is added to the list.
TextSize RecordingCanvas::GetTextExtent(std::string_view text) { return measurer_.Measure(font_, text); }
