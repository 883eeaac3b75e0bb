// Painting the visible part of a project window's report, as the screen
// does: the real view, a 1280 × 1024 viewport, rendered offscreen. A frame
// that shows what the frame before showed is copied from the window's drawn
// tiles; BM_PaintViewNewZoom paints a frame that has none.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <memory>

#include "BenchProjects.h"
#include "render/PagePainter.h"
#include "ui/CVELMORView.h"

namespace {

constexpr QSize kViewport(1280, 1024);

// A view of the default all-blocks project whose viewport is kViewport.
CVELMORView& View() {
  static CVELMORView* view = [] {
    auto document = std::make_shared<ProjectDocument>();
    document->doc = AllBlocks();
    auto* v = new CVELMORView(document);
    // Bars that come and go with the zoom would change the viewport.
    v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    v->resize(kViewport);
    v->show();  // offscreen: lays out the scroll bars and the viewport
    QApplication::processEvents();
    v->resize(kViewport * 2 - v->viewport()->size());
    QApplication::processEvents();
    return v;
  }();
  return *view;
}

// range(0): zoom in hundredths; range(1): 0 at the top, 1 in the middle of
// the report's pages.
void BM_PaintView(benchmark::State& state) {
  CVELMORView& view = View();
  view.SetZoom(float(state.range(0)) / 100);
  view.UpdateZoomedSizes();
  const double reportHeight = view.PageCount() * kReportPageHeight * view.Scale();
  const int top = state.range(1) == 0 ? 0 : int(reportHeight / 2) - kViewport.height() / 2;
  view.ScrollTo({0, top});
  if (view.viewport()->size() != kViewport || view.ScrollPosition().y() != top) {
    state.SkipWithError("the view does not have the viewport or scroll position asked for");
    return;
  }
  // In the window's own format (offscreen, as on X11), which its tiles take.
  QImage image(kViewport, QImage::Format_RGB32);
  // The window has drawn its tiles while it idled, as on screen.
  view.viewport()->render(&image);
  while (view.DrawingAhead()) QApplication::processEvents();
  for (auto _ : state) {
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.SetLabel("pages " + std::to_string(view.PageCount()));
}
BENCHMARK(BM_PaintView)
    ->ArgNames({"zoom%", "middle"})
    ->ArgsProduct({{20, 100, 500}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The first frame at a new zoom, before any tile is drawn: the zoom steps by
// a hundredth between frames, so no tile is kept. range(0): zoom in
// hundredths, at the report's middle.
void BM_PaintViewNewZoom(benchmark::State& state) {
  CVELMORView& view = View();
  QImage image(kViewport, QImage::Format_RGB32);
  int frame = 0;
  for (auto _ : state) {
    view.SetZoom(float(state.range(0) - frame++ % 2) / 100);
    view.UpdateZoomedSizes();
    const double reportHeight = view.PageCount() * kReportPageHeight * view.Scale();
    view.ScrollTo({0, int(reportHeight / 2) - kViewport.height() / 2});
    view.viewport()->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PaintViewNewZoom)->ArgName("zoom%")->Arg(100)->Arg(500)->Unit(
    benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
