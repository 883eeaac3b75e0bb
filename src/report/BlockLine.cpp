#include "report/BlockLine.h"

#include "report/ReportWriter.h"

BlockLine::BlockLine(ReportWriter& pass, int x, std::string_view weight)
    : pass_(pass), weight_(weight) {
  pass_.runX = x;
}

BlockLine::~BlockLine() { FlushAll(); }

BlockLine& BlockLine::Piece(std::string_view text, int style) {
  if (pending_ == 3) FlushAll();
  pieces_[pending_] = text;
  styles_[pending_] = style;
  ++pending_;
  return *this;
}

BlockLine& BlockLine::Val(double value, const char* format) {
  for (int k = pending_; k < 3; ++k) {
    pieces_[k] = {};
    styles_[k] = kText;
  }
  pass_.runX =
      ValueRun(pass_.Canvas(), pass_.runX, pass_.lineY, pass_.textHeight, pieces_[0], styles_[0],
               pieces_[1], styles_[1], pieces_[2], styles_[2], value, format, weight_);
  pending_ = 0;
  return *this;
}

BlockLine& BlockLine::Weight(std::string_view weight) {
  FlushAll();
  weight_ = weight;
  return *this;
}

void BlockLine::FlushAll() {
  if (pending_ == 0) return;
  for (int k = pending_; k < 3; ++k) {
    pieces_[k] = {};
    styles_[k] = kText;
  }
  pass_.runX = TextRun(pass_.Canvas(), pass_.runX, pass_.lineY, pass_.textHeight, pieces_[0],
                       styles_[0], pieces_[1], styles_[1], pieces_[2], styles_[2], weight_);
  pending_ = 0;
}
