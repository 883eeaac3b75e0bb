// The report pass, the file exports and the project file, on real font metrics.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "BenchProjects.h"
#include "io/ProjectFileIO.h"
#include "render/Export.h"
#include "render/QtReportCanvas.h"
#include "render/RecordReport.h"

namespace {

const CVELMORDoc& Project(int which) {
  static const CVELMORDoc allBlocks = AllBlocks();
  static const CVELMORDoc longProject = LongProject();
  return which == 0 ? allBlocks : longProject;
}

// The pass as the view and the exporter record it, on the footer date of a
// fixed clock.
RecordedReport Record(const CVELMORDoc& doc, QtFonts& fonts) {
  ReportSettings settings;
  settings.footerTime = 0;
  return RecordReport(doc, settings, fonts);
}

// A pass on a font cache that has seen nothing yet, as after a start.
void BM_FirstPass(benchmark::State& state) {
  const CVELMORDoc& doc = Project(int(state.range(0)));
  for (auto _ : state) {
    QtFonts fonts;
    benchmark::DoNotOptimize(Record(doc, fonts));
  }
}
BENCHMARK(BM_FirstPass)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A pass after a change of the project: fonts and text widths are known.
void BM_RepeatedPass(benchmark::State& state) {
  const CVELMORDoc& doc = Project(int(state.range(0)));
  QtFonts fonts;
  Record(doc, fonts);
  for (auto _ : state) benchmark::DoNotOptimize(Record(doc, fonts));
  state.SetLabel("pages " + std::to_string(Record(doc, fonts).list.pageCount));
}
BENCHMARK(BM_RepeatedPass)->ArgName("long")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One export of the default all-blocks report, as velmor-report writes it
// (the pass included; a new file each time).
void Export(benchmark::State& state, ExportFormat format, PdfEngine engine = PdfEngine::Velmor) {
  QTemporaryDir dir;
  const std::string path =
      dir.filePath(QStringLiteral("report.")).toStdString() + ExtensionOf(format);
  ReportSettings settings;
  settings.footerTime = 0;
  const CVELMORDoc& doc = Project(0);
  RecordReport(doc, settings);  // fonts known, as for every report but the first
  for (auto _ : state) {
    std::string error;
    if (!ExportReport(RecordReport(doc, settings), doc, format, path, &error, {}, engine))
      state.SkipWithError(error.c_str());
  }
}
void BM_ExportText(benchmark::State& state) { Export(state, ExportFormat::Text); }
void BM_ExportPdf(benchmark::State& state) { Export(state, ExportFormat::Pdf); }
// The same with Qt's PDF engine, which the program's own writer replaced.
void BM_ExportPdfQt(benchmark::State& state) { Export(state, ExportFormat::Pdf, PdfEngine::Qt); }
void BM_ExportPng(benchmark::State& state) { Export(state, ExportFormat::Png); }
BENCHMARK(BM_ExportText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPdfQt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportPng)->Unit(benchmark::kMillisecond);

void BM_WriteProjectFile(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("project.vlm")).toStdString();
  const CVELMORDoc& doc = Project(1);
  for (auto _ : state) {
    std::string error;
    if (!SaveProjectToPath(path, doc, SaveForm::SaveAs, &error)) state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMicrosecond);

void BM_ReadProjectFile(benchmark::State& state) {
  QTemporaryDir dir;
  const std::string path = dir.filePath(QStringLiteral("project.vlm")).toStdString();
  std::string error;
  SaveProjectToPath(path, Project(1), SaveForm::SaveAs, &error);
  for (auto _ : state) {
    CVELMORDoc doc;
    if (!LoadProjectFromPath(path, doc, &error)) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
