// libFuzzer target for the whole headless road of a project file: read it,
// run the report pass (every block printed for half the inputs, the file's
// own selection for the rest), and make the text, JSON, SVG and PDF exports.
// Nothing a file holds may crash the pass or a writer, read out of bounds, or
// make an export that is not whole UTF-8 or not a whole file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/Calculate.h"
#include "model/Cp1257.h"
#include "model/ProjectFile.h"
#include "report/JsonExport.h"
#include "report/RecordingCanvas.h"
#include "report/ReportPass.h"
#include "report/TextCells.h"
#include "report/TextExport.h"
#include "report/pdf/PdfReport.h"
#include "report/svg/SvgPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  CVELMORDoc doc;
  const ProjectReadStatus status = ReadProjectFile(bytes, doc);
  if (status.Partial() != (status.stopLine >= 1)) abort();
  for (const std::string* text :
       {&doc.m_calculatedBy, &doc.m_jobTitle, &doc.m_client, &doc.m_programOwner})
    if (text->size() > 4 * kMaxTextCharacters) abort();
  if (size % 2) {
    doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
    doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
    doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  }

  const Results results = Calculate(doc);
  ReportPass pass;
  pass.footerTime = 0;
  pass.footerTimeUtc = true;
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  pass.OnDraw(canvas, &doc, results);
  DisplayList list = canvas.TakeList();
  list.pageCount = pass.pageCount;
  if (pass.pageCount < 1) abort();

  // Whatever bytes the file held, both exports are UTF-8 (texts are decoded
  // when read, and the JSON escapes what it must); the text ends its last
  // page with a form feed line, the JSON closes its object.
  const std::string text = ExportText(list);
  if (!text.ends_with("\f\n") || !IsValidUtf8(text)) abort();
  const std::string json = ExportJson(doc, results, pass.pageCount);
  if (!json.starts_with('{') || !json.ends_with("}\n") || !IsValidUtf8(json)) abort();

  // The writers of the program's own files, on the installed faces.
  static TextShaper shaper;
  const std::string svg =
      WriteSvgPage(list, PlanTextCells(list), pass.pageCount - 1, doc.m_jobTitle, shaper.Fonts());
  if (!svg.ends_with("</svg>\n") || !IsValidUtf8(svg)) abort();
  const std::string pdf = WriteReportPdf(list, {doc.m_jobTitle, "VELMOR 1.0", 0}, shaper);
  if (!pdf.starts_with("%PDF-1.4\n") || !pdf.ends_with("%%EOF\n")) abort();
  return 0;
}
