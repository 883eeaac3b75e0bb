// One report page painted into a target rectangle: the page's band of report
// y fills the target's width, and nothing of the other pages shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "render/PagePainter.h"
#include "render/QtReportCanvas.h"
#include "report/RecordingCanvas.h"

namespace {

constexpr Color kBlue{0, 0, 255};

// Two pages, each with a filled square at the same place on its page: page 0
// red, page 1 blue; and a line from page 0 down into page 1.
DisplayList TwoPages() {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectPen(Pen{PenStyle::Solid, 0, kRed});
  dc.SelectBrush(Brush{false, kRed});
  dc.Rectangle(100, 100, 300, 300);
  dc.SelectPen(Pen{PenStyle::Solid, 0, kBlue});
  dc.SelectBrush(Brush{false, kBlue});
  dc.Rectangle(100, 1229 + 100, 300, 1229 + 300);
  DisplayList list = dc.TakeList();
  list.pageCount = 2;
  return list;
}

QImage Paint(const DisplayList& list, int page, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PaintReportPage(painter, list, PlanTextCells(list), page, QRectF(image.rect()));
  return image;
}

}  // namespace

TEST(PagePainter, MapsThePagesBandOntoTheTargetWidth) {
  const DisplayList list = TwoPages();
  // 450 wide: half a pixel per report unit; the square spans pixels 50..150.
  const QImage first = Paint(list, 0, QSize(450, 700));
  EXPECT_EQ(first.pixelColor(100, 100), QColor(Qt::red));
  EXPECT_EQ(first.pixelColor(40, 100), QColor(Qt::white));
  EXPECT_EQ(first.pixelColor(160, 100), QColor(Qt::white));

  const QImage second = Paint(list, 1, QSize(450, 700));
  EXPECT_EQ(second.pixelColor(100, 100), QColor(Qt::blue));
}

TEST(PagePainter, DrawsNothingOfOtherPages) {
  const QImage second = Paint(TwoPages(), 1, QSize(450, 700));
  for (int y = 0; y < second.height(); y += 5)
    for (int x = 0; x < second.width(); x += 5)
      ASSERT_NE(second.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
}

TEST(PagePainter, AWideTargetKeepsTheAspectAndCentresThePage) {
  // 1229 high at 1 unit a pixel; the page is 900 wide in a 1300 wide target.
  const QImage image = Paint(TwoPages(), 0, QSize(1300, 1229));
  EXPECT_EQ(image.pixelColor(200 + 200, 200), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(150, 200), QColor(Qt::white));
}

TEST(PagePainter, ATextCellCoversWhatWasDrawnBeforeItAndNothingOnBlankPaper) {
  RecordingCanvas dc(SharedQtFonts());
  dc.SelectPen(Pen{PenStyle::Solid, 0, kBlue});
  dc.SelectBrush(Brush{false, kBlue});
  dc.Rectangle(100, 100, 300, 300);
  dc.SelectFont({"Arial", 40, 400});
  dc.TextOut(120, 120, "          ");  // a cell without ink over the square
  dc.TextOut(500, 120, "          ");  // and one on blank paper
  DisplayList list = dc.TakeList();
  list.pageCount = 1;
  const QImage page = Paint(list, 0, QSize(900, 1229));
  EXPECT_EQ(page.pixelColor(130, 140), QColor(Qt::white));  // inside the cell
  EXPECT_EQ(page.pixelColor(110, 140), QColor(Qt::blue));   // left of it
  EXPECT_EQ(page.pixelColor(130, 200), QColor(Qt::blue));   // below it
  EXPECT_EQ(page.pixelColor(530, 140), QColor(Qt::white));
}
