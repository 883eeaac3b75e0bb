/*
 * Draws one report pass. It draws page 0's furniture, then each selected block in a fixed order
 * through a ReportWriter that breaks the pages, then the check summary, the section sketch and any
 * overlay. Finally it stores the page count. The block keys and selection flags sit in one table,
 * so BlockPrinted, PrintedBlocks and the pass agree on names and order. ReportPageCount runs the
 * same pass on a NullCanvas to learn the page count.
 */
#include "report/ReportPass.h"

#include "report/DataBlocks.h"
#include "report/NullCanvas.h"
#include "report/SectionSketch.h"
#include "report/blocks/BendingBlock.h"
#include "report/blocks/CrackBlock.h"
#include "report/blocks/DeflectionBlock.h"
#include "report/blocks/RequiredSteelBlock.h"
#include "report/blocks/ShearConcreteBlock.h"
#include "report/blocks/StirrupsBlock.h"
#include "report/blocks/SummaryBlock.h"

namespace {

constexpr int kSketchRoom = 380;  // page 0 keeps this much for the section sketch

// The report's blocks in the order they print, each with its selection flag
// and its printer.
struct Block {
  const char* key;  // as --select, the JSON and the check records name it
  // Pointer to the project's int member; a block prints only when it holds exactly 1, and any
  // other value counts as off.
  int CVELMORDoc::*flag;
  void (*print)(ReportWriter&, const Results&);
};

// The table's order is the print order; a new block needs its key, flag and printer here.
const Block kBlocks[] = {
    {"concrete", &CVELMORDoc::m_showConcrete,
     [](ReportWriter& w, const Results& r) { PrintConcreteBlock(w, r.ws); }},
    {"steel", &CVELMORDoc::m_showSteel,
     [](ReportWriter& w, const Results& r) { PrintSteelBlock(w, r.ws); }},
    {"bending", &CVELMORDoc::m_showBending,
     [](ReportWriter& w, const Results& r) { PrintBendingBlock(w, r.bending); }},
    {"cracks", &CVELMORDoc::m_showCracks,
     [](ReportWriter& w, const Results& r) { PrintCrackBlock(w, r.cracks, r.ws); }},
    {"shear", &CVELMORDoc::m_showShearConcrete,
     [](ReportWriter& w, const Results& r) { PrintShearConcreteBlock(w, r.shear, r.ws); }},
    {"deflection", &CVELMORDoc::m_showDeflection,
     [](ReportWriter& w, const Results& r) { PrintDeflectionBlock(w, r.deflection, r.ws); }},
    {"stirrups", &CVELMORDoc::m_showStirrups,
     [](ReportWriter& w, const Results& r) { PrintStirrupBlock(w, r.stirrups, r.ws); }},
    {"required", &CVELMORDoc::m_showRequiredSteel,
     [](ReportWriter& w, const Results& r) { PrintRequiredSteelBlock(w, r.required); }},
};

}  // namespace

bool BlockPrinted(const CVELMORDoc& doc, std::string_view block) {
  for (const Block& b : kBlocks)
    if (block == b.key) return doc.*b.flag == 1;
  // A key not in the table is never printed.
  return false;
}

std::vector<std::string_view> PrintedBlocks(const CVELMORDoc& doc) {
  std::vector<std::string_view> keys;
  for (const Block& b : kBlocks)
    if (doc.*b.flag == 1) keys.push_back(b.key);
  return keys;
}

void ReportPass::OnDraw(ReportCanvas& canvas, const CVELMORDoc* doc) {
  // A null project returns before the results are calculated.
  if (doc == nullptr) return;
  OnDraw(canvas, doc, Calculate(*doc));
}

void ReportPass::OnDraw(ReportCanvas& canvas, const CVELMORDoc* doc, const Results& results) {
  if (doc == nullptr) return;
  PageFurniture furniture{letterhead,          doc->m_jobTitle, doc->m_client, doc->m_calculatedBy,
                          doc->m_programOwner, footerTime,      footerTimeUtc, pageSeparators};
  ReportWriter w(canvas, std::move(furniture));
  w.StartFirstPage();
  // Set after StartFirstPage so the body starts below the sketch's room: the NextLine below adds
  // one lineStep, 380 + 23 = 403 units into page 0's body.
  w.pageLineY = kSketchRoom;
  w.lineY = w.NextLine(w.lineStep, w.lineStep);

  for (const Block& block : kBlocks) {
    if (doc->*block.flag != 1) continue;
    canvas.MarkBlock(block.key);
    block.print(w, results);
  }
  // The summary is a place to go to in a PDF too.
  if (!results.checks.empty()) canvas.MarkBlock("summary");
  PrintSummaryBlock(w, results.checks,
                    [doc](std::string_view block) { return BlockPrinted(*doc, block); });

  w.lineY = w.NextLine(w.lineStep, w.lineStep);
  // Drawn after the blocks at a fixed place on page 0, inside the room kept by kSketchRoom.
  DrawSectionSketch(canvas, results.ws, 250, 150, 400);
  // Last, so it lies over everything the pass drew.
  if (overlay) overlay(canvas);
  pageCount = w.pageCount;
}

int ReportPageCount(const CVELMORDoc& doc, const Results& results) {
  ReportPass pass;
  // A fixed time, so this pass reads no clock; the NullCanvas draws nothing and only the layout
  // counts.
  pass.footerTime = 0;  // no clock needed
  NullCanvas canvas;
  pass.OnDraw(canvas, &doc, results);
  return pass.pageCount;
}
