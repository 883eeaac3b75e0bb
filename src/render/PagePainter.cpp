#include "render/PagePainter.h"

#include <algorithm>
#include <vector>

#include "render/QtReportCanvas.h"

namespace {

// Forwards a replay to the painter's canvas but drops the drawing operations
// that lie wholly outside one page's band of report y. State changes always
// pass, so every page starts from the state the pass had there. Without this
// the other pages' texts would sit, clipped but present, in each PDF page.
class PageBandCanvas : public ReportCanvas {
 public:
  PageBandCanvas(QtReportCanvas& target, int top, int bottom, const std::vector<CellPaint>& cells)
      : target_(target), top_(top), bottom_(bottom), cells_(cells) {}

  Pen SelectPen(const Pen& pen) override { return target_.SelectPen(pen); }
  Brush SelectBrush(const Brush& brush) override { return target_.SelectBrush(brush); }
  void SelectFont(const Font& font) override {
    font_ = font;
    target_.SelectFont(font);
  }
  void SetTextColor(Color color) override { target_.SetTextColor(color); }
  void SetBkColor(Color color) override { target_.SetBkColor(color); }
  void MoveTo(int x, int y) override {
    y_ = y;
    target_.MoveTo(x, y);
  }
  void LineTo(int x, int y) override {
    // A skipped line still moves the position, or the next one would start wrong.
    if (Meets(std::min(y_, y), std::max(y_, y)))
      target_.LineTo(x, y);
    else
      target_.MoveTo(x, y);
    y_ = y;
  }
  void Rectangle(int left, int top, int right, int bottom) override {
    if (Meets(top, bottom)) target_.Rectangle(left, top, right, bottom);
  }
  void Ellipse(int left, int top, int right, int bottom) override {
    if (Meets(top, bottom)) target_.Ellipse(left, top, right, bottom);
  }
  void TextOut(int x, int y, std::string_view text) override {
    const std::size_t index = texts_++;
    const CellPaint cell = index < cells_.size() ? cells_[index] : CellPaint::Opaque;
    if (cell == CellPaint::Hidden) return;
    // A rotated text may reach its width above or below its anchor.
    const int reach =
        font_.escapement == 0 ? font_.height : GetTextExtent(text).width + font_.height;
    if (!Meets(y - (font_.escapement == 0 ? 0 : reach), y + reach)) return;
    if (cell == CellPaint::OnBlank)
      target_.TextOutOnBlank(x, y, text);
    else
      target_.TextOut(x, y, text);
  }
  TextSize GetTextExtent(std::string_view text) override { return target_.GetTextExtent(text); }
  Pen GetCurrentPen() const override { return target_.GetCurrentPen(); }

 private:
  bool Meets(int from, int to) const { return to >= top_ && from <= bottom_; }

  QtReportCanvas& target_;
  int top_, bottom_;
  const std::vector<CellPaint>& cells_;  // by the order of the texts in the list
  std::size_t texts_ = 0;
  Font font_;
  int y_ = 0;
};

}  // namespace

void PaintReportPage(QPainter& painter, const DisplayList& list,
                     const std::vector<CellPaint>& cells, int page, const QRectF& target,
                     QtFonts& fonts) {
  const double scale =
      std::min(target.width() / kReportPageWidth, target.height() / kReportPageHeight);
  const double left = target.left() + (target.width() - kReportPageWidth * scale) / 2;
  const double paperTop = target.top() + (target.height() - kReportPageHeight * scale) / 2;
  const int top = page * kReportPageHeight;

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setClipRect(QRectF(left, paperTop, kReportPageWidth * scale, kReportPageHeight * scale),
                      Qt::IntersectClip);
  painter.translate(left, paperTop);
  painter.scale(scale, scale);
  painter.translate(0, -top);
  {
    QtReportCanvas canvas(painter, fonts);
    PageBandCanvas band(canvas, top, top + kReportPageHeight, cells);
    Replay(list, band);
  }
  painter.restore();
}
