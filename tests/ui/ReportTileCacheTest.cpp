// The drawn tiles a project window paints from: the same pixels as drawing
// the report, redrawn exactly where a pass changed something, within budget.
#include <QPainter>
#include <QtTest>

#include "UiTestSupport.h"
#include "render/RecordReport.h"
#include "support/PassRunner.h"
#include "ui/ReportTileCache.h"

namespace {

constexpr int kTile = ReportTileCache::kTile;
constexpr QImage::Format kFormat = QImage::Format_RGB32;

// `area` of the canvas at `scale`, painted from the cache.
QImage FromTiles(ReportTileCache& cache, const QRect& area) {
  QImage image(area.size(), kFormat);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.translate(-area.topLeft());
  painter.setClipRect(area);
  cache.Paint(painter, area);
  return image;
}

// A page with two texts far apart, the second in a colour of its own, and a
// line from a pen position set before it.
DisplayList TwoTexts() {
  DisplayList list;
  list.ops = {op::TextOut{20, 20, 20, "M Ed  = 500.0 kNm", 150, 19},
              op::SetTextColor{kRed},
              op::TextOut{600, 1000, 1000, "Ei rahulda!", 80, 19},
              op::SetTextColor{kBlack},
              op::MoveTo{600, 1100},
              op::LineTo{800, 1100}};
  return list;
}

// The canvas pixel at the middle of report point (x, y) at scale 1.
QPoint At(int x, int y) { return {x + 2, y + 5}; }

}  // namespace

class ReportTileCacheTest : public QObject {
  Q_OBJECT
 private slots:
  void TilesPaintWhatTheReportDraws() {
    const DisplayList list = RecordReport(AllBlocks(), ReportSettings{}).list;
    // Scales from a whole-page view to the largest zoom, areas across tile
    // edges and off the tile grid.
    const struct {
      double scale;
      QRect area;
    } cases[] = {{5.0, QRect(0, 0, 800, 600)},      {5.0, QRect(1234, 20017, 800, 600)},
                 {1.0, QRect(0, 0, 900, 1229 * 2)}, {1.37, QRect(97, 1401, 640, 480)},
                 {0.2, QRect(0, 0, 180, 1966)},     {2.5, QRect(2000, 5, 250, 1030)}};
    for (const auto& c : cases) {
      ReportTileCache cache(list);
      cache.SetScale(c.scale, 1, kFormat);
      const QImage expected = DrawnReport(list, c.scale, c.area);
      const QImage drawn = FromTiles(cache, c.area);
      QCOMPARE(UnmatchedPixels(drawn, expected), 0);
      QVERIFY(cache.TileCount() > 0);
      QCOMPARE(FromTiles(cache, c.area), drawn);  // copied from the tiles
    }
  }

  void APassRedrawsExactlyTheTilesItChanged() {
    DisplayList list = TwoTexts();
    ReportTileCache cache(list);
    cache.SetScale(1, 1, kFormat);
    const QRect page(0, 0, 900, 1229);
    FromTiles(cache, page);
    const QImage first = cache.TileAt(At(20, 20));
    const QImage second = cache.TileAt(At(600, 1000));
    const QImage line = cache.TileAt(At(700, 1100));
    QVERIFY(!first.isNull() && !second.isNull() && !line.isNull());
    const int held = cache.TileCount();

    // A changed number: only its tile goes, and the page shows the new text.
    std::get<op::TextOut>(list.ops[0]).text = "M Ed  = 600.0 kNm";
    cache.ReportChanged();
    QVERIFY(cache.TileAt(At(20, 20)).isNull());
    QCOMPARE(cache.TileAt(At(600, 1000)).cacheKey(), second.cacheKey());
    QCOMPARE(cache.TileCount(), held - 1);
    QCOMPARE(FromTiles(cache, page), DrawnReport(list, 1, page));

    // The same text in another colour: the state it is drawn in counts.
    std::get<op::SetTextColor>(list.ops[1]).color = kBlack;
    cache.ReportChanged();
    QVERIFY(cache.TileAt(At(600, 1000)).isNull());
    QCOMPARE(FromTiles(cache, page), DrawnReport(list, 1, page));

    // The same LineTo from another pen position draws another line.
    std::get<op::MoveTo>(list.ops[4]).x = 500;
    cache.ReportChanged();
    QVERIFY(cache.TileAt(At(700, 1100)).isNull());
    QCOMPARE(FromTiles(cache, page), DrawnReport(list, 1, page));

    // A pass that draws the same keeps every tile.
    const QImage kept = cache.TileAt(At(20, 20));
    const DisplayList copy = list;
    list = copy;
    cache.ReportChanged();
    QCOMPARE(cache.TileAt(At(20, 20)).cacheKey(), kept.cacheKey());
  }

  void AnotherScaleOrFormatDropsEveryTile() {
    const DisplayList list = TwoTexts();
    ReportTileCache cache(list);
    cache.SetScale(5, 1, kFormat);
    FromTiles(cache, QRect(0, 0, 600, 400));
    QVERIFY(cache.TileCount() > 0);
    cache.SetScale(5, 1, kFormat);
    QVERIFY(cache.TileCount() > 0);
    cache.SetScale(4, 1, kFormat);
    QCOMPARE(cache.TileCount(), 0);
    FromTiles(cache, QRect(0, 0, 600, 400));
    cache.SetScale(4, 1, QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(cache.TileCount(), 0);
    FromTiles(cache, QRect(0, 0, 600, 400));
    cache.Clear();
    QCOMPARE(cache.TileCount(), 0);
    QCOMPARE(cache.Bytes(), 0);
  }

  void AllCachesShareOneBudget() {
    const int side = kTile + 2 * ReportTileCache::kMargin;
    const std::int64_t tileBytes = std::int64_t(side) * side * 4;
    const std::int64_t before = ReportTileCache::SetBudget(6 * tileBytes);
    const DisplayList list = RecordReport(AllBlocks(), ReportSettings{}).list;
    ReportTileCache a(list), b(list);
    a.SetScale(5, 1, kFormat);
    b.SetScale(5, 1, kFormat);
    const QRect frame(0, 0, 2 * kTile, 2 * kTile);  // four tiles
    FromTiles(a, frame);
    FromTiles(b, frame.translated(0, 4 * kTile));
    // Four of b's frame stay; a, used longer ago, keeps what room is left.
    QCOMPARE(b.TileCount(), 4);
    QCOMPARE(a.TileCount(), 2);
    QCOMPARE(ReportTileCache::TotalBytes(), 6 * tileBytes);

    // Drawing ahead fills the room but never gives up the frame just painted.
    int drawn = 0;
    while (b.DrawAhead(QRect(0, 0, 4 * kTile, 12 * kTile))) ++drawn;
    QCOMPARE(drawn, 2);
    QCOMPARE(b.TileCount(), 6);
    QCOMPARE(a.TileCount(), 0);
    QVERIFY(!b.TileAt(QPoint(0, 4 * kTile)).isNull());

    // A frame larger than the budget is painted whole, and kept whole.
    ReportTileCache::SetBudget(2 * tileBytes);
    const QRect wide(0, 0, 3 * kTile, kTile);
    QCOMPARE(UnmatchedPixels(FromTiles(b, wide), DrawnReport(list, 5, wide)), 0);
    QVERIFY(ReportTileCache::TotalBytes() >= 3 * tileBytes);
    ReportTileCache::SetBudget(before);
  }
};

QTEST_MAIN(ReportTileCacheTest)
#include "ReportTileCacheTest.moc"
