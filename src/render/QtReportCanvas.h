// The report canvas on a QPainter. The painter's transform maps report units
// onto the device; this class only draws in report units.
#pragma once

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <QTransform>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "report/ReportCanvas.h"
#include "report/TextMeasurer.h"
#include "report/fonts/TextShaper.h"

// The report's faces mapped to the metric-compatible Liberation faces, sized
// so the font's cell (ascent + descent) is the requested height. Widths come
// from the core's shaper, as in every other output; Qt gives the glyphs.
class QtFonts : public TextMeasurer {
 public:
  struct Mapped {
    QFont font;                         // at the reference pixel size
    QRawFont face;                      // the font's own face, at the reference size
    std::vector<double> glyphAdvances;  // by glyph index, -1 until known
    double scale;                       // report units per reference pixel
    double ascent;                      // in report units
    // Each text shaped once: shaping at the reference size costs far more
    // than the pass that asks for it.
    struct Shaped {
      double advance;  // in reference pixels
      // At the reference size, placed from the start of the baseline.
      QList<QGlyphRun> glyphs;
      // The same in faces scaled to report units, once asked for.
      std::optional<QList<QGlyphRun>> scaledGlyphs;
    };
    std::unordered_map<std::string, Shaped> texts;
    // Each face the shaping used (the font or a fallback) and its scaled copy.
    std::vector<std::pair<QRawFont, QRawFont>> scaledFaces;
  };
  const Mapped& Get(const Font& font);
  // The advance of `text` in reference pixels; multiply by Mapped::scale.
  double Advance(const Font& font, std::string_view text);
  // The text's width and glyphs, shaped the first time it is asked for.
  Mapped::Shaped& Text(const Font& font, std::string_view text);
  // Its glyphs in report units: a text drawn with them needs no transform.
  const QList<QGlyphRun>& ScaledGlyphs(const Font& font, Mapped::Shaped& shaped);
  TextSize Measure(const Font& font, std::string_view text) override;
  // The core's shaper the widths come from, for the writers that draw glyphs of their own.
  TextShaper& Shaper() { return shaper_; }

 private:
  Mapped& Lookup(const Font& font);
  Mapped::Shaped& Shape(Mapped& m, std::string_view text);
  std::optional<Mapped::Shaped> ShapeDirectly(Mapped& m, const QString& text);
  const QRawFont& ScaledFace(Mapped& m, const QRawFont& face);

  struct Key {
    std::string face;
    int height, weight;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const {
      return std::hash<std::string>()(k.face) ^ (size_t(k.height) << 8) ^ size_t(k.weight);
    }
  };
  std::unordered_map<Key, Mapped, KeyHash> cache_;
  TextShaper shaper_;
};

// The process-wide font cache (the GUI thread's).
QtFonts& SharedQtFonts();

class QtReportCanvas : public ReportCanvas {
 public:
  // Draws in the painter's transform as it is now. A text leaves its pen (and
  // maybe a transform) on the painter until the next shape needs the
  // canvas's; the destructor puts them back, so end the canvas before
  // restoring the painter's state.
  explicit QtReportCanvas(QPainter& painter, QtFonts& fonts = SharedQtFonts());
  ~QtReportCanvas() override;
  QtReportCanvas(const QtReportCanvas&) = delete;
  QtReportCanvas& operator=(const QtReportCanvas&) = delete;

  Pen SelectPen(const Pen& pen) override;
  Brush SelectBrush(const Brush& brush) override;
  void SelectFont(const Font& font) override;
  void SetTextColor(Color color) override;
  void SetBkColor(Color color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void Ellipse(int left, int top, int right, int bottom) override;
  void TextOut(int x, int y, std::string_view text) override;
  // A text whose cell covers nothing drawn before it may leave the cell
  // unfilled: on blank paper the page looks the same, and the output is leaner.
  void TextOutOnBlank(int x, int y, std::string_view text);
  TextSize GetTextExtent(std::string_view text) override;
  Pen GetCurrentPen() const override { return pen_; }

 private:
  void ApplyPen();
  void ApplyBrush();
  void DrawText(int x, int y, std::string_view text, bool fillCell);
  // Back to the canvas's transform and pen after a text.
  void ReadyForShapes();
  QPen TextPen() const;

  QPainter& painter_;
  QtFonts& fonts_;
  const QTransform base_;
  // How texts reach the engine. A PDF page stays lean with level texts in
  // the canvas's own transform; the raster engine draws glyphs best at the
  // reference size; SVG and pictures write the string, not the glyphs.
  enum class TextForm { ScaledGlyphs, ReferenceGlyphs, Strings };
  static TextForm TextFormFor(const QPaintEngine* engine);
  const TextForm textForm_;
  const double devicePixel_;  // in drawing units, where the transform is a uniform scale
  QPen shapePen_;
  bool textPen_ = false;        // the painter holds a text's pen
  bool textTransform_ = false;  // the painter holds a text's transform
  Pen pen_;
  Brush brush_;
  Font font_;
  QColor text_ = Qt::black;
  QColor background_ = Qt::white;
  QPointF position_;
};
