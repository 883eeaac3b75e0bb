// A canvas that records the pass into a display list.
#pragma once

#include <optional>

#include "report/DisplayList.h"
#include "report/TextMeasurer.h"

// A ReportCanvas whose drawing calls become operations of a DisplayList, with block marks and
// report lines kept alongside.
class RecordingCanvas : public ReportCanvas {
 public:
  explicit RecordingCanvas(TextMeasurer& measurer) : measurer_(measurer) {}

  DisplayList& List() { return list_; }
  // Moves the list out to the caller, so it belongs after the pass's last drawing call.
  DisplayList TakeList() { return std::move(list_); }

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void SelectFont(const Font& font) override;
  void SetTextColor(Color color) override;
  void SetBkColor(Color color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  TextSize GetTextExtent(std::string_view text) override;
  Pen GetCurrentPen() const override { return pen_; }
  void BeginLine(int lineY) override { line_ = lineY; }
  void EndLine() override { line_.reset(); }
  void MarkBlock(std::string_view name) override {
    // The block's start is the index of the next operation to be appended: with three operations
    // recorded, the block starts at operation 3.
    list_.blocks.push_back({std::string(name), list_.ops.size()});
  }

 private:
  TextMeasurer& measurer_;
  DisplayList list_;
  Pen pen_;
  Brush brush_;
  Font font_;
  // The top of the report line opened by BeginLine; unset between EndLine and the next BeginLine.
  std::optional<int> line_;
};
