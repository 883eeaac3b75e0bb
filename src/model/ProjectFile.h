// The project file (.vlm): 44 lines of 8-bit text; files written before lines
// 43 and 44 (α_cc, k_1 … k_4, k_t; w_max, RH) end after line 42. These
// functions turn a project into the file's bytes and bytes back into a
// project; the disk I/O lives with the callers.
#pragma once

#include <string>
#include <string_view>

#include "model/VelmorDoc.h"

// Save writes line 6 with a blank before the line end; Save As without it.
enum class SaveForm { Save, SaveAs };

// The bytes of the project file, with the values as the report pass
// normalises them (absent flange or web written as 0, row 0's tension and
// compression diameters as the stirrup diameter) and each text on one line
// without the blanks at its start, which the reader would drop.
std::string WriteProjectFile(const CVELMORDoc& doc, SaveForm form);

// Reads the file's values into `doc`. Never rejects a file: reading stops at
// the end or at the first value that is not a number, and members not read
// keep their values, except that the members of lines 43 and 44 take their
// defaults once line 42 has been read.
void ReadProjectFile(std::string_view bytes, CVELMORDoc& doc);
