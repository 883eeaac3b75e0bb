// Runs a report pass on fixed text metrics and hands back what it drew.
#pragma once

#include <string>
#include <vector>

#include "report/DisplayList.h"
#include "report/RecordingCanvas.h"
#include "report/ReportPass.h"
#include "report/TextExport.h"

struct RecordedPass {
  Results results;
  ReportPass pass;
  DisplayList list;
  std::vector<CheckRecord> checks;  // of the printed blocks, in the order they print
  std::string Text() const { return ExportText(list); }
};

inline RecordedPass RecordPass(const CVELMORDoc& doc) {
  RecordedPass r;
  r.results = Calculate(doc);
  r.pass.footerTime = 0;
  r.pass.footerTimeUtc = true;
  FixedMetrics metrics;
  RecordingCanvas canvas(metrics);
  r.pass.OnDraw(canvas, &doc, r.results);
  r.list = canvas.TakeList();
  r.list.pageCount = r.pass.pageCount;
  for (const CheckRecord& check : r.results.checks)
    if (BlockPrinted(doc, check.block)) r.checks.push_back(check);
  return r;
}

// A project with every report block selected.
inline CVELMORDoc AllBlocks(CVELMORDoc doc = {}) {
  doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
  doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
  doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  return doc;
}
