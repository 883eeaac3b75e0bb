/*
 * Turns one page of a report's display list into a standalone SVG document. WriteSvgPage makes a
 * fresh PageWriter for each page, and Write walks every operation of the whole list through
 * std::visit. The select and colour operations only set the writer's current pen, brush, font and
 * colours, which the drawing operations read when they emit elements. Consecutive line segments
 * are gathered in a pending path that EndPath flushes before anything else is drawn, so the path
 * is stroked with the pen that drew it. Only shapes and texts whose vertical extent meets the page
 * are written, shifted up by the page's top.
 */
#include "report/svg/SvgPage.h"

#include <cstdio>
#include <variant>

#include "report/PageSize.h"
#include "report/pdf/PdfSyntax.h"
#include "report/svg/XmlText.h"

namespace {

// The same short, locale-free numbers as in a PDF.
void AppendNumber(std::string& out, double value) { pdf::AppendNumber(out, value, 3); }

// Writes ` name="value"` with a leading blank, so attributes can be chained onto an open tag.
void AppendAttribute(std::string& out, const char* name, double value) {
  out += ' ';
  out += name;
  out += "=\"";
  AppendNumber(out, value);
  out += '"';
}

// Seven characters plus the terminating NUL fill the buffer exactly: {255, 0, 16} gives "#ff0010".
std::string ColorText(Color c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// Sans and SansBold map to the sans family and every other face to the serif one; boldness is set
// separately through font-weight.
const char* FamilyOf(FaceId face) {
  return face == FaceId::Sans || face == FaceId::SansBold ? "Liberation Sans" : "Liberation Serif";
}

// One writer serves one page: top_ fixes the page, and texts_ counts texts from the start of the
// list.
class PageWriter {
 public:
  // The page's top in report units is page × kReportPageHeight, computed in long long so later
  // pages cannot overflow int.
  PageWriter(const std::vector<CellPaint>& cells, int page, const LiberationFonts& faces)
      : cells_(cells), top_(static_cast<long long>(page) * kReportPageHeight), faces_(faces) {}

  std::string Write(const DisplayList& list, std::string_view title) {
    out_ =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
        "width=\"900\" height=\"1229\" viewBox=\"0 0 900 1229\">\n<title>";
    AppendXmlText(out_, title);
    out_ +=
        "</title>\n<desc>VELMOR 1.0</desc>\n<rect width=\"900\" height=\"1229\" "
        "fill=\"#ffffff\"/>\n";
    out_ += "<g transform=\"translate(0 ";
    // Shifting the group by -top_ keeps all report coordinates as they are. For page 2 with a page
    // height of 1229, top_ is 2458, and a line at report y 2500 is drawn at 42.
    AppendNumber(out_, -static_cast<double>(top_));
    out_ += ")\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
    // Every operation is visited, including those of other pages. TextOut must count each text so
    // its index into cells_ stays right.
    for (const DrawOp& operation : list.ops) std::visit(*this, operation);
    // A path still open after the last operation would otherwise be lost.
    EndPath();
    out_ += "</g>\n</svg>\n";
    return std::move(out_);
  }

  void operator()(const op::SelectPen& o) {
    // The pending path is flushed first because EndPath strokes with pen_ as it is at flush time.
    EndPath();
    pen_ = o.pen;
  }
  void operator()(const op::SelectBrush& o) { brush_ = o.brush; }
  void operator()(const op::SelectFont& o) { font_ = o.font; }
  void operator()(const op::SetTextColor& o) { text_ = o.color; }
  void operator()(const op::SetBkColor& o) { background_ = o.color; }
  void operator()(const op::MoveTo& o) {
    EndPath();
    x_ = o.x, y_ = o.y;
  }
  void operator()(const op::LineTo& o) {
    // The segment is tested by its own vertical span, so a line crossing the page is kept even
    // when both ends lie off it.
    if (Meets(std::min(y_, o.y), std::max(y_, o.y))) {
      // Lines drawn one after another with the same pen make one path.
      if (path_.empty()) {
        path_ = "M";
        AppendPoint(path_, x_, y_);
      }
      path_ += " L";
      AppendPoint(path_, o.x, o.y);
    } else {
      // An off-page segment breaks the chain, so the next visible segment starts a new "M".
      EndPath();
    }
    // The current point moves even when nothing is drawn, as a following LineTo starts from here.
    x_ = o.x, y_ = o.y;
  }
  void operator()(const op::Rectangle& o) {
    EndPath();
    if (!Meets(o.top, o.bottom)) return;
    out_ += "<rect";
    AppendAttribute(out_, "x", o.left);
    AppendAttribute(out_, "y", o.top);
    // Width and height are computed in double from right-left and bottom-top, with no int
    // overflow.
    AppendAttribute(out_, "width", static_cast<double>(o.right) - o.left);
    AppendAttribute(out_, "height", static_cast<double>(o.bottom) - o.top);
    AppendShape();
  }
  void operator()(const op::Ellipse& o) {
    EndPath();
    if (!Meets(o.top, o.bottom)) return;
    out_ += "<ellipse";
    // The bounding box gives centre and radii: left 10 and right 30 give cx 20 and rx 10.
    AppendAttribute(out_, "cx", (static_cast<double>(o.left) + o.right) / 2);
    AppendAttribute(out_, "cy", (static_cast<double>(o.top) + o.bottom) / 2);
    AppendAttribute(out_, "rx", (static_cast<double>(o.right) - o.left) / 2);
    AppendAttribute(out_, "ry", (static_cast<double>(o.bottom) - o.top) / 2);
    AppendShape();
  }
  void operator()(const op::TextOut& t) {
    EndPath();
    // The counter advances before any early return, so hidden, empty or off-page texts still use
    // up their cells_ entry.
    const std::size_t index = texts_++;
    // A text beyond the planned cells falls back to Opaque.
    const CellPaint cell = index < cells_.size() ? cells_[index] : CellPaint::Opaque;
    if (cell == CellPaint::Hidden || t.text.empty()) return;
    // Unrotated text spans y to y+height. Turned text may swing either way by up to width+height,
    // so the test is widened on both sides. Width 100 and height 12 check y−112 to y+112.
    const long long reach = font_.escapement == 0 ? font_.height : t.width + font_.height;
    if (!Meets(t.y - (font_.escapement == 0 ? 0 : reach), t.y + reach)) return;
    const FaceId id = FaceFor(font_);
    const LiberationFonts::Face& face = faces_.Get(id);
    // With report units per font unit, the ascender moves from the cell top (t.y) to the SVG
    // baseline, and unitsPerEm becomes the font-size.
    const double scale = font_.height / face.CellUnits();  // report units per font unit
    const bool turned = font_.escapement != 0;
    if (turned) {
      out_ += "<g transform=\"rotate(";
      // An escapement of 900 becomes rotate(-90 x y) about the text's own origin. The rectangle
      // and text inside stay in unrotated coordinates.
      AppendNumber(out_, -font_.escapement / 10.0);
      out_ += ' ';
      AppendPoint(out_, t.x, t.y);
      out_ += ")\">";
    }
    // The cell is opaque: a text drawn again at the same place covers the old one.
    if (cell == CellPaint::Opaque) {
      out_ += "<rect";
      AppendAttribute(out_, "x", t.x);
      AppendAttribute(out_, "y", t.y);
      AppendAttribute(out_, "width", t.width);
      AppendAttribute(out_, "height", font_.height);
      out_ += " fill=\"" + ColorText(background_) + "\"/>";
    }
    // Each text keeps its blanks: a browser reads no inherited xml:space.
    out_ += "<text xml:space=\"preserve\"";
    AppendAttribute(out_, "x", t.x);
    // SVG places text by its baseline, whereas t.y is the top of the cell.
    AppendAttribute(out_, "y", t.y + face.ascender * scale);
    out_ += " font-family=\"";
    out_ += FamilyOf(id);
    out_ += "\"";
    AppendAttribute(out_, "font-size", face.unitsPerEm * scale);
    if (font_.weight >= 700) out_ += " font-weight=\"700\"";
    // textLength makes the viewer stretch or squeeze the glyphs to the layout's measured width. A
    // width of 0 leaves the natural width.
    if (t.width > 0) AppendAttribute(out_, "textLength", t.width);
    out_ += " fill=\"" + ColorText(text_) + "\">";
    AppendXmlText(out_, t.text);
    out_ += "</text>";
    out_ += turned ? "</g>\n" : "\n";
  }

 private:
  static void AppendPoint(std::string& out, double x, double y) {
    AppendNumber(out, x);
    out += ' ';
    AppendNumber(out, y);
  }

  // Whether report y from..to meets the page.
  bool Meets(long long from, long long to) const {
    // Both ends are inclusive, so a shape touching the top or bottom edge still counts as on the
    // page.
    return to >= top_ && from <= top_ + kReportPageHeight;
  }

  // The pen's stroke: a pen of width 0 is one pixel of the device at any zoom.
  void AppendStroke() {
    out_ += " stroke=\"" + ColorText(pen_.color) + "\"";
    // A zero-width pen still needs a width of 1 to scale the dash pattern.
    const double width = pen_.width == 0 ? 1 : pen_.width;
    if (pen_.width == 0)
      out_ += " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
    else
      AppendAttribute(out_, "stroke-width", width);
    if (pen_.style != PenStyle::Solid) {
      // Dashes and gaps in pen widths.
      out_ += " stroke-dasharray=\"";
      const double pattern[] = {4, 2, 1, 2};
      // Dash uses only the first pair (4 2); every other non-solid style uses all four. A dashed
      // pen of width 2 gives "8 4".
      const int count = pen_.style == PenStyle::Dash ? 2 : 4;
      for (int i = 0; i < count; ++i) {
        if (i > 0) out_ += ' ';
        AppendNumber(out_, pattern[i] * width);
      }
      out_ += '"';
    }
  }

  // A closed shape: stroked with the pen, filled with the brush.
  void AppendShape() {
    // The brush's fill applies only to closed shapes; paths are always written with fill="none".
    out_ +=
        brush_.hollow ? std::string(" fill=\"none\"") : " fill=\"" + ColorText(brush_.color) + "\"";
    AppendStroke();
    out_ += "/>\n";
  }

  void EndPath() {
    if (path_.empty()) return;
    // A path's commands are accumulated separately because its d attribute must be complete before
    // the tag closes.
    out_ += "<path d=\"" + path_ + "\" fill=\"none\"";
    AppendStroke();
    out_ += "/>\n";
    path_.clear();
  }

  // The caller's vector must outlive the writer; it is indexed by the text's position in the whole
  // list.
  const std::vector<CellPaint>& cells_;
  const long long top_;
  const LiberationFonts& faces_;
  // path_ holds the "M … L …" data of the open polyline, and is empty when none is open.
  std::string out_, path_;
  std::size_t texts_ = 0;
  Pen pen_;
  Brush brush_;
  Font font_;
  Color text_ = kBlack, background_ = kWhite;
  // The current point is set by MoveTo and LineTo; it starts at 0 0 until the first MoveTo.
  int x_ = 0, y_ = 0;
};

}  // namespace

std::string WriteSvgPage(const DisplayList& list, const std::vector<CellPaint>& cells, int page,
                         std::string_view title, const LiberationFonts& faces) {
  // Each call builds its own writer, so the text counter and current pen always start fresh for
  // the page.
  return PageWriter(cells, page, faces).Write(list, title);
}
