#include "report/pdf/PdfReport.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "report/PageSize.h"
#include "report/TextCells.h"
#include "report/pdf/PdfFonts.h"
#include "report/pdf/PdfInfo.h"
#include "report/pdf/PdfOutline.h"
#include "report/pdf/PdfPaper.h"
#include "report/pdf/PdfSyntax.h"

namespace {

using pdf::AppendInt;
using pdf::AppendNumber;

// Glyphs closer than this to where the widths put them, in thousandths of
// the em, are left there: far below what any reader can show.
constexpr double kPlacementTolerance = 0.5;

int FloorDiv(long long a, long long b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

void AppendColor(std::string& out, Color c, const char* op) {
  AppendNumber(out, c.r / 255.0, 4);
  out += ' ';
  AppendNumber(out, c.g / 255.0, 4);
  out += ' ';
  AppendNumber(out, c.b / 255.0, 4);
  out += op;
}

// "x y" and the operator, as one append: the page's most frequent piece.
void AppendPoint(std::string& out, double x, double y, std::string_view op) {
  char buffer[2 * pdf::kNumberSize + 16];
  char* at = pdf::FormatNumber(buffer, x);
  *at++ = ' ';
  at = pdf::FormatNumber(at, y);
  const std::size_t length =
      std::min(op.size(), sizeof buffer - static_cast<std::size_t>(at - buffer));
  at = std::copy_n(op.data(), length, at);
  out.append(buffer, at);
}

// How a pen strokes in the page's units: its width and dash pattern.
struct Stroke {
  double width = 1;
  std::string dash = "[] 0 d\n";
  Color color = kBlack;
};

Stroke StrokeOf(const Pen& pen, double hairline) {
  Stroke s;
  s.color = pen.color;
  s.width = pen.width == 0 ? hairline : pen.width;
  if (pen.style != PenStyle::Solid) {
    // Dashes and gaps in pen widths; a width below a thousandth counts as one.
    static constexpr double kDash[] = {4, 2}, kDashDot[] = {4, 2, 1, 2};
    const std::span<const double> pattern =
        pen.style == PenStyle::Dash ? std::span<const double>(kDash) : kDashDot;
    const double unit = s.width < 0.001 ? 1 : s.width;
    s.dash = "[";
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (i > 0) s.dash += ' ';
      AppendNumber(s.dash, std::max(pattern[i] * unit, 0.0001), 4);
    }
    s.dash += "] 0 d\n";
  }
  return s;
}

// The direction of a text drawn at `escapement` tenths of a degree
// counter-clockwise, in the page's y-down units: exact for right angles.
void Direction(int escapement, double& c, double& s) {
  const int e = ((escapement % 3600) + 3600) % 3600;
  switch (e) {
    case 0:
      c = 1, s = 0;
      return;
    case 900:
      c = 0, s = -1;
      return;
    case 1800:
      c = -1, s = 0;
      return;
    case 2700:
      c = 0, s = 1;
      return;
    default: {
      const double angle = -e / 10.0 * std::numbers::pi / 180;
      c = std::cos(angle), s = std::sin(angle);
    }
  }
}

// One page's content and the state it has set so far, so that each state
// change is written only where it changes something.
struct PageContent {
  std::string ops;
  double bottom = 0;  // the report y of the page's lower edge
  // Report y as the page's own y: upward from its lower edge.
  double Y(double y) const { return bottom - y; }
  std::optional<Color> stroke, fill;
  double width = 1;
  std::string dash = "[] 0 d\n";
  int font = -1;
  double size = 0;

  void SetStroke(const Stroke& s) {
    if (stroke != s.color) {
      AppendColor(ops, s.color, " RG\n");
      stroke = s.color;
    }
    if (width != s.width) {
      AppendNumber(ops, s.width, 4);
      ops += " w\n";
      width = s.width;
    }
    if (dash != s.dash) {
      ops += s.dash;
      dash = s.dash;
    }
  }
  void SetFill(Color c) {
    if (fill != c) {
      AppendColor(ops, c, " rg\n");
      fill = c;
    }
  }
};

class Writer {
 public:
  Writer(const DisplayList& list, TextShaper& shaper)
      : list_(list),
        shaper_(shaper),
        fonts_pdf_(shaper.Fonts()),
        pages_(static_cast<std::size_t>(std::max(1, list.pageCount))) {
    // Report units, y upward from the page's lower edge, clipped to the page.
    std::string start = "q ";
    AppendNumber(start, paper_.scale, 6);
    start += " 0 0 ";
    AppendNumber(start, paper_.scale, 6);
    start += ' ';
    AppendNumber(start, paper_.left, 6);
    start += ' ';
    AppendNumber(start, paper_.PageY(0, kReportPageHeight), 6);
    start += " cm\n0 0 ";
    AppendInt(start, kReportPageWidth);
    start += ' ';
    AppendInt(start, kReportPageHeight);
    // Round ends and joins, as the canvas's pens have.
    start += " re W n\n1 J 1 j\n";
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      pages_[p].ops = start;
      pages_[p].bottom = static_cast<double>(p + 1) * kReportPageHeight;
    }
  }

  std::string Write(const PdfDocumentInfo& info) {
    Draw();
    pdf::File file;
    const int catalog = file.Reserve(), information = file.Reserve(), tree = file.Reserve(),
              resources = file.Reserve();
    std::vector<int> pageObjects;
    for (PageContent& page : pages_) {
      page.ops += "Q\n";
      const int contents = file.Reserve();
      file.Stream(contents, page.ops);
      pageObjects.push_back(file.Reserve());
    }
    for (std::size_t p = 0; p < pages_.size(); ++p) {
      std::string& out = file.Begin(pageObjects[p]);
      out += "<</Type /Page /Parent ";
      AppendInt(out, tree);
      out += " 0 R /MediaBox [0 0 ";
      AppendNumber(out, pdf::Paper::kWidth);
      out += ' ';
      AppendNumber(out, pdf::Paper::kHeight);
      out += "] /Resources ";
      AppendInt(out, resources);
      out += " 0 R /Contents ";
      AppendInt(out, pageObjects[p] - 1);
      out += " 0 R>>";
      file.End();
    }
    const std::string fontEntries = fonts_pdf_.Write(file);
    file.Object(resources, "<</ProcSet [/PDF /Text] /Font <<" + fontEntries + ">>>>");

    std::string kids;
    for (const int page : pageObjects) {
      AppendInt(kids, page);
      kids += " 0 R ";
    }
    std::string pagesTree = "<</Type /Pages /Kids [" + kids + "] /Count ";
    AppendInt(pagesTree, static_cast<long long>(pageObjects.size()));
    file.Object(tree, pagesTree + ">>");

    const int outline = pdf::WriteOutline(file, list_, pageObjects, paper_);
    std::string root = "<</Type /Catalog /Pages ";
    AppendInt(root, tree);
    root += " 0 R";
    if (outline != 0) {
      root += " /Outlines ";
      AppendInt(root, outline);
      root += " 0 R /PageMode /UseOutlines";
    }
    file.Object(catalog, root + ">>");
    file.Object(information, pdf::InfoDictionary(info));
    return file.Finish(catalog, information);
  }

 private:
  // One walk over the list: the state operations update the current state,
  // and each drawing operation goes to every page whose band it meets, as
  // PaintReportPage's band filter passes it.
  void Draw() {
    const std::vector<CellPaint> cells = PlanTextCells(list_);
    std::size_t texts = 0;
    for (const DrawOp& operation : list_.ops) {
      if (const auto* t = std::get_if<op::TextOut>(&operation)) {
        const std::size_t index = texts++;
        const CellPaint cell = index < cells.size() ? cells[index] : CellPaint::Opaque;
        if (cell == CellPaint::Hidden || t->text.empty()) continue;
        const int reach = font_.escapement == 0 ? font_.height : t->width + font_.height;
        const long long from = static_cast<long long>(t->y) - (font_.escapement == 0 ? 0 : reach);
        ForPagesMeeting(from, static_cast<long long>(t->y) + reach,
                        [&](PageContent& page) { Text(page, *t, cell == CellPaint::Opaque); });
      } else {
        std::visit(*this, operation);
      }
    }
  }

 public:
  void operator()(const op::SelectPen& o) { stroke_ = StrokeOf(o.pen, paper_.dot); }
  void operator()(const op::SelectBrush& o) { brush_ = o.brush; }
  void operator()(const op::SelectFont& o) { font_ = o.font; }
  void operator()(const op::SetTextColor& o) { text_ = o.color; }
  void operator()(const op::SetBkColor& o) { background_ = o.color; }
  void operator()(const op::MoveTo& o) { x_ = o.x, y_ = o.y; }
  void operator()(const op::LineTo& o) {
    ForPagesMeeting(std::min(y_, o.y), std::max(y_, o.y), [&](PageContent& page) {
      page.SetStroke(stroke_);
      // Each line stroked on its own, as Qt's engine does: a reader's
      // anti-aliasing snaps a lone thin line to the pixels, not a path of several.
      AppendPoint(page.ops, x_, page.Y(y_), " m ");
      AppendPoint(page.ops, o.x, page.Y(o.y), " l S\n");
    });
    x_ = o.x, y_ = o.y;
  }
  void operator()(const op::Rectangle& o) {
    ForPagesMeeting(o.top, o.bottom, [&](PageContent& page) {
      Shape(page);
      AppendNumber(page.ops, o.left);
      page.ops += ' ';
      AppendNumber(page.ops, page.Y(o.bottom));
      page.ops += ' ';
      AppendNumber(page.ops, static_cast<double>(o.right) - o.left);
      page.ops += ' ';
      AppendNumber(page.ops, static_cast<double>(o.bottom) - o.top);
      page.ops += brush_.hollow ? " re S\n" : " re B\n";
    });
  }
  void operator()(const op::Ellipse& o) {
    ForPagesMeeting(o.top, o.bottom, [&](PageContent& page) {
      Shape(page);
      // Four cubic arcs, as a painter path makes an ellipse.
      constexpr double k = 0.5522847498;
      const double left = o.left, top = o.top, right = o.right, bottom = o.bottom;
      const double cx = (left + right) / 2, cy = page.Y((top + bottom) / 2);
      const double rx = (right - left) / 2, ry = (bottom - top) / 2;
      std::string& s = page.ops;
      AppendPoint(s, cx + rx, cy, " m\n");
      const double arcs[4][6] = {
          {cx + rx, cy - k * ry, cx + k * rx, cy - ry, cx, cy - ry},
          {cx - k * rx, cy - ry, cx - rx, cy - k * ry, cx - rx, cy},
          {cx - rx, cy + k * ry, cx - k * rx, cy + ry, cx, cy + ry},
          {cx + k * rx, cy + ry, cx + rx, cy + k * ry, cx + rx, cy},
      };
      for (const auto& a : arcs) {
        AppendPoint(s, a[0], a[1], " ");
        AppendPoint(s, a[2], a[3], " ");
        AppendPoint(s, a[4], a[5], " c\n");
      }
      s += brush_.hollow ? "h S\n" : "h B\n";
    });
  }
  void operator()(const op::TextOut&) {}  // drawn by Draw, which knows the text's cell

 private:
  template <typename Paint>
  void ForPagesMeeting(long long from, long long to, Paint paint) {
    const int last = static_cast<int>(pages_.size()) - 1;
    const int first = std::max(0, FloorDiv(from, kReportPageHeight) - 1);
    const int end = std::min(last, FloorDiv(to, kReportPageHeight));
    for (int p = first; p <= end; ++p) {
      const long long top = static_cast<long long>(p) * kReportPageHeight;
      if (to >= top && from <= top + kReportPageHeight) paint(pages_[static_cast<std::size_t>(p)]);
    }
  }

  // A closed shape: stroked with the pen, filled with the brush.
  void Shape(PageContent& page) {
    page.SetStroke(stroke_);
    if (!brush_.hollow) page.SetFill(brush_.color);
  }

  void Text(PageContent& page, const op::TextOut& t, bool fillCell) {
    const FaceId face = FaceFor(font_);
    const ShapedText& shaped = shaper_.Shape(face, t.text);
    const double scale = shaper_.Scale(font_);  // report units per font unit
    const LiberationFonts::Face& metrics = shaper_.Fonts().Get(face);
    const double ascent = metrics.ascender * scale;
    const double size = metrics.unitsPerEm * scale;
    double c = 1, s = 0;
    Direction(font_.escapement, c, s);
    const bool level = c == 1 && s == 0;
    std::string& out = page.ops;
    // The cell is opaque: a text drawn again at the same place covers the old one.
    if (fillCell) {
      page.SetFill(background_);
      const double w = shaped.advance * scale, h = font_.height;
      if (level) {
        AppendNumber(out, t.x);
        out += ' ';
        AppendNumber(out, page.Y(t.y + h));
        out += ' ';
        AppendNumber(out, w);
        out += ' ';
        AppendNumber(out, h);
        out += " re f\n";
      } else {
        const double corners[4][2] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
        for (int i = 0; i < 4; ++i) {
          const double px = corners[i][0], py = corners[i][1];
          AppendPoint(out, t.x + c * px - s * py, page.Y(t.y + s * px + c * py),
                      i == 0 ? " m " : " l ");
        }
        out += "h f\n";
      }
    }
    page.SetFill(text_);
    // A character the face lacks shows as its missing-glyph box; a reader
    // copies the text as it was written.
    const bool missing = std::any_of(shaped.glyphs.begin(), shaped.glyphs.end(),
                                     [](const ShapedText::Glyph& g) { return g.id == 0; });
    if (missing) {
      out += "/Span <</ActualText ";
      pdf::AppendTextString(out, t.text);
      out += ">> BDC\n";
    }
    // Text space: report units, y upward, the origin at the start of the
    // baseline, turned about the cell's corner as the text runs.
    const double originX = t.x - s * ascent, originY = page.Y(t.y + c * ascent);
    out += "BT ";
    if (level) {
      AppendPoint(out, originX, originY, " Td\n");
    } else {
      AppendNumber(out, c, 6);
      out += ' ';
      AppendNumber(out, -s, 6);
      out += ' ';
      AppendNumber(out, s, 6);
      out += ' ';
      AppendNumber(out, c, 6);
      out += ' ';
      AppendPoint(out, originX, originY, " Tm\n");
    }

    // The glyphs from the last Td on go out as strings: one, or an array
    // with a move between two where a glyph is not where the widths put it.
    double lineX = 0, lineY = 0;  // where the last Td put the line
    double penX = 0, penY = 0;    // where the widths put the next glyph
    bool started = false, open = false, adjusted = false, unmapped = false;
    std::string& shown = shown_;
    const auto close = [&] {
      if (!open && !adjusted) return;
      if (adjusted) {
        out += '[';
        out += shown;
        out += ")] TJ\n";
      } else {
        out += shown;
        out += ") Tj\n";
      }
      shown.clear();
      open = adjusted = false;
    };
    const double tolerance = kPlacementTolerance / 1000 * size;
    for (const ShapedText::Glyph& g : shaped.glyphs) {
      const double x = g.x * scale, y = g.y * scale;
      const int font = fonts_pdf_.Use(face, g.id);
      if (!started || std::abs(y - penY) > tolerance) {
        close();
        if (x != lineX || y != lineY) {
          AppendPoint(out, x - lineX, y - lineY, " Td\n");
          lineX = x, lineY = y;
        }
        penX = x, penY = y;
        started = true;
      }
      if (page.font != font || page.size != size) {
        close();
        pdf::AppendName(out, fonts_pdf_.ResourceName(font));
        out += ' ';
        AppendNumber(out, size, 4);
        out += " Tf\n";
        page.font = font, page.size = size;
      }
      if (std::abs(x - penX) > tolerance) {
        if (open) shown += ") ";
        AppendNumber(shown, -(x - penX) * 1000 / size, 2);
        shown += " (";
        open = adjusted = true;
        penX = x;
      } else if (!open) {
        shown += '(';
        open = true;
      }
      AppendByte(shown, static_cast<char>(g.id >> 8));
      AppendByte(shown, static_cast<char>(g.id & 0xFF));
      unmapped = unmapped || !fonts_pdf_.HasCharacter(face, g.id);
      penX += fonts_pdf_.Width(face, g.id) / 1000 * size;
    }
    close();
    out += "ET\n";
    if (missing) out += "EMC\n";
    if (unmapped) MapCharacters(face, shaped, t.text);
  }

  // A byte of a code in a literal string.
  static void AppendByte(std::string& out, char byte) {
    switch (byte) {
      case '(':
      case ')':
      case '\\':
        out += '\\';
        out += byte;
        break;
      case '\r':  // a reader takes a bare carriage return for a line end
        out += "\\r";
        break;
      default:
        out += byte;
    }
  }

  // Gives the text's glyphs their characters: each character the face maps
  // to one of the glyphs.
  void MapCharacters(FaceId face, const ShapedText& shaped, const std::string& text) {
    hb_font_t* font = shaper_.Fonts().Get(face).font;
    for (const char32_t point : pdf::CodePoints(text)) {
      hb_codepoint_t glyph = 0;
      if (!hb_font_get_nominal_glyph(font, point, &glyph) || glyph == 0) continue;
      const bool drawn = std::any_of(shaped.glyphs.begin(), shaped.glyphs.end(),
                                     [&](const ShapedText::Glyph& g) { return g.id == glyph; });
      if (drawn) fonts_pdf_.SetCharacter(face, glyph, point);
    }
  }

  const DisplayList& list_;
  TextShaper& shaper_;
  const pdf::Paper paper_;
  pdf::Fonts fonts_pdf_;
  std::vector<PageContent> pages_;
  Stroke stroke_ = StrokeOf(Pen{}, paper_.dot);
  Brush brush_;
  Font font_;
  Color text_ = kBlack, background_ = kWhite;
  int x_ = 0, y_ = 0;
  std::string shown_;  // kept for its storage
};

}  // namespace

std::string WriteReportPdf(const DisplayList& list, const PdfDocumentInfo& info,
                           TextShaper& shaper) {
  return Writer(list, shaper).Write(info);
}
