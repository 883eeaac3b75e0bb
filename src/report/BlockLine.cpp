/*
 * Collects up to three styled pieces and draws them in one TextRun call, or in one ValueRun call
 * when a number arrives, each call returning the x where the next run must start; that x lives in
 * the writer's shared runX. The constructor sets runX to the line's start. Piece, Weight, Gap and
 * the destructor flush whatever is pending. CheckRow sets red before the line exists and relies on
 * the destructor to restore black.
 */
#include "report/BlockLine.h"

#include "report/ReportWriter.h"

BlockLine::BlockLine(ReportWriter& writer, int x, std::string_view weight)
    : BlockLine(writer, x, writer.lineY, weight, false) {}

BlockLine::BlockLine(ReportWriter& writer, int x, int y, std::string_view weight)
    : BlockLine(writer, x, y, weight, false) {}

BlockLine::BlockLine(ReportWriter& writer, int x, int y, std::string_view weight, bool blackAfter)
    : writer_(writer), y_(y), weight_(weight), blackAfter_(blackAfter) {
  writer_.runX = x;
}

BlockLine BlockLine::CheckRow(ReportWriter& writer, int x, bool passed, std::string_view weight) {
  // Set before the BlockLine exists, so every run of the row, including a number, is drawn red.
  if (!passed) writer.Canvas().SetTextColor(kRed);
  return BlockLine(writer, x, writer.lineY, weight, true);
}

BlockLine::~BlockLine() {
  FlushAll();
  if (blackAfter_) writer_.Canvas().SetTextColor(kBlack);
}

BlockLine& BlockLine::Piece(std::string_view text, int style) {
  // A fourth piece first draws the three already held, then starts a new run at slot 0.
  if (pending_ == 3) FlushAll();
  pieces_[pending_] = text;
  styles_[pending_] = style;
  ++pending_;
  return *this;
}

BlockLine& BlockLine::Val(double value, const char* format) {
  // Unused slots are emptied so pieces from an earlier run are not drawn again.
  for (int k = pending_; k < 3; ++k) {
    pieces_[k].clear();
    styles_[k] = kText;
  }
  writer_.runX =
      ValueRun(writer_.Canvas(), writer_.runX, y_, writer_.textHeight, pieces_[0], styles_[0],
               pieces_[1], styles_[1], pieces_[2], styles_[2], value, format, weight_);
  pending_ = 0;
  return *this;
}

BlockLine& BlockLine::Pieces(Label label) {
  for (const LabelPiece& piece : label) Piece(piece.text, piece.style);
  return *this;
}

BlockLine& BlockLine::Weight(std::string_view weight) {
  // Pending pieces are drawn with the old weight before it changes.
  FlushAll();
  weight_ = weight;
  return *this;
}

BlockLine& BlockLine::Gap(int width) {
  // Flushed first, so the gap opens after the pieces already given and not before them.
  FlushAll();
  writer_.runX += width;
  return *this;
}

BlockLine& BlockLine::Verdict(bool passed) {
  return T(passed ? "        Korras!" : "       Ei rahulda!");
}

void BlockLine::FlushAll() {
  if (pending_ == 0) return;
  for (int k = pending_; k < 3; ++k) {
    pieces_[k].clear();
    styles_[k] = kText;
  }
  writer_.runX = TextRun(writer_.Canvas(), writer_.runX, y_, writer_.textHeight, pieces_[0],
                         styles_[0], pieces_[1], styles_[1], pieces_[2], styles_[2], weight_);
  pending_ = 0;
}
