// Zoom by the slider and by a dragged rectangle, and the scroll range.
#include <QScrollBar>
#include <QSlider>
#include <QtTest>

#include "UiTestSupport.h"
#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CVELMORView.h"

namespace {

// A report view of the default project with a known window size.
struct ShownView {
  CVELMORView view{std::make_shared<ProjectDocument>()};
  ShownView() {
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
    QCOMPARE(frame.ZoomSlider()->maximum(), 10);
    QCOMPARE(frame.ZoomSlider()->value(), 5);
    QCOMPARE(view->Zoom(), 1.0f);
    QCOMPARE(view->ZoomedSize(), QSize(850, 22000));  // the default report: one page

    const std::tuple<int, float, QSize> cases[] = {
        {1, 0.2f, QSize(170, 4400)}, {10, 2.0f, QSize(1700, 44000)}, {5, 1.0f, QSize(850, 22000)}};
    for (auto [position, zoom, range] : cases) {
      frame.ZoomSlider()->setValue(position);
      QCOMPARE(view->Zoom(), zoom);
      QCOMPARE(view->ZoomedSize(), range);
    }
    frame.ZoomSlider()->setValue(10);
    QCOMPARE(view->Scale(), 2.0);  // one report unit is two pixels
  }

  void ScrollRangeCoversEveryPageOfALongReport() {
    CVELMORView view(std::make_shared<ProjectDocument>());
    // The canvas height follows the last pass: 22000 units at least.
    const int pages = view.PageCount();
    QCOMPARE(view.DocSize(), QSize(850, std::max(22000, pages * 1229)));
  }

  void DraggedRectangleSetsTheZoom_data() {
    QTest::addColumn<double>("widthShare");
    QTest::addColumn<double>("heightShare");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<float>("zoom");
    QTest::addColumn<bool>("wider");  // the report is wider than the window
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
    view.ScrollTo(QPoint(0, 4000));
    const QSize client = shown.Client();
    const QPoint topLeft(client.width() / 10, client.height() / 20);
    const QPoint bottomRight = topLeft + QPoint(qRound(client.width() * widthShare),
                                                qRound(client.height() * heightShare));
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
    const bool centred = (!wider || std::abs(centre.x() - rectCentre.x()) <= 2) &&
                         std::abs(centre.y() - rectCentre.y()) <= 2;
    QVERIFY2(centred, qPrintable(QStringLiteral("centre %1,%2 expected %3,%4")
                                     .arg(centre.x())
                                     .arg(centre.y())
                                     .arg(rectCentre.x())
                                     .arg(rectCentre.y())));
  }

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
    QCOMPARE(view.DragRect(), QRectF(QPointF(100, 50), QPointF(300, 200)));  // normalised
    // Painted over the report in (133,142,144).
    const QImage image = view.viewport()->grab().toImage();
    QCOMPARE(image.pixelColor(200, 50), QColor(133, 142, 144));
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, QPoint(100, 50));
    QVERIFY(!view.IsDragging());
  }

  void TheSliderReplacesARectangleZoomWhenItRedraws() {
    CMainFrame frame;
    CVELMORView* view = frame.NewProjectWindow()->View();
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    view->ZoomToRect(QRectF(100, 100, 200, 200));
    QVERIFY(view->Zoom() != 1.0f);
    QVERIFY(frame.ZoomSlider()->isVisible());
    frame.ZoomSlider()->repaint();
    QCOMPARE(view->Zoom(), 1.0f);
  }

  void AnEditKeepsTheZoomAndItsScrollRange() {
    CVELMORView view(std::make_shared<ProjectDocument>());
    view.ZoomCentered(2.0f);
    view.ProjectEdited();
    QCOMPARE(view.Zoom(), 2.0f);
    QCOMPARE(view.ZoomedSize(), QSize(1700, 44000));
    QVERIFY(view.SharedDocument()->IsModified());
  }
};

QTEST_MAIN(ZoomViewTest)
#include "ZoomViewTest.moc"
