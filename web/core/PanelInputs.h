// What the page's input panel shows and how its boxes change a project, from
// the project's one list of inputs: numbers, texts, the report's block
// selection, the bar-layer tables and the shear diagram's points.
#pragma once

#include <string>
#include <string_view>

#include "model/InputFields.h"
#include "model/VelmorDoc.h"

// Every input the panel edits, in the order the desktop asks for them, as
// JSON: [{key, kind, group, rule, unit, symbol, label}], kind "number",
// "text", "flag", "class" (the strength classes offered, each with its
// position in the table and its text), "table" (with its rows and columns)
// or "points" (with its count); groups and rules by their number in
// InputGroup and ValueRule.
std::string PanelInputsJson();

// Sets the text input `key`. Returns false for a key that names no text.
bool SetTextInput(CVELMORDoc& doc, std::string_view key, std::string_view text);

// Ticks or clears the block flag `key`; "select all" ticks or clears every
// block, as the desktop's selection does. Returns false for a key that names
// no block flag.
bool SetFlagInput(CVELMORDoc& doc, std::string_view key, bool on);

// Sets row `row` (1..10), column `column` of the layer table `key`, or point
// `row` (0..10) of the diagram `key`, when its rule allows it. Returns how the
// value breaks the rule (RuleBreach; 0: kept), -1 for a cell that is not there.
int SetCellInput(CVELMORDoc& doc, std::string_view key, int row, int column, double value);
