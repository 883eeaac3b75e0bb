// The report canvas on a QPainter. The painter's transform maps report units
// onto the device; this class only draws in report units.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPointF>
#include <string>
#include <unordered_map>

#include "report/ReportCanvas.h"
#include "report/TextMeasurer.h"

// The report's faces mapped to the metric-compatible Liberation faces, sized
// so the font's cell (ascent + descent) is the requested height.
class QtFonts : public TextMeasurer {
 public:
  struct Mapped {
    QFont font;     // at the reference pixel size
    double scale;   // report units per reference pixel
    double ascent;  // in report units
    // Text advances at the reference size, by text: shaping a text at the
    // reference size costs far more than the pass that asks for it.
    std::unordered_map<std::string, double> advances;
  };
  const Mapped& Get(const Font& font);
  // The advance of `text` in reference pixels; multiply by Mapped::scale.
  double Advance(const Font& font, std::string_view text);
  TextSize Measure(const Font& font, std::string_view text) override;

 private:
  Mapped& Lookup(const Font& font);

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
};

// The process-wide font cache (the GUI thread's).
QtFonts& SharedQtFonts();

class QtReportCanvas : public ReportCanvas {
 public:
  explicit QtReportCanvas(QPainter& painter, QtFonts& fonts = SharedQtFonts());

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
  TextSize GetTextExtent(std::string_view text) override;
  Pen GetCurrentPen() const override { return pen_; }

 private:
  void ApplyPen();
  void ApplyBrush();

  QPainter& painter_;
  QtFonts& fonts_;
  Pen pen_;
  Brush brush_;
  Font font_;
  QColor text_ = Qt::black;
  QColor background_ = Qt::white;
  QPointF position_;
};
