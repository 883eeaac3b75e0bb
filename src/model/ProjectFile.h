// The project file (.vlm): 44 lines of 8-bit text; files written before lines
// 43 and 44 (α_cc, k_1 … k_4, k_t; w_max, RH) end after line 42. These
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
// The line whose last value ends a whole project; a file may end sooner.
constexpr int kLastProjectLine = 42;

// How far a read got, for the warnings the callers give.
struct ProjectReadStatus {
  int valuesRead = 0;  // texts and numbers stored, in file order
  // Where reading stopped: the line of the format (1 to 4 a text, then the
  // number lines) and the value's place on it, from 1; 0 when every value
  // was read. `found` is what stood there (a short piece, UTF-8), empty at
  // the end of the file.
  int stopLine = 0;
  int stopValue = 0;
  std::string found;
  // Texts longer than kMaxTextCharacters: their line and full length.
  struct CutText {
    int line = 0;
    std::size_t characters = 0;
  };
  std::vector<CutText> cutTexts;

  // Stopped before the last value of the project's last line, so some
  // members kept the values they had.
  bool Partial() const { return stopLine != 0 && stopLine <= kLastProjectLine; }
};

// Reads the file's values into `doc`. Never rejects a file: reading stops at
// the end or at the first value that is not a number, and members not read
// keep their values, except that the members of lines 43 and 44 take their
// defaults once line 42 has been read; the status says where it stopped. Lines may end in LF,
// CR LF or CR alone; a file in UTF-16 with a byte-order mark is decoded.
ProjectReadStatus ReadProjectFile(std::string_view bytes, CVELMORDoc& doc);
