// The QPainter canvas: real metrics, opaque text cells, rotated text.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>
#include <QPainter>

#include "render/QtReportCanvas.h"

namespace {

// A white image one pixel per report unit with a canvas on it.
struct Surface {
  QImage image{400, 400, QImage::Format_RGB32};
  QPainter painter;
  std::unique_ptr<QtReportCanvas> canvas;
  Surface() {
    image.fill(Qt::white);
    painter.begin(&image);
    canvas = std::make_unique<QtReportCanvas>(painter);
  }
  QImage Done() {
    painter.end();
    return image;
  }
};

// The box of the pixels that are not white.
QRect Ink(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) != QColor(Qt::white)) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

TEST(QtReportCanvas, MeasuresWithTheMetricCompatibleFaces) {
  // Liberation Sans has Arial's advances: "Leht " is L e h t space =
  // 1139 + 1139 + 1139 + 569 + 569 = 4555 units of a 2048 em, and a cell of
  // 14 is ascent + descent = 2288 em units, so 4555 / 2288 · 14 = 27.9.
  Surface s;
  s.canvas->SelectFont({"Arial", 14, 400});
  const TextSize size = s.canvas->GetTextExtent("Leht ");
  EXPECT_EQ(size.width, 28);
  EXPECT_EQ(size.height, 14);
}

TEST(QtReportCanvas, WidthsAreThoseQtGivesForTheLine) {
  // Shaping once for both the width and the glyphs must not move a width.
  QtFonts fonts;
  const char* texts[] = {"Korras!", "Ei rahulda!", "s r,max", "fi fl ffi AV To", "  a  ",
                         "ä õ ö ü š ž Š Ž", "≤ × √ Ø ζ", "漢字 (a fallback face)", "a\tb", "%n%s"};
  for (const Font& font : {Font{"Arial", 14, 400}, Font{"Arial", 21, 700},
                           Font{"Times New Roman", 19, 400}, Font{"Symbol", 19, 700}})
    for (const char* text : texts)
      EXPECT_EQ(fonts.Advance(font, text),
                QFontMetricsF(fonts.Get(font).font).horizontalAdvance(QString::fromUtf8(text)))
          << font.face << " " << text;
}

TEST(QtReportCanvas, GlyphsAreThoseTheShaperGives) {
  // Plain texts skip the shaper; they must come out as the shaper has them.
  QtFonts fonts;
  const char* texts[] = {"Korras!", "fi ffl", "Tõmbearmatuuri pinge σ s,cr", "≤ ≥ × √ ∑ Ø φ ϑ Ω",
                         "— … ‰ ′ ″ € ½", "ŠŽšž ÄÖÜÕ", "ﬁ", "a\u0301e", "x\u00ADy", "a\u200Db",
                         "漢字", " "};
  for (const Font& font : {Font{"Arial", 14, 400}, Font{"Times New Roman", 19, 700}})
    for (const char* text : texts) {
      const QtFonts::Mapped& m = fonts.Get(font);
      QTextLayout layout(QString::fromUtf8(text), m.font);
      layout.beginLayout();
      const QTextLine line = layout.createLine();
      layout.endLayout();
      QList<quint32> shapedGlyphs, drawnGlyphs;
      QList<QPointF> shapedPlaces, drawnPlaces;
      for (const QGlyphRun& run : line.glyphRuns()) {
        shapedGlyphs += run.glyphIndexes();
        for (const QPointF& p : run.positions())
          shapedPlaces << p - QPointF(line.x(), line.ascent());
      }
      for (const QGlyphRun& run : fonts.Text(font, text).glyphs) {
        drawnGlyphs += run.glyphIndexes();
        drawnPlaces += run.positions();
      }
      EXPECT_EQ(drawnGlyphs, shapedGlyphs) << text;
      ASSERT_EQ(drawnPlaces.size(), shapedPlaces.size()) << text;
      for (qsizetype i = 0; i < drawnPlaces.size(); ++i) {
        EXPECT_DOUBLE_EQ(drawnPlaces[i].x(), shapedPlaces[i].x()) << text << " " << i;
        EXPECT_DOUBLE_EQ(drawnPlaces[i].y(), shapedPlaces[i].y()) << text << " " << i;
      }
    }
}

TEST(QtReportCanvas, ATextCellIsFilledWithTheBackgroundColour) {
  Surface s;
  s.canvas->SelectBrush(Brush{false, kRed});
  s.canvas->SelectPen(Pen{PenStyle::Solid, 0, kRed});
  s.canvas->Rectangle(0, 0, 400, 400);
  s.canvas->SelectFont({"Times New Roman", 19, 400});
  s.canvas->SetBkColor(kWhite);
  const int width = s.canvas->GetTextExtent("Korras!").width;
  s.canvas->TextOut(100, 100, "Korras!");
  const QImage image = s.Done();
  // The cell's top-left corner and a point inside it carry no ink: background.
  EXPECT_EQ(image.pixelColor(101, 101), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(100 + width - 2, 101), QColor(Qt::white));
  // Just outside the cell the red fill shows.
  EXPECT_EQ(image.pixelColor(100 + width + 2, 110), QColor(Qt::red));
  EXPECT_EQ(image.pixelColor(110, 100 + 19 + 2), QColor(Qt::red));
}

TEST(QtReportCanvas, EscapementNineHundredRunsTheTextUpward) {
  Surface s;
  s.canvas->SetBkColor(kWhite);
  s.canvas->SelectFont({"Arial", 20, 400, 900});
  const int width = s.canvas->GetTextExtent("V = 500 kN").width;
  s.canvas->TextOut(200, 300, "V = 500 kN");
  const QRect ink = Ink(s.Done());
  // Rotated a quarter turn counter-clockwise about its anchor: the text's
  // length goes up from y 300, its cell height to the right of x 200.
  EXPECT_GE(ink.left(), 199);
  EXPECT_LE(ink.right(), 200 + 20);
  EXPECT_LE(ink.bottom(), 301);
  EXPECT_GE(ink.top(), 300 - width - 1);
  EXPECT_LT(ink.top(), 300 - width / 2);
}
