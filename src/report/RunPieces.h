// The pieces of a report run written as one braced list, and the two runs
// that draw them, keeping the x after the run in the pass's runX:
//   Value(p, x, p.lineY, {Txt("Survetugevus f "), Sub("ck "), Txt(" = ")}, f_ck, "%3.1lf MPa");
#pragma once

#include <array>
#include <string_view>

#include "report/BlockLine.h"
#include "report/TextRuns.h"

class ReportWriter;

struct Piece {
  std::string_view text;
  int style = kText;
};
using Pieces = std::array<Piece, 3>;

inline Piece Txt(std::string_view s) { return {s, kText}; }
inline Piece Sub(std::string_view s) { return {s, kSubscript}; }
inline Piece Sup(std::string_view s) { return {s, kSuperscript}; }
inline Piece Grk(std::string_view keys) { return {keys, kGreek}; }
inline Piece GrkText(std::string_view keys) { return {keys, kGreekText}; }


void Text(ReportWriter& p, int x, int y, const Pieces& pieces, std::string_view weight = kNormal);
void Value(ReportWriter& p, int x, int y, const Pieces& pieces, double value, const char* format,
           std::string_view weight = kNormal);
