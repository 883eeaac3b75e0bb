// A keystroke in the "Sisendandmed" panel to the repainted report, as the
// user sees it: the main window at 1920 × 1080 with the panel docked, the
// key into a number box, the project's new step, the report pass, the
// panel's refresh and the paint of the report view at zoom 1. Offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include "BenchProjects.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORApp.h"
#include "ui/CVELMORView.h"
#include "ui/InputPanel.h"

namespace {

// Counts the paints of the report view's viewport.
class PaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// range(0): 0 the default project with every block, 1 the long project.
// range(1): 0 the moment M_Ed (the bending, crack and steel blocks change),
// 1 the web width b_w (the sketch and nearly every block change).
void BM_PanelKeystrokeToPaint(benchmark::State& state) {
  CMainFrame frame;
  frame.resize(1920, 1080);
  frame.show();
  CChildFrame* window = frame.NewProjectWindow();
  CVELMORView& view = *window->View();
  view.SharedDocument()->Replace(state.range(0) == 0 ? AllBlocks() : LongProject());
  view.SetZoom(1);
  view.UpdateZoomedSizes();
  auto* panel = frame.findChild<InputPanel*>();
  QLineEdit* box =
      panel->Box(state.range(1) == 0 ? QStringLiteral("MEdBox") : QStringLiteral("bwBox"));
  frame.activateWindow();
  box->setFocus();
  box->end(false);
  QApplication::processEvents();
  PaintCounter counter;
  view.viewport()->installEventFilter(&counter);

  // Alternately a digit and Backspace: "500" → "5001" → "500", each a number
  // the field takes, so each keystroke changes the project.
  bool digit = true;
  for (auto _ : state) {
    if (digit)
      QTest::keyClick(box, Qt::Key_1);
    else
      QTest::keyClick(box, Qt::Key_Backspace);
    digit = !digit;
    view.viewport()->repaint();
  }
  if (counter.paints < int(state.iterations()))
    state.SkipWithError("the report view was not repainted after each keystroke");
  state.SetLabel("pages " + std::to_string(view.PageCount()) + ", viewport " +
                 std::to_string(view.viewport()->width()) + " x " +
                 std::to_string(view.viewport()->height()));
  view.SharedDocument()->SetModified(false);
}
BENCHMARK(BM_PanelKeystrokeToPaint)
    ->ArgNames({"long", "b_w"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);  // the user's settings stay untouched
  QApplication app(argc, argv);
  CVELMORApp::SetIdentity();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
