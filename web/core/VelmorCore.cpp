// The core's entry points for the web edition: the page's script hands in
// the fonts and a project's bytes, and reads back the report as text, JSON,
// PDF or SVG pages, each made exactly as velmor-report makes it. Buffers cross
// in the module's memory: the script asks for one with velmor_alloc, fills it
// and passes it in; a result stays readable until the next call that makes one.
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "PanelInputs.h"
#include "model/ConcreteClassTable.h"
#include "model/InputFields.h"
#include "model/ProjectFile.h"
#include "report/CheckSummary.h"
#include "report/JsonExport.h"
#include "report/JsonWriter.h"
#include "report/RecordReport.h"
#include "report/TextCells.h"
#include "report/TextExport.h"
#include "report/fonts/TextShaper.h"
#include "report/pdf/PdfReport.h"
#include "report/svg/SvgPage.h"

#define VELMOR_EXPORT(name) __attribute__((export_name(#name))) name

namespace {

// What the page works on: the faces, the project and its last report.
struct Session {
  std::array<std::string, kFaceCount> fontFiles;
  std::unique_ptr<LiberationFonts> fonts;
  std::unique_ptr<TextShaper> shaper;
  CVELMORDoc doc;
  std::string fileName;  // the project file's name, empty for a new project
  std::optional<RecordedReport> report;
  std::optional<std::vector<CellPaint>> cells;  // the report's text cells, for its SVG pages
  std::optional<std::time_t> printedTime;
  std::time_t localOffset = 0;  // the local zone's seconds ahead of UTC
  std::string result;
  double largestCover = 0;
};

Session& TheSession() {
  static Session session;
  return session;
}

std::string_view Bytes(const char* data, std::size_t size) {
  return data != nullptr ? std::string_view(data, size) : std::string_view();
}

// The shaper on the faces given so far, made again when a face changes.
TextShaper& Shaper() {
  Session& s = TheSession();
  if (!s.shaper) {
    s.fonts = std::make_unique<LiberationFonts>(s.fontFiles);
    s.shaper = std::make_unique<TextShaper>(*s.fonts);
  }
  return *s.shaper;
}

// The report of the open project, recorded once for every export of it.
const RecordedReport& Report() {
  Session& s = TheSession();
  if (!s.report) {
    // A given printed time in UTC; the clock's in the page's local time,
    // which the module, having no time zone, is told.
    ReportPass setup;
    setup.footerTime = s.printedTime ? *s.printedTime : std::time(nullptr) + s.localOffset;
    setup.footerTimeUtc = true;
    s.report = RecordReport(s.doc, setup, Shaper());
    s.cells.reset();
  }
  return *s.report;
}

// The job title, and the project file's name in brackets.
std::string Title() {
  const Session& s = TheSession();
  return s.fileName.empty() ? s.doc.m_jobTitle : s.doc.m_jobTitle + " (" + s.fileName + ")";
}

// A change from the panel: the report is made again.
int Changed(bool changed) {
  if (changed) TheSession().report.reset();
  return changed ? 1 : 0;
}

// The text cells of the report's pages, planned once for all its SVG pages.
const std::vector<CellPaint>& Cells() {
  Session& s = TheSession();
  const RecordedReport& report = Report();
  if (!s.cells) s.cells = PlanTextCells(report.list);
  return *s.cells;
}

}  // namespace

extern "C" {

char* VELMOR_EXPORT(velmor_alloc)(std::size_t size) {
  return static_cast<char*>(std::malloc(size > 0 ? size : 1));
}

void VELMOR_EXPORT(velmor_free)(char* data) { std::free(data); }

// Face `face` (Serif, Serif Bold, Sans, Sans Bold) from a font file's bytes.
// Once all four are given, returns 1 when each held a face.
int VELMOR_EXPORT(velmor_set_font)(int face, const char* data, std::size_t size) {
  Session& s = TheSession();
  if (face < 0 || face >= kFaceCount) return 0;
  s.fontFiles[static_cast<std::size_t>(face)] = std::string(Bytes(data, size));
  s.shaper.reset();
  s.fonts.reset();
  s.report.reset();
  // The faces are read once the last of them is given, not at each.
  for (const std::string& file : s.fontFiles)
    if (file.empty()) return 0;
  return Shaper().Fonts().Complete() ? 1 : 0;
}

// The printed time in seconds since 1970, shown in UTC; below 0: the clock's.
void VELMOR_EXPORT(velmor_set_printed_time)(double seconds) {
  Session& s = TheSession();
  s.printedTime =
      seconds >= 0 ? std::optional<std::time_t>(static_cast<std::time_t>(seconds)) : std::nullopt;
  s.report.reset();
}

// The local time zone's offset from UTC in seconds (east positive), for the
// clock's time printed when no time is set.
void VELMOR_EXPORT(velmor_set_local_offset)(double seconds) {
  Session& s = TheSession();
  s.localOffset = static_cast<std::time_t>(seconds);
  s.report.reset();
}

// Reads a project file's bytes; `name` is the file's name (UTF-8), empty for
// a new project. Returns 1 when the whole project was read, 0 when only part.
int VELMOR_EXPORT(velmor_open)(const char* data, std::size_t size, const char* name,
                               std::size_t nameSize) {
  Session& s = TheSession();
  s.doc = CVELMORDoc{};
  const bool whole = data == nullptr || !ReadProjectFile(Bytes(data, size), s.doc).Partial();
  s.fileName = std::string(Bytes(name, nameSize));
  s.report.reset();
  return whole ? 1 : 0;
}

// Makes the open project's report in `format`: 0 text, 1 JSON, 2 PDF, and
// from 3 on the SVG of page format - 3. Returns its size; velmor_result
// gives where it is.
std::size_t VELMOR_EXPORT(velmor_export)(int format) {
  Session& s = TheSession();
  const RecordedReport& report = Report();
  if (format == 0) {
    s.result = ExportText(report.list);
  } else if (format == 1) {
    s.result = ExportJson(s.doc, report.results, report.list.pageCount);
  } else if (format == 2) {
    s.result = WriteReportPdf(report.list, {Title(), "VELMOR 1.0", s.printedTime}, Shaper());
  } else if (format - 3 < report.list.pageCount) {
    s.result = WriteSvgPage(report.list, Cells(), format - 3, Title(), Shaper().Fonts());
  } else {
    s.result.clear();
  }
  return s.result.size();
}

// The verdict as the desktop's badge shows it, as JSON: the governing check's
// record name, its η as printed, and whether every check passed; {} without
// checks. Returns its size.
std::size_t VELMOR_EXPORT(velmor_verdict)() {
  const std::vector<CheckRecord>& checks = Report().results.checks;
  JsonWriter json;
  json.BeginObject();
  if (const CheckRecord* governing = GoverningCheck(checks)) {
    json.Value("name", governing->name);
    json.Value("utilisation", UtilisationText(*governing));
    json.Value("passed", AllChecksPassed(checks));
  }
  json.EndObject();
  TheSession().result = json.Take();
  return TheSession().result.size();
}

const char* VELMOR_EXPORT(velmor_result)() { return TheSession().result.data(); }

// The inputs the page's panel shows (PanelInputsJson). Returns its size.
std::size_t VELMOR_EXPORT(velmor_fields)() {
  TheSession().result = PanelInputsJson();
  return TheSession().result.size();
}

// Sets number input `key` to `value` when its rule allows it. Returns how
// the value breaks the rule (RuleBreach, 0: kept); for a cover too large,
// velmor_largest_cover gives the largest allowed.
int VELMOR_EXPORT(velmor_set_number)(const char* key, std::size_t keySize, double value) {
  Session& s = TheSession();
  const InputField* field = FindInputField(Bytes(key, keySize));
  const auto* member = field ? std::get_if<double CVELMORDoc::*>(&field->member) : nullptr;
  if (member == nullptr) return -1;
  CVELMORDoc changed = s.doc;
  changed.*(*member) = value;
  const RuleCheck check = CheckRule(field->rule, value, changed);
  s.largestCover = check.largestCover;
  if (check.breach != RuleBreach::None) return static_cast<int>(check.breach);
  s.doc = changed;
  s.report.reset();
  return 0;
}

double VELMOR_EXPORT(velmor_largest_cover)() { return TheSession().largestCover; }

// Sets text input `key` to the UTF-8 `text`. Returns 1 when it is a text input.
int VELMOR_EXPORT(velmor_set_text)(const char* key, std::size_t keySize, const char* text,
                                   std::size_t textSize) {
  return Changed(SetTextInput(TheSession().doc, Bytes(key, keySize), Bytes(text, textSize)));
}

// Ticks (1) or clears (0) the block flag `key`. Returns 1 when it is one.
int VELMOR_EXPORT(velmor_set_flag)(const char* key, std::size_t keySize, int on) {
  return Changed(SetFlagInput(TheSession().doc, Bytes(key, keySize), on != 0));
}

// Sets a cell of a layer table or a point of the shear diagram (SetCellInput).
int VELMOR_EXPORT(velmor_set_cell)(const char* key, std::size_t keySize, int row, int column,
                                   double value) {
  const int breach = SetCellInput(TheSession().doc, Bytes(key, keySize), row, column, value);
  Changed(breach == 0);
  return breach;
}

// Chooses the strength class at `position` of the class table: its f_ck,
// E_cm and position in one change. Returns 1 when there is a class there.
int VELMOR_EXPORT(velmor_set_class)(int position) {
  return Changed(ChooseConcreteClass(TheSession().doc, position));
}

// The position of the class the panel shows for the project's f_ck; -1 for
// an f_ck of no class.
int VELMOR_EXPORT(velmor_shown_class)() { return ShownConcreteClass(TheSession().doc.m_fck); }

// The open project as the desktop program saves it. Returns its size.
std::size_t VELMOR_EXPORT(velmor_save)() {
  TheSession().result = WriteProjectFile(TheSession().doc, SaveForm::Save);
  return TheSession().result.size();
}

int VELMOR_EXPORT(velmor_page_count)() { return Report().list.pageCount; }

}  // extern "C"
