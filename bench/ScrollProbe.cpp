// Frame times of a project window, as a person scrolling or typing sees them:
//   velmor_scroll_probe scroll ZOOM   the default all-blocks report scrolled
//                                     from top to bottom in 120-pixel steps
//   velmor_scroll_probe edit ZOOM     the bending moment changed back and
//                                     forth, each change a new report pass
// A step comes every 16.7 ms (a 60 Hz display); its frame time runs from the
// moment it is due to the end of the repainted viewport, so work the window
// does between frames counts where it delays one. Offscreen, 1280 × 1024.
// Prints "name value" lines: frames, p50, p90, max (ms), frames over 16.7 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchProjects.h"
#include "ui/CVELMORView.h"

namespace {

constexpr QSize kViewport(1280, 1024);
constexpr qint64 kFrameNs = 16'666'667;
constexpr int kStep = 120;
constexpr int kEdits = 200;

CVELMORView* MakeView(const std::shared_ptr<ProjectDocument>& document, float zoom) {
  auto* view = new CVELMORView(document);
  view->resize(kViewport);
  view->show();
  QApplication::processEvents();
  view->resize(kViewport * 2 - view->viewport()->size());
  view->SetZoom(zoom);
  view->UpdateZoomedSizes();
  QApplication::processEvents();
  return view;
}

// Runs `step` once per frame until it returns false; the frame times in ms.
template <class Step>
std::vector<double> Frames(CVELMORView& view, Step step) {
  std::vector<double> frames;
  QElapsedTimer clock;
  clock.start();
  qint64 due = clock.nsecsElapsed() + kFrameNs;
  // The window sleeps until just before a step is due, as it does between
  // a person's scroll events, and keeps handling events to the moment.
  QEventLoop idle;
  QTimer wake;
  wake.setTimerType(Qt::PreciseTimer);
  wake.setSingleShot(true);
  QObject::connect(&wake, &QTimer::timeout, &idle, &QEventLoop::quit);
  for (;;) {
    if (const qint64 sleepMs = (due - clock.nsecsElapsed()) / 1'000'000 - 1; sleepMs > 0) {
      wake.start(int(sleepMs));
      idle.exec();
    }
    while (clock.nsecsElapsed() < due) QApplication::processEvents(QEventLoop::AllEvents);
    if (!step()) break;
    view.viewport()->repaint();
    frames.push_back(double(clock.nsecsElapsed() - due) / 1e6);
    due = std::max(due + kFrameNs, clock.nsecsElapsed());
  }
  return frames;
}

void Print(const char* name, std::vector<double> frames) {
  std::sort(frames.begin(), frames.end());
  const auto at = [&](double q) { return frames[size_t(q * double(frames.size() - 1) + 0.5)]; };
  const long over =
      std::count_if(frames.begin(), frames.end(), [](double ms) { return ms > 16.7; });
  std::printf("%s-frames %zu\n%s-p50-ms %.2f\n%s-p90-ms %.2f\n%s-max-ms %.2f\n%s-over-16.7 %ld\n",
              name, frames.size(), name, at(0.5), name, at(0.9), name, frames.back(), name, over);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  const QByteArray mode = argc > 2 ? QByteArray(argv[1]) : QByteArray();
  const float zoom = argc > 2 ? float(std::atof(argv[2])) : 0;
  if ((mode != "scroll" && mode != "edit") || zoom <= 0) {
    std::fputs("usage: velmor_scroll_probe scroll|edit ZOOM\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  auto document = std::make_shared<ProjectDocument>();
  document->doc = AllBlocks();
  CVELMORView* view = MakeView(document, zoom);
  QScrollBar* bar = view->verticalScrollBar();

  if (mode == "scroll") {
    Print("scroll", Frames(*view, [bar] {
            if (bar->value() >= bar->maximum()) return false;
            bar->setValue(bar->value() + kStep);
            return true;
          }));
  } else {
    // The moment's value sits near the top of the report; scrolled there.
    int edits = 0;
    Print("edit", Frames(*view, [&] {
            if (edits == kEdits) return false;
            document->doc.m_MEd += (edits++ % 2 == 0) ? 1 : -1;
            document->NotifyChanged();
            return true;
          }));
  }
  std::fflush(stdout);
  std::_Exit(0);
}
