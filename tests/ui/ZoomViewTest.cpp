// Zoom by the slider, the wheel, the keys and a dragged rectangle; the
// scroll range and moving through the pages.
#include <QLabel>
#include <QMdiArea>
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/RecordReport.h"
#include "support/PassRunner.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"

namespace {

// Wraps a copy of the project data in a new shared project document for a view.
std::shared_ptr<ProjectDocument> Project(const CVELMORDoc& doc) {
  auto document = std::make_shared<ProjectDocument>();
  document->doc = doc;
  return document;
}

// A report view of a project (the default one) with a known window size.
struct ShownView {
  CVELMORView view;
  // Scroll bars are kept on so the viewport's size does not change when a zoom makes them needed
  // or not.
  explicit ShownView(const CVELMORDoc& doc = {}) : view(Project(doc)) {
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view.resize(820, 620);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // An even client area of 800 × 600, so its halves are exact.
    view.resize(view.size() - view.viewport()->size() + QSize(800, 600));
    QTest::qWait(0);
    QCOMPARE(view.viewport()->size(), QSize(800, 600));
  }
  QSize Client() const { return view.viewport()->size(); }
  // The report point at the centre of the window.
  QPointF CentreInReport() const { return QPointF(view.GetViewCenter()) / view.Scale(); }
};

// Presses, moves and releases the left button in viewport coordinates; a drag from a point to the
// same point is a click.
void Drag(CVELMORView& view, QPoint from, QPoint to) {
  QTest::mousePress(view.viewport(), Qt::LeftButton, {}, from);
  QTest::mouseMove(view.viewport(), to);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, to);
}

}  // namespace

class ZoomViewTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { IsolateSettings(); }
  void init() { ResetSettingsAndPrompts(); }

  void RoundToIntRoundsHalvesAwayFromZero() {
    const std::pair<float, int> cases[] = {{0.5f, 1}, {0.49f, 0},  {-0.5f, -1},    {-0.49f, 0},
                                           {2.5f, 3}, {-2.5f, -3}, {1700.0f, 1700}};
    // Halves go away from zero, so 2.5 gives 3 and −2.5 gives −3, not the even neighbour.
    for (auto [value, rounded] : cases) QCOMPARE(CZoomView::RoundToInt(value), rounded);
  }

  void SetZoomClampsToItsRange() {
    CVELMORView view(std::make_shared<ProjectDocument>());
    const std::pair<float, float> cases[] = {
        {0.1f, 0.2f}, {0.2f, 0.2f}, {1.3f, 1.3f}, {5.0f, 5.0f}, {12.0f, 5.0f}};
    for (auto [asked, got] : cases) {
      view.SetZoom(asked);
      QCOMPARE(view.Zoom(), got);
    }
  }

  void SliderPositionsSetTheZoomAndScrollRange() {
    CMainFrame frame;
    CVELMORView* view = frame.NewProjectWindow()->View();
    QCOMPARE(frame.ZoomSlider()->minimum(), 1);
    QCOMPARE(frame.ZoomSlider()->maximum(), 25);
    // The slider counts fifths of the zoom, so its position is the zoom × 5: 5 is 100 %, 1 is 20
    // %, 25 is 500 %.
    QCOMPARE(frame.ZoomSlider()->value(), 5);
    QCOMPARE(view->Zoom(), 1.0f);
    const int height = view->PageCount() * 1229;       // the canvas ends with the last page
    QCOMPARE(view->ZoomedSize(), QSize(900, height));  // a page as wide as on paper

    const std::tuple<int, float, const char*> cases[] = {
        {1, 0.2f, "20 %"}, {10, 2.0f, "200 %"}, {25, 5.0f, "500 %"}, {5, 1.0f, "100 %"}};
    for (auto [position, zoom, percent] : cases) {
      frame.ZoomSlider()->setValue(position);
      QCOMPARE(view->Zoom(), zoom);
      // The zoomed size is each side of the 900-wide canvas times the zoom, rounded by RoundToInt;
      // at position 10 it is 1800 wide.
      QCOMPARE(view->ZoomedSize(),
               QSize(CZoomView::RoundToInt(900 * zoom), CZoomView::RoundToInt(height * zoom)));
      QCOMPARE(frame.ZoomLabel()->text(), QString::fromLatin1(percent));
    }
    frame.ZoomSlider()->setValue(10);
    QCOMPARE(view->Scale(), 2.0);  // one report unit is two pixels
  }

  void TheScrollRangeEndsWithTheLastPage() {
    auto document = std::make_shared<ProjectDocument>();
    document->doc = AllBlocks();
    CVELMORView view(document);
    view.resize(700, 500);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int pages = view.PageCount();
    QVERIFY(pages >= 3);
    QCOMPARE(view.DocSize(), QSize(900, pages * 1229));
    for (float zoom : {0.2f, 1.0f, 5.0f}) {
      view.ZoomCentered(zoom);
      // At every zoom the vertical scroll range stops where the last page's bottom meets the
      // viewport's bottom.
      QCOMPARE(view.verticalScrollBar()->maximum(),
               view.ZoomedSize().height() - view.viewport()->height());
    }
  }

  void DraggedRectangleSetsTheZoom_data() {
    QTest::addColumn<double>("widthShare");
    QTest::addColumn<double>("heightShare");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("wider");  // the report is wider than the window
    // The client is 800 × 600 and the rectangle starts at (80, 30); a half rectangle of 400 × 300
    // doubles the zoom, and a tenth would ask for 10, which is clamped to 5.
    QTest::newRow("half") << 0.5 << 0.5 << false << 2.0f << true;
    QTest::newRow("half, dragged backwards") << 0.5 << 0.5 << true << 2.0f << true;
    QTest::newRow("tenth, clamped") << 0.1 << 0.1 << false << 5.0f << true;
    // At zoom 1 the report is barely wider than the window: only y can follow.
    QTest::newRow("half wide, full height") << 0.5 << 1.0 << false << 1.0f << false;
  }
  void DraggedRectangleSetsTheZoom() {
    QFETCH(double, widthShare);
    QFETCH(double, heightShare);
    QFETCH(bool, reversed);
    QFETCH(float, zoom);
    QFETCH(bool, wider);
    ShownView shown;
    CVELMORView& view = shown.view;
    // Scrolling down first makes the check depend on the scroll position as well as on the
    // rectangle.
    view.ScrollTo(QPoint(0, 300));
    const QSize client = shown.Client();
    const QPoint topLeft(client.width() / 10, client.height() / 20);
    const QPoint bottomRight = topLeft + QPoint(qRound(client.width() * widthShare),
                                                qRound(client.height() * heightShare));
    // Taken before the drag, while the zoom and scroll still map device points as they did when
    // the rectangle was drawn.
    const QPointF rectCentre =
        (view.DeviceToReport(topLeft) + view.DeviceToReport(bottomRight)) / 2;
    if (reversed)
      Drag(view, bottomRight, topLeft);
    else
      Drag(view, topLeft, bottomRight);
    QVERIFY(!view.IsDragging());
    QCOMPARE(view.Zoom(), zoom);
    // The rectangle's centre is now at the window's centre.
    const QPointF centre = shown.CentreInReport();
    // The x match is skipped when the report is no wider than the window, since then the view
    // cannot scroll across; both axes allow 2 report units for rounding.
    const bool centred = (!wider || std::abs(centre.x() - rectCentre.x()) <= 2) &&
                         std::abs(centre.y() - rectCentre.y()) <= 2;
    QVERIFY2(centred, qPrintable(QStringLiteral("centre %1,%2 expected %3,%4")
                                     .arg(centre.x())
                                     .arg(centre.y())
                                     .arg(rectCentre.x())
                                     .arg(rectCentre.y())));
  }

  // A press and release at one point keeps the zoom at 1 and scrolls so the clicked point's y
  // becomes the window centre's y.
  void AClickKeepsTheZoomAndCentresThePoint() {
    ShownView shown;
    CVELMORView& view = shown.view;
    view.ScrollTo(QPoint(0, 3000));
    const QPoint click(shown.Client().width() / 4, shown.Client().height() / 4);
    const QPointF clicked = view.DeviceToReport(click);
    Drag(view, click, click);
    QCOMPARE(view.Zoom(), 1.0f);
    QCOMPARE(shown.CentreInReport().y(), clicked.y());
  }

  void TheRectangleIsShownWhileDragging() {
    ShownView shown;
    CVELMORView& view = shown.view;
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(view.viewport(), QPoint(100, 50));
    QVERIFY(view.IsDragging());
    // The rectangle is kept top left to bottom right whichever way it was dragged, here from (300,
    // 200) back to (100, 50).
    QCOMPARE(view.DragRect(), QRectF(QPointF(100, 50), QPointF(300, 200)));  // normalised
    // Painted over the report in (133,142,144).
    const QImage image = view.viewport()->grab().toImage();
    // (200, 50) lies on the top edge of the dragged rectangle.
    QCOMPARE(image.pixelColor(200, 50), QColor(133, 142, 144));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(100, 50));
    QVERIFY(!view.IsDragging());
  }

  void TheSliderAndThePerCentFollowEveryZoom() {
    CMainFrame frame;
    CVELMORView* view = frame.NewProjectWindow()->View();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    view->ZoomToRect(QRectF(100, 100, 230, 230));
    const float zoom = view->Zoom();
    QVERIFY(zoom != 1.0f);
    // The slider shows the zoom × 5 rounded and the label shows the zoom × 100 rounded, for any
    // zoom, not only slider steps.
    QCOMPARE(frame.ZoomSlider()->value(), qRound(zoom * 5));
    QCOMPARE(frame.ZoomLabel()->text(), QStringLiteral("%1 %").arg(qRound(zoom * 100)));
    frame.ZoomSlider()->repaint();  // a redraw leaves the zoom alone
    QCOMPARE(view->Zoom(), zoom);

    // Each window keeps its zoom; the slider shows the active one's.
    CVELMORView* second = frame.NewProjectWindow()->View();
    second->ZoomCentered(0.4f);
    // 0.4 × 5 = 2.
    QCOMPARE(frame.ZoomSlider()->value(), 2);
    frame.MdiArea()->setActiveSubWindow(frame.ProjectWindows()[0]);
    // Activating the first window moves the slider back to that window's zoom and leaves the
    // second window's 0.4 as it was.
    QCOMPARE(frame.ZoomSlider()->value(), qRound(zoom * 5));
    QCOMPARE(second->Zoom(), 0.4f);
  }

  void CtrlWheelZoomsAboutThePointer() {
    ShownView shown;
    CVELMORView& view = shown.view;
    view.ScrollTo(QPoint(0, 2000));
    const QPoint pointer(200, 150);
    const QPointF before = view.DeviceToReport(pointer);
    auto wheel = [&](int delta, Qt::KeyboardModifiers modifiers) {
      // Delta 120 is one standard wheel notch; the event is sent straight to the viewport, where
      // the view takes its wheel input.
      QWheelEvent event(pointer, view.viewport()->mapToGlobal(pointer), QPoint(), QPoint(0, delta),
                        Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
      QApplication::sendEvent(view.viewport(), &event);
    };
    // A notch is a step of the ladder: 1 → 1.1 → 1.25, and back.
    wheel(120, Qt::ControlModifier);
    QCOMPARE(view.Zoom(), 1.1f);
    wheel(120, Qt::ControlModifier);
    QCOMPARE(view.Zoom(), 1.25f);
    // The report point under the pointer stays within 1 unit of where it was before the zoom.
    QVERIFY(std::abs(view.DeviceToReport(pointer).y() - before.y()) <= 1);
    QVERIFY(std::abs(view.DeviceToReport(pointer).x() - before.x()) <= 1);
    // A fine wheel gathers its small turns into a notch.
    for (int i = 0; i < 4; ++i) wheel(-30, Qt::ControlModifier);
    QCOMPARE(view.Zoom(), 1.1f);
  }

  void AWheelNotchScrollsThreeReportLines_data() {
    QTest::addColumn<float>("zoom");
    QTest::newRow("1") << 1.0f;
    QTest::newRow("2") << 2.0f;
    QTest::newRow("0.5") << 0.5f;
  }
  // A plain notch scrolls three lines of 23 report units each, each line rounded at the zoom: at
  // zoom 2 that is 3 × 46 = 138 pixels.
  void AWheelNotchScrollsThreeReportLines() {
    QFETCH(float, zoom);
    ShownView shown(AllBlocks());
    CVELMORView& view = shown.view;
    view.ZoomCentered(zoom);
    view.ScrollTo(QPoint(0, 500));
    const int from = view.ScrollPosition().y();
    const QPoint at(100, 100);
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
    // Three lines of 23 report units, as the desktop's wheel setting says.
    QCOMPARE(QApplication::wheelScrollLines(), 3);
    QCOMPARE(view.ScrollPosition().y() - from, 3 * CZoomView::RoundToInt(23 * zoom));
  }

  // End and Home go to the last and first page with or without Ctrl; Page Down and Page Up depend
  // on whether a page fits in the window.
  void KeysMoveThroughThePages() {
    auto document = std::make_shared<ProjectDocument>();
    document->doc = AllBlocks();
    CVELMORView view(document);
    view.resize(900, 700);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int last = view.PageCount() - 1;
    QVERIFY(last >= 2);
    QTest::keyClick(&view, Qt::Key_End);
    QCOMPARE(view.CurrentPage(), last);
    QCOMPARE(view.ScrollPosition().y(), view.verticalScrollBar()->maximum());
    QTest::keyClick(&view, Qt::Key_Home);
    QCOMPARE(view.ScrollPosition().y(), 0);
    QTest::keyClick(&view, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(view.CurrentPage(), last);
    QTest::keyClick(&view, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(view.CurrentPage(), 0);

    // A page taller than the window: Page Down goes a window less a line.
    const int line = CZoomView::RoundToInt(23 * view.Zoom());
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(view.ScrollPosition().y(), view.viewport()->height() - line);
    QTest::keyClick(&view, Qt::Key_PageUp);
    QCOMPARE(view.ScrollPosition().y(), 0);

    // Whole pages in the window: page by page.
    view.FitWholePage();
    // After FitWholePage a page of 1229 report units fits in the viewport, so Page Down moves
    // exactly one page.
    QVERIFY(1229 * view.Scale() <= view.viewport()->height());
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(view.CurrentPage(), 1);
    QCOMPARE(view.ScrollPosition().y(), CZoomView::RoundToInt(1229 * view.Scale()));
    QTest::keyClick(&view, Qt::Key_PageDown);
    QCOMPARE(view.CurrentPage(), 2);
    QTest::keyClick(&view, Qt::Key_PageUp);
    QCOMPARE(view.CurrentPage(), 1);
  }

  void FitWidthAndWholePage() {
    ShownView shown;
    CVELMORView& view = shown.view;
    view.FitWidth();
    const int width = shown.Client().width();
    QVERIFY(view.ZoomedSize().width() <= width);
    // Less a margin of 8 pixels each side and the scale's rounding to hundredths.
    QVERIFY(view.ZoomedSize().width() >= width - 2 * 8 - 5);
    view.FitWholePage();
    QVERIFY(1229 * view.Scale() <= shown.Client().height());
    // The page height allows 7 pixels of rounding below the 16 pixels of margin.
    QVERIFY(1229 * view.Scale() >= shown.Client().height() - 2 * 8 - 7);
  }

  // At 0.5 the canvas is 900 × 0.5 = 450 wide, so it starts at (800 − 450) / 2 = 175 with the dark
  // desk colour on each side and the white page between.
  void ANarrowCanvasIsCentred() {
    ShownView shown;
    CVELMORView& view = shown.view;
    view.ZoomCentered(0.5f);
    QCOMPARE(view.ZoomedSize().width(), 450);
    const int left = (shown.Client().width() - 450) / 2;
    QCOMPARE(view.CanvasLeft(), left);
    // The canvas's left edge maps to report x 0, so the offset is taken off before dividing by the
    // scale.
    QCOMPARE(view.DeviceToReport(QPoint(left, 0)).x(), 0.0);
    const QImage image = view.viewport()->grab().toImage();
    const QRgb desk = view.palette().color(QPalette::Dark).rgb();
    QCOMPARE(image.pixel(left / 2, 20), desk);
    QCOMPARE(image.pixel(left + 5, 20), QColor(Qt::white).rgb());
    QCOMPARE(image.pixel(shown.Client().width() - left / 2, 20), desk);
  }

  void ZoomCommandsAndTheBarsEndButtons() {
    CMainFrame frame;
    CVELMORView* view = frame.NewProjectWindow()->View();
    // Zoom In and Zoom Out and the bar's "+" and "−" move one step along the same ladder 0.9, 1,
    // 1.1, 1.25; Actual Size goes back to 1.
    const std::pair<int, float> steps[] = {
        {32854, 1.1f},                  // Zoom In
        {32787, 1.25f},                 // the bar's "+"
        {32855, 1.1f},                  // Zoom Out
        {32776, 1.0f},                  // the bar's "−"
        {32776, 0.9f},  {32856, 1.0f},  // Actual Size
    };
    for (auto [id, zoom] : steps) {
      frame.Command(id);
      QCOMPARE(view->Zoom(), zoom);
    }
    QVERIFY(frame.Action(32854)->shortcuts().contains(QKeySequence(QKeySequence::ZoomIn)));
    QVERIFY(frame.Action(32855)->shortcuts().contains(QKeySequence(QKeySequence::ZoomOut)));
    // The ladder's ends hold.
    for (int i = 0; i < 30; ++i) frame.Command(32855);
    QCOMPARE(view->Zoom(), 0.2f);
    for (int i = 0; i < 30; ++i) frame.Command(32854);
    QCOMPARE(view->Zoom(), 5.0f);
  }

  void AnEditKeepsTheZoomAndItsScrollRange() {
    CVELMORView view(std::make_shared<ProjectDocument>());
    view.ZoomCentered(2.0f);
    // After an edit the canvas is measured again at the kept zoom: 900 × 2 = 1800 wide and each
    // page 2 × 1229 high.
    view.ProjectEdited();
    QCOMPARE(view.Zoom(), 2.0f);
    QCOMPARE(view.ZoomedSize(), QSize(1800, 2 * view.PageCount() * 1229));
    QVERIFY(view.SharedDocument()->IsModified());
  }

  // Compares the grabbed viewport with the report drawn directly for the same area, at each stage:
  // the first frame, after the tiles are ready, after an edit and after a zoom change.
  void TheWindowShowsEachPassAndZoom() {
    // At 5× the window holds a part of one page: the moment's first printed
    // value, which the edit below changes.
    ShownView shown(AllBlocks());
    CVELMORView& view = shown.view;
    view.ZoomCentered(5.0f);
    const DisplayList before = view.Report();
    CVELMORDoc edited = view.Document();
    edited.m_MEd = 640;
    const DisplayList after = RecordReport(edited, ReportSettings{}).list;
    // The first text the edit changes.
    const op::TextOut* changed = nullptr;
    // Walks the two display lists side by side and stops at the first text op whose text differs;
    // ops of another kind are skipped.
    for (std::size_t i = 0; i < before.ops.size() && i < after.ops.size() && !changed; ++i) {
      const auto* was = std::get_if<op::TextOut>(&before.ops[i]);
      const auto* is = std::get_if<op::TextOut>(&after.ops[i]);
      if (was && is && was->text != is->text) changed = was;
    }
    QVERIFY(changed);
    const op::TextOut& text = *changed;
    // Scrolls so that text lands about 100 pixels in from the window's top left corner.
    view.ScrollTo(QPoint(int(text.x * view.Scale()) - 100, int(text.y * view.Scale()) - 100));

    // What the window shows, and what the report draws there.
    const auto shows = [&view] {
      return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto draws = [&view] {
      // The viewport's area in canvas pixels: the scroll position less the canvas's left offset.
      const QRect area(view.ScrollPosition() - QPoint(view.CanvasLeft(), 0),
                       view.viewport()->size());
      return DrawnReport(view.Report(), view.Scale(), area);
    };
    // The first frame at a zoom is drawn straight; the tiles follow.
    const QImage first = shows();
    QCOMPARE(UnmatchedPixels(first, draws()), 0);
    // Waits until the view has finished drawing tiles ahead; then every pixel of the visible area
    // must be held in a tile.
    QTRY_VERIFY(!view.DrawingAhead());
    QVERIFY(view.Tiles().HeldShare(QRect(view.ScrollPosition() - QPoint(view.CanvasLeft(), 0),
                                         view.viewport()->size())) == 1);
    const QImage old = shows();
    QCOMPARE(UnmatchedPixels(old, draws()), 0);

    view.SharedDocument()->Edit(QStringLiteral("M Ed"), edited);
    const QImage now = shows();
    // The edit must change more than 100 pixels and still match a fresh direct drawing, so no
    // stale tile is shown.
    QVERIFY(UnmatchedPixels(now, old) > 100);
    QCOMPARE(UnmatchedPixels(now, draws()), 0);

    view.ZoomCentered(4.0f);
    QCOMPARE(UnmatchedPixels(shows(), draws()), 0);
    QTRY_VERIFY(!view.DrawingAhead());
    QCOMPARE(UnmatchedPixels(shows(), draws()), 0);

    view.hide();
    // A hidden view keeps no tiles.
    QCOMPARE(view.Tiles().TileCount(), 0);
  }
};

QTEST_MAIN(ZoomViewTest)
#include "ZoomViewTest.moc"
