// Writes one report line as a chain of styled pieces and numbers, in the
// order it reads: text, subscript, Greek letter, number, … The pieces are
// drawn by TextRun/ValueRun calls of up to three pieces each, every run
// starting where the previous one ended; a number closes a ValueRun with the
// pieces before it. Every printer writes its rows through this one builder.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "report/TextRuns.h"

class ReportWriter;

inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kBold = "bold";

// One piece of a label kept in a table, where rows differ only in words.
struct LabelPiece {
  int style;  // a PieceStyle
  std::string_view text;
};
using Label = std::span<const LabelPiece>;

class BlockLine {
 public:
  // Starts a line at `x` on the writer's current lineY, or on `y`.
  BlockLine(ReportWriter& writer, int x, std::string_view weight = kNormal);
  BlockLine(ReportWriter& writer, int x, int y, std::string_view weight = kNormal);
  // A row that states a check's verdict: in `weight` (bold unless told),
  // red when the check fails, and black again once the row is drawn. Start
  // it right after the line's advance, so a red row that opens a page is red.
  static BlockLine CheckRow(ReportWriter& writer, int x, bool passed,
                            std::string_view weight = kBold);
  // Draws whatever pieces are still pending.
  ~BlockLine();
  BlockLine(const BlockLine&) = delete;
  BlockLine& operator=(const BlockLine&) = delete;

  BlockLine& T(std::string_view text) { return Piece(text, kText); }
  BlockLine& Sub(std::string_view text) { return Piece(text, kSubscript); }
  BlockLine& Sup(std::string_view text) { return Piece(text, kSuperscript); }
  // A Greek letter by its Latin key, at text size.
  BlockLine& Sym(std::string_view keys) { return Piece(keys, kGreekText); }
  // A Greek letter by its Latin key, a size larger and raised.
  BlockLine& Grk(std::string_view keys) { return Piece(keys, kGreek); }
  BlockLine& Val(double value, const char* format);
  // The pieces of a label, in order.
  BlockLine& Pieces(Label label);
  // Pieces after this are drawn with `weight`.
  BlockLine& Weight(std::string_view weight);
  // Leaves `width` units blank before the next piece.
  BlockLine& Gap(int width);
  // The verdict that ends a check's row: "Korras!" or "Ei rahulda!", set off
  // by spaces.
  BlockLine& Verdict(bool passed);

 private:
  BlockLine(ReportWriter& writer, int x, int y, std::string_view weight, bool blackAfter);
  BlockLine& Piece(std::string_view text, int style);
  void FlushAll();

  ReportWriter& writer_;
  int y_;
  std::string_view weight_;
  bool blackAfter_ = false;
  // Copies: a piece may be a temporary string that dies before the run is drawn.
  std::string pieces_[3];
  int styles_[3] = {kText, kText, kText};
  int pending_ = 0;
};
