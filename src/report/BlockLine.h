// Writes one report line as a chain of styled pieces and numbers. The pieces
// are grouped into TextRun/ValueRun calls of up to three pieces each, every
// run starting where the previous one ended, so a row can be written in the
// order it reads: text, subscript, Greek letter, number, …
#pragma once

#include <string_view>

#include "report/TextRuns.h"

class ReportWriter;

class BlockLine {
 public:
  // Starts a line at `x` on the pass's current lineY.
  BlockLine(ReportWriter& pass, int x, std::string_view weight = "normal");
  // Draws whatever pieces are still pending.
  ~BlockLine();
  BlockLine(const BlockLine&) = delete;
  BlockLine& operator=(const BlockLine&) = delete;

  BlockLine& T(std::string_view text) { return Piece(text, kText); }
  BlockLine& Sub(std::string_view text) { return Piece(text, kSubscript); }
  BlockLine& Sup(std::string_view text) { return Piece(text, kSuperscript); }
  // A Greek letter by its Latin key, at text size.
  BlockLine& Sym(std::string_view keys) { return Piece(keys, kGreekText); }
  BlockLine& Val(double value, const char* format);
  // Pieces after this are drawn with `weight`.
  BlockLine& Weight(std::string_view weight);

 private:
  BlockLine& Piece(std::string_view text, int style);
  void FlushAll();

  ReportWriter& pass_;
  std::string_view weight_;
  std::string_view pieces_[3];
  int styles_[3] = {kText, kText, kText};
  int pending_ = 0;
};
