// How long the report pass and its text export take, on real font metrics.
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include "render/QtReportCanvas.h"
#include "report/RecordingCanvas.h"
#include "report/ReportPass.h"
#include "report/TextExport.h"

namespace {

CVELMORDoc AllBlocks() {
  CVELMORDoc doc;
  doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
  doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
  doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  return doc;
}

// Ten layers in each table and a diagram that needs many stirrup regions.
CVELMORDoc LongProject() {
  CVELMORDoc doc = AllBlocks();
  for (int i = 1; i < kLayerRows; ++i) {
    doc.m_tension[i] = {20, 4, 25};
    doc.m_compression[i] = {16, 3, 25};
  }
  doc.m_hw = 1500;
  for (int i = 0; i < kShearPoints; ++i) doc.m_shearV[i] = 1800 - 170 * i;
  return doc;
}

DisplayList Record(const CVELMORDoc& doc, QtFonts& fonts) {
  ReportPass pass;
  RecordingCanvas canvas(fonts);
  pass.OnDraw(canvas, &doc);
  DisplayList list = canvas.TakeList();
  list.pageCount = pass.pageCount;
  return list;
}

void BM_FirstPass(benchmark::State& state) {
  const CVELMORDoc doc = AllBlocks();
  for (auto _ : state) {
    QtFonts fonts;  // nothing cached yet
    benchmark::DoNotOptimize(Record(doc, fonts));
  }
}
BENCHMARK(BM_FirstPass)->Unit(benchmark::kMillisecond);

void BM_RepeatedPass(benchmark::State& state) {
  const CVELMORDoc doc = state.range(0) == 0 ? AllBlocks() : LongProject();
  QtFonts fonts;
  Record(doc, fonts);
  for (auto _ : state) benchmark::DoNotOptimize(Record(doc, fonts));
}
BENCHMARK(BM_RepeatedPass)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_TextExport(benchmark::State& state) {
  QtFonts fonts;
  const DisplayList list = Record(AllBlocks(), fonts);
  for (auto _ : state) benchmark::DoNotOptimize(ExportText(list));
}
BENCHMARK(BM_TextExport)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
