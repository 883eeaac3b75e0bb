// The project file (.vlm): 46 lines of 8-bit text; files written before lines
// 43 and 44 (α_cc, k_1 … k_4, k_t; w_max, RH) end after line 42, those
// written before line 45 (M_Ek, N_Et) after line 44, and those written
// before line 46 (the bottom flange b_f,a, h_f,a) after line 45. These
// functions turn a project into the file's bytes and bytes back into a
// project; the disk I/O lives with the callers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/VelmorDoc.h"

// Save writes line 6 with a blank before the line end; Save As without it.
enum class SaveForm { Save, SaveAs };

// The bytes of the project file, with the values as the report pass
// normalises them (absent flange or web written as 0, row 0's tension and
// compression diameters as the stirrup diameter) and each text on one line
// without the blanks at its start, which the reader would drop.
std::string WriteProjectFile(const CVELMORDoc& doc, SaveForm form);

// A text is kept to this many characters when read; the rest is cut.
constexpr std::size_t kMaxTextCharacters = 1000;

// Why a read stopped before the end of the project.
enum class ReadStop {
  None,        // every line was read whole
  FileEnds,    // the file ends before line `stopLine`
  LineEnds,    // line `stopLine` ends before its value `stopValue`
  NotANumber,  // value `stopValue` of line `stopLine` is `found`, not a number
  MoreOnLine,  // line `stopLine` holds `found` after its last value, in place `stopValue`
  MoreLines,   // line `stopLine`, past the last line a project has, holds `found`
};

// How far a read got, for the warnings the callers give. Lines and places
// are counted from 1 as the file's editor shows them.
struct ProjectReadStatus {
  int valuesRead = 0;  // texts and numbers stored, in file order
  ReadStop stop = ReadStop::None;
  // Where reading stopped: the line (1 to 4 a text, then the number lines)
  // and the value's place on it; 0 when nothing stopped it. `found` is what
  // stood there (at most 16 bytes, UTF-8, control bytes as "?"), empty where
  // the line or the file ended.
  int stopLine = 0;
  int stopValue = 0;
  std::string found;
  // Texts longer than kMaxTextCharacters: their line and full length.
  struct CutText {
    int line = 0;
    std::size_t characters = 0;
  };
  std::vector<CutText> cutTexts;

  // Some value of the file was not read, so members kept the values they had
  // (or, for MoreLines, the file holds values this program does not know).
  bool Partial() const { return stop != ReadStop::None; }
};

// Reads the file's values into `doc`, line by line: each number line must
// hold exactly its values, separated by blanks or tabs, and nothing after
// them. Never rejects a file: reading stops at the first line that is not so,
// storing none of its values, and members not read keep theirs; the status
// says where and why. A file may end after line 42 (written before lines 43
// and 44 existed), after line 44 (before line 45), after line 45 (before
// line 46) or after line 46; lines
// added after a file's end take their defaults, not the project's last
// values. Blank lines at the end are no values. Lines may end in LF, CR LF or
// CR alone; a file in UTF-16 with a byte-order mark is decoded.
ProjectReadStatus ReadProjectFile(std::string_view bytes, CVELMORDoc& doc);
