#include "render/QtReportCanvas.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kReferencePixels = 1000;
constexpr size_t kMaxCachedTexts = 20000;

QString FamilyFor(const std::string& face) {
  if (face == "Arial") return QStringLiteral("Liberation Sans");
  return QStringLiteral("Liberation Serif");  // Times New Roman, and Greek for "Symbol"
}

// Whether the shaper passes a character through as it is, so the face's own
// glyph and advance are what shaping gives: Latin, Greek, punctuation and the
// mathematical signs, but no combining mark, control or format character.
bool PassesThroughShaping(QChar c) {
  const char16_t u = c.unicode();
  const bool plainBlock = (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u < 0x250) ||
                          (u >= 0x370 && u < 0x400) || (u >= 0x2000 && u < 0x2300);
  if (!plainBlock) return false;
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_NotAssigned:
      return false;
    default:
      return true;
  }
}

// Moves every glyph of the runs by `place`.
template <typename Place>
void MoveGlyphs(QList<QGlyphRun>& runs, Place place) {
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& position : positions) position = place(position);
    run.setPositions(positions);
  }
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
  Mapped mapped{f, QRawFont::fromFont(f), {}, scale, metrics.ascent() * scale, {}, {}};
  return cache_.emplace(key, std::move(mapped)).first->second;
}

double QtFonts::Advance(const Font& font, std::string_view text) {
  return Shape(Lookup(font), text).advance;
}

QtFonts::Mapped::Shaped& QtFonts::Text(const Font& font, std::string_view text) {
  return Shape(Lookup(font), text);
}

const QList<QGlyphRun>& QtFonts::ScaledGlyphs(const Font& font, Mapped::Shaped& shaped) {
  if (!shaped.scaledGlyphs) {
    Mapped& m = Lookup(font);
    QList<QGlyphRun> runs = shaped.glyphs;
    MoveGlyphs(runs, [&](QPointF p) { return p * m.scale; });
    for (QGlyphRun& run : runs) run.setRawFont(ScaledFace(m, run.rawFont()));
    shaped.scaledGlyphs = std::move(runs);
  }
  return *shaped.scaledGlyphs;
}

QtFonts::Mapped::Shaped& QtFonts::Shape(Mapped& m, std::string_view text) {
  const std::string key(text);
  auto found = m.texts.find(key);
  if (found != m.texts.end()) return found->second;
  // The numbers change with every edit; a long session must not grow the cache without end.
  if (m.texts.size() >= kMaxCachedTexts) m.texts.clear();
  const QString string = ToQString(text);
  if (std::optional<Mapped::Shaped> direct = ShapeDirectly(m, string))
    return m.texts.emplace(key, std::move(*direct)).first->second;
  // One line as QPainter::drawText lays it out, with any fallback faces.
  QTextLayout layout(string, m.font);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  QList<QGlyphRun> runs = line.glyphRuns();
  const QPointF baseline(line.x(), line.y() + line.ascent());
  MoveGlyphs(runs, [&](QPointF p) { return p - baseline; });
  return m.texts.emplace(key, Mapped::Shaped{line.horizontalAdvance(), std::move(runs), {}})
      .first->second;
}

// Most texts the shaper would pass through unchanged; their glyphs come from
// the face at a fraction of the shaper's cost, with the same advances.
std::optional<QtFonts::Mapped::Shaped> QtFonts::ShapeDirectly(Mapped& m, const QString& text) {
  if (!std::all_of(text.begin(), text.end(), PassesThroughShaping)) return std::nullopt;
  const QList<quint32> glyphs = m.face.glyphIndexesForString(text);
  if (glyphs.size() != text.size() || glyphs.contains(0u)) return std::nullopt;  // a fallback face
  // The face loads a glyph from its file each time it is asked for an advance.
  QList<quint32> unknown;
  for (const quint32 glyph : glyphs)
    if (glyph >= m.glyphAdvances.size() || m.glyphAdvances[glyph] < 0) unknown.append(glyph);
  if (!unknown.isEmpty()) {
    const QList<QPointF> advances = m.face.advancesForGlyphIndexes(unknown);
    for (qsizetype i = 0; i < unknown.size(); ++i) {
      if (unknown[i] >= m.glyphAdvances.size()) m.glyphAdvances.resize(unknown[i] + 1, -1);
      m.glyphAdvances[unknown[i]] = advances[i].x();
    }
  }
  QList<QPointF> positions;
  positions.reserve(glyphs.size());
  double advance = 0;
  for (const quint32 glyph : glyphs) {
    positions.append(QPointF(advance, 0));
    advance += m.glyphAdvances[glyph];
  }
  QList<QGlyphRun> runs;
  if (!glyphs.isEmpty()) {
    QGlyphRun run;
    run.setRawFont(m.face);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    runs.append(run);
  }
  return Mapped::Shaped{advance, std::move(runs), {}};
}

const QRawFont& QtFonts::ScaledFace(Mapped& m, const QRawFont& face) {
  for (const auto& [reference, scaled] : m.scaledFaces)
    if (reference == face) return scaled;
  QRawFont scaled = face;
  scaled.setPixelSize(face.pixelSize() * m.scale);
  return m.scaledFaces.emplace_back(face, scaled).second;
}

TextSize QtFonts::Measure(const Font& font, std::string_view text) {
  return shaper_.Measure(font, text);
}

QtFonts& SharedQtFonts() {
  static QtFonts fonts;
  return fonts;
}

QtReportCanvas::TextForm QtReportCanvas::TextFormFor(const QPaintEngine* engine) {
  switch (engine ? engine->type() : QPaintEngine::User) {
    case QPaintEngine::Pdf:
      return TextForm::ScaledGlyphs;
    case QPaintEngine::Raster:
      return TextForm::ReferenceGlyphs;
    default:
      return TextForm::Strings;
  }
}

QtReportCanvas::QtReportCanvas(QPainter& painter, QtFonts& fonts)
    : painter_(painter),
      fonts_(fonts),
      base_(painter.transform()),
      textForm_(TextFormFor(painter.paintEngine())),
      devicePixel_(base_.isInvertible() ? 1 / std::sqrt(std::abs(base_.determinant())) : 0) {
  ApplyPen();
  ApplyBrush();
}

QtReportCanvas::~QtReportCanvas() { ReadyForShapes(); }

void QtReportCanvas::ReadyForShapes() {
  if (textTransform_) painter_.setTransform(base_);
  if (textPen_) painter_.setPen(shapePen_);
  textTransform_ = textPen_ = false;
}

// The shapes' pen in the text's colour: switching between the two then
// changes nothing but the colour.
QPen QtReportCanvas::TextPen() const {
  QPen pen = shapePen_;
  pen.setColor(text_);
  return pen;
}

void QtReportCanvas::ApplyPen() {
  QPen pen(ToQColor(pen_.color));
  // Width 0 is one device pixel. Qt's own width 0 becomes a zero-width line
  // in a PDF, which some printers render all but invisible. On a PDF page the
  // pixel is given in the page's own units: a cosmetic pen there would make
  // every text and line carry the page's transform once more.
  if (pen_.width == 0 && textForm_ == TextForm::ScaledGlyphs && devicePixel_ > 0) {
    pen.setWidthF(devicePixel_);
  } else if (pen_.width == 0) {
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
  shapePen_ = pen;
  if (!textPen_) painter_.setPen(pen);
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
  ReadyForShapes();
  const QPointF to(x, y);
  painter_.drawLine(position_, to);
  position_ = to;
}

void QtReportCanvas::Rectangle(int left, int top, int right, int bottom) {
  ReadyForShapes();
  painter_.drawRect(QRectF(left, top, right - left, bottom - top));
}

void QtReportCanvas::Ellipse(int left, int top, int right, int bottom) {
  ReadyForShapes();
  painter_.drawEllipse(QRectF(left, top, right - left, bottom - top));
}

void QtReportCanvas::TextOut(int x, int y, std::string_view text) { DrawText(x, y, text, true); }

void QtReportCanvas::TextOutOnBlank(int x, int y, std::string_view text) {
  DrawText(x, y, text, false);
}

void QtReportCanvas::DrawText(int x, int y, std::string_view text, bool fillCell) {
  if (text.empty()) return;
  const QtFonts::Mapped& m = fonts_.Get(font_);
  // Scaled glyphs draw a level text in the canvas's own transform; any other
  // text gets a transform about its anchor, at the reference size unless its
  // glyphs are scaled already.
  const bool scaled = textForm_ == TextForm::ScaledGlyphs;
  QPointF origin(x, y);
  double unit = 1;  // report units per drawing unit
  if (scaled && font_.escapement == 0) {
    if (textTransform_) painter_.setTransform(base_);
    textTransform_ = false;
  } else {
    QTransform cell = base_;
    cell.translate(x, y);
    if (font_.escapement != 0) cell.rotate(-font_.escapement / 10.0);
    if (!scaled) {
      unit = m.scale;
      cell.scale(unit, unit);
    }
    painter_.setTransform(cell);
    textTransform_ = true;
    origin = QPointF();
  }
  QtFonts::Mapped::Shaped& shaped = fonts_.Text(font_, text);
  // The cell is opaque: a text drawn again at the same place covers the old one.
  if (fillCell)
    painter_.fillRect(QRectF(origin, QSizeF(shaped.advance * m.scale, font_.height) / unit),
                      background_);
  painter_.setPen(TextPen());
  textPen_ = true;
  const QPointF baseline = origin + QPointF(0, m.ascent / unit);
  switch (textForm_) {
    case TextForm::ScaledGlyphs:
      for (const QGlyphRun& run : fonts_.ScaledGlyphs(font_, shaped))
        painter_.drawGlyphRun(baseline, run);
      break;
    case TextForm::ReferenceGlyphs:
      for (const QGlyphRun& run : shaped.glyphs) painter_.drawGlyphRun(baseline, run);
      break;
    case TextForm::Strings:
      painter_.setFont(m.font);
      painter_.drawText(baseline, ToQString(text));
      break;
  }
}

TextSize QtReportCanvas::GetTextExtent(std::string_view text) {
  return fonts_.Measure(font_, text);
}
