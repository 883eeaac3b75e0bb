#include "render/QtReportCanvas.h"

#include <QFontMetricsF>
#include <QPen>
#include <cmath>

namespace {

constexpr int kReferencePixels = 1000;
constexpr size_t kMaxCachedAdvances = 20000;

QString FamilyFor(const std::string& face) {
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  return QStringLiteral("Liberation Serif");  // Times New Roman, and Greek for "Symbol"
}

QColor ToQColor(Color c) { return QColor(c.r, c.g, c.b); }

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

const QtFonts::Mapped& QtFonts::Get(const Font& font) { return Lookup(font); }

QtFonts::Mapped& QtFonts::Lookup(const Font& font) {
  const Key key{font.face, font.height, font.weight};
  auto found = cache_.find(key);
  if (found != cache_.end()) return found->second;
  QFont f(FamilyFor(font.face));
  f.setPixelSize(kReferencePixels);
  f.setWeight(font.weight >= 700 ? QFont::Bold : QFont::Normal);
  f.setKerning(false);
  f.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(f);
  const double cell = metrics.ascent() + metrics.descent();
  const double scale = font.height / cell;
  return cache_.emplace(key, Mapped{f, scale, metrics.ascent() * scale, {}}).first->second;
}

double QtFonts::Advance(const Font& font, std::string_view text) {
  Mapped& m = Lookup(font);
  const std::string key(text);
  auto found = m.advances.find(key);
  if (found != m.advances.end()) return found->second;
  // The numbers change with every edit; a long session must not grow the cache without end.
  if (m.advances.size() >= kMaxCachedAdvances) m.advances.clear();
  const double advance = QFontMetricsF(m.font).horizontalAdvance(ToQString(text));
  m.advances.emplace(key, advance);
  return advance;
}

TextSize QtFonts::Measure(const Font& font, std::string_view text) {
  const double advance = Advance(font, text);
  return {static_cast<int>(std::lround(advance * Get(font).scale)), font.height};
}

QtFonts& SharedQtFonts() {
  static QtFonts fonts;
  return fonts;
}

QtReportCanvas::QtReportCanvas(QPainter& painter, QtFonts& fonts)
    : painter_(painter), fonts_(fonts) {
  ApplyPen();
  ApplyBrush();
}

void QtReportCanvas::ApplyPen() {
  QPen pen(ToQColor(pen_.color));
  // Width 0 is one device pixel. Qt's own width 0 becomes a zero-width line
  // in a PDF, which some printers render all but invisible.
  if (pen_.width == 0) {
    pen.setCosmetic(true);
    pen.setWidth(1);
  } else {
    pen.setWidth(pen_.width);
  }
  // Round ends, as the pens of the Windows drawing interface have: a wide
  // polyline drawn one LineTo at a time then joins without notches.
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  switch (pen_.style) {
    case PenStyle::Solid:
      pen.setStyle(Qt::SolidLine);
      break;
    case PenStyle::Dash:
      pen.setStyle(Qt::DashLine);
      break;
    case PenStyle::DashDot:
      pen.setStyle(Qt::DashDotLine);
      break;
  }
  painter_.setPen(pen);
}

void QtReportCanvas::ApplyBrush() {
  if (brush_.hollow)
    painter_.setBrush(Qt::NoBrush);
  else
    painter_.setBrush(ToQColor(brush_.color));
}

Pen QtReportCanvas::SelectPen(const Pen& pen) {
  const Pen previous = pen_;
  pen_ = pen;
  ApplyPen();
  return previous;
}

Brush QtReportCanvas::SelectBrush(const Brush& brush) {
  const Brush previous = brush_;
  brush_ = brush;
  ApplyBrush();
  return previous;
}

void QtReportCanvas::SelectFont(const Font& font) { font_ = font; }

void QtReportCanvas::SetTextColor(Color color) { text_ = ToQColor(color); }

void QtReportCanvas::SetBkColor(Color color) { background_ = ToQColor(color); }

void QtReportCanvas::MoveTo(int x, int y) { position_ = QPointF(x, y); }

void QtReportCanvas::LineTo(int x, int y) {
  const QPointF to(x, y);
  painter_.drawLine(position_, to);
  position_ = to;
}

void QtReportCanvas::Rectangle(int left, int top, int right, int bottom) {
  painter_.drawRect(QRectF(left, top, right - left, bottom - top));
}

void QtReportCanvas::Ellipse(int left, int top, int right, int bottom) {
  painter_.drawEllipse(QRectF(left, top, right - left, bottom - top));
}

void QtReportCanvas::TextOut(int x, int y, std::string_view text) {
  if (text.empty()) return;
  const QtFonts::Mapped& m = fonts_.Get(font_);
  const QString s = ToQString(text);
  const double width = fonts_.Advance(font_, text);
  painter_.save();
  painter_.translate(x, y);
  if (font_.escapement != 0) painter_.rotate(-font_.escapement / 10.0);
  painter_.scale(m.scale, m.scale);
  // The cell is opaque: a text drawn again at the same place covers the old one.
  painter_.fillRect(QRectF(0, 0, width, font_.height / m.scale), background_);
  painter_.setFont(m.font);
  painter_.setPen(text_);
  painter_.drawText(QPointF(0, m.ascent / m.scale), s);
  painter_.restore();
}

TextSize QtReportCanvas::GetTextExtent(std::string_view text) {
  return fonts_.Measure(font_, text);
}
