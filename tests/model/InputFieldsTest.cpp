// The list of inputs says where each value stands in the project file; the
// reader and the writer must agree with it, value by value, and the file
// must hold no value the list leaves out.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/InputFields.h"
#include "model/ProjectFile.h"

namespace {

// One value of a project at one place of the file.
struct Cell {
  std::string name;  // for messages, e.g. "m_tension[3].barCount"
  int line = 0;
  int place = 0;
  std::variant<std::string*, double*, int*> value;
};

// Every value of every listed input of `doc`, at the place the list gives it.
std::vector<Cell> Cells(CVELMORDoc& doc) {
  std::vector<Cell> cells;
  for (const InputField& field : InputFields()) {
    const std::string key(field.key);
    const FilePlace& at = field.file;
    std::visit(
        [&](auto member) {
          using Member = decltype(member);
          if constexpr (std::is_same_v<Member, LayerTable CVELMORDoc::*>) {
            for (int row = 0; row < kLayerRows; ++row) {
              int column = 0;
              for (const LayerColumn& c : LayerColumns()) {
                cells.push_back({key + "[" + std::to_string(row) + "]." + std::string(c.key),
                                 at.LineOf(row), at.PlaceOf(column++),
                                 &((doc.*member)[row].*c.member)});
              }
            }
          } else if constexpr (std::is_same_v<Member, DiagramPoints CVELMORDoc::*>) {
            for (int point = 0; point < kShearPoints; ++point)
              cells.push_back({key + "[" + std::to_string(point) + "]", at.LineOf(point), at.place,
                               &(doc.*member)[point]});
          } else {
            cells.push_back({key, at.line, at.place, &(doc.*member)});
          }
        },
        field.member);
  }
  return cells;
}

// A project whose every value differs from every other: 1.5, 2.5, … for the
// numbers, 2, 3, … for the integers, "text 1" … for the texts.
CVELMORDoc DistinctProject() {
  CVELMORDoc doc;
  int n = 1;
  for (const Cell& cell : Cells(doc)) {
    ++n;
    if (auto* text = std::get_if<std::string*>(&cell.value)) **text = "text " + std::to_string(n);
    if (auto* number = std::get_if<double*>(&cell.value)) **number = n + 0.5;
    if (auto* integer = std::get_if<int*>(&cell.value)) **integer = n;
  }
  return doc;
}

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t end; (end = text.find(separator, start)) != std::string::npos;
       start = end + separator.size())
    parts.push_back(text.substr(start, end - start));
  parts.push_back(text.substr(start));
  return parts;
}

// The file's values by line and place; a text line is one value.
std::map<std::pair<int, int>, std::string> FileValues(const std::string& file) {
  std::map<std::pair<int, int>, std::string> values;
  std::vector<std::string> lines = Split(file, "\r\n");
  EXPECT_EQ(lines.back(), "");  // the last line ends like the others
  lines.pop_back();
  for (int line = 1; line <= int(lines.size()); ++line) {
    const std::string& text = lines[line - 1];
    if (line <= 4) {
      values[{line, 1}] = text.substr(0, text.find_last_not_of(' ') + 1);
      continue;
    }
    int place = 0;
    for (const std::string& value : Split(text, " "))
      if (!value.empty()) values[{line, ++place}] = value;
  }
  return values;
}

}  // namespace

TEST(InputFields, KeysAreUniqueMemberNames) {
  std::set<std::string_view> keys;
  for (const InputField& field : InputFields()) {
    EXPECT_TRUE(keys.insert(field.key).second) << field.key;
    EXPECT_TRUE(field.key.starts_with("m_")) << field.key;
    EXPECT_EQ(FindInputField(field.key), &field);
  }
  EXPECT_EQ(FindInputField("m_nothing"), nullptr);
}

TEST(InputFields, TheWriterPutsEveryValueWhereTheListSays) {
  CVELMORDoc doc = DistinctProject();
  // The stirrup stands for row 0 of the tension and compression layers.
  doc.m_tension[0].diameter = doc.m_compression[0].diameter = doc.m_stirrupDia;
  std::map<std::pair<int, int>, std::string> values =
      FileValues(WriteProjectFile(doc, SaveForm::SaveAs));
  for (const Cell& cell : Cells(doc)) {
    const auto found = values.find({cell.line, cell.place});
    ASSERT_NE(found, values.end()) << cell.name << " at " << cell.line << ":" << cell.place;
    const std::string& written = found->second;
    if (auto* text = std::get_if<std::string*>(&cell.value)) {
      EXPECT_EQ(written, **text) << cell.name;
    } else if (auto* number = std::get_if<double*>(&cell.value)) {
      EXPECT_EQ(std::stod(written), **number) << cell.name;
    } else {
      EXPECT_EQ(written, std::to_string(*std::get<int*>(cell.value))) << cell.name;
    }
    values.erase(found);
  }
  for (const auto& [at, value] : values)
    ADD_FAILURE() << "no input listed for " << value << " at " << at.first << ":" << at.second;
}

TEST(InputFields, TheReaderTakesEveryValueFromWhereTheListSays) {
  CVELMORDoc source = DistinctProject();
  std::vector<std::vector<std::string>> lines;
  for (const Cell& cell : Cells(source)) {
    if (int(lines.size()) < cell.line) lines.resize(cell.line);
    std::vector<std::string>& line = lines[cell.line - 1];
    if (int(line.size()) < cell.place) line.resize(cell.place);
    ASSERT_EQ(line[cell.place - 1], "") << "two inputs at " << cell.line << ":" << cell.place;
    std::visit(
        [&](auto* value) {
          if constexpr (std::is_same_v<decltype(value), std::string*>)
            line[cell.place - 1] = *value;
          else
            line[cell.place - 1] = std::to_string(*value);
        },
        cell.value);
  }
  std::string file;
  for (const std::vector<std::string>& line : lines) {
    for (const std::string& value : line) {
      ASSERT_NE(value, "") << "a place no input is listed for on line " << &line - &lines[0] + 1;
      file += value + " ";
    }
    file += "\r\n";
  }

  CVELMORDoc read;
  const ProjectReadStatus status = ReadProjectFile(file, read);
  EXPECT_EQ(status.stopLine, 0) << status.stopValue << " " << status.found;
  const std::vector<Cell> expected = Cells(source);
  const std::vector<Cell> got = Cells(read);
  for (size_t i = 0; i < got.size(); ++i) {
    // The spare flag is written for older readers but not read back.
    if (got[i].name == "m_showSpare") {
      EXPECT_EQ(read.m_showSpare, CVELMORDoc().m_showSpare);
      continue;
    }
    std::visit(
        [&](auto* value) {
          EXPECT_EQ(*value, *std::get<decltype(value)>(expected[i].value)) << got[i].name;
        },
        got[i].value);
  }
}
