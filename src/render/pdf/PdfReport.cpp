#include "render/pdf/PdfReport.h"

#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <variant>
#include <vector>

#include "render/PagePainter.h"
#include "render/pdf/PdfFonts.h"
#include "render/pdf/PdfSyntax.h"
#include "report/TextCells.h"

namespace {

using pdf::AppendInt;
using pdf::AppendNumber;

// Qt's PDF engine draws at 300 dots per inch; a pen of width 0 is one dot.
constexpr double kDotsPerInch = 300;
// Glyphs closer than this to where the widths put them, in thousandths of
// the em, are left there: far below what any reader can show.
constexpr double kPlacementTolerance = 0.5;

int FloorDiv(long long a, long long b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

// The paper and where the report's pages sit on it, as PaintReportPage maps
// them onto Qt's PDF engine.
struct Paper {
  double width = 0, height = 0;  // points
  double scale = 0;              // points per report unit
  double left = 0;               // points
  double top = 0;                // the page's top edge below the paper's, in points
  double dot = 0;                // a device dot in report units: the hairline

  Paper() {
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF());
    const QRect points = layout.fullRectPoints();
    const QRectF dots = layout.fullRectPixels(static_cast<int>(kDotsPerInch));
    width = points.width();
    height = points.height();
    const double unit =
        std::min(dots.width() / kReportPageWidth, dots.height() / kReportPageHeight);
    const double pointsPerDot = 72 / kDotsPerInch;
    scale = unit * pointsPerDot;
    left = (dots.left() + (dots.width() - kReportPageWidth * unit) / 2) * pointsPerDot;
    top = (dots.top() + (dots.height() - kReportPageHeight * unit) / 2) * pointsPerDot;
    dot = 1 / unit;
  }
  // The y in points of report y `y` on page `page`.
  double PageY(int page, double y) const {
    return height - top - (y - static_cast<double>(page) * kReportPageHeight) * scale;
  }
};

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

// How a pen strokes in the page's units: its width and dash pattern, as
// Qt's PDF engine writes them for the canvas's pen.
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
    QPen q(pen.style == PenStyle::Dash ? Qt::DashLine : Qt::DashDotLine);
    q.setCapStyle(Qt::RoundCap);
    // The pattern is in pen widths; a width below a thousandth counts as one.
    const double unit = s.width < 0.001 ? 1 : s.width;
    s.dash = "[";
    const QList<qreal> pattern = q.dashPattern();
    for (qsizetype i = 0; i < pattern.size(); ++i) {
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
  Writer(const DisplayList& list, QtFonts& fonts)
      : list_(list), fonts_(fonts), pages_(static_cast<std::size_t>(std::max(1, list.pageCount))) {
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
      AppendNumber(out, paper_.width);
      out += ' ';
      AppendNumber(out, paper_.height);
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

    const int outline = WriteOutline(file, pageObjects);
    std::string root = "<</Type /Catalog /Pages ";
    AppendInt(root, tree);
    root += " 0 R";
    if (outline != 0) {
      root += " /Outlines ";
      AppendInt(root, outline);
      root += " 0 R /PageMode /UseOutlines";
    }
    file.Object(catalog, root + ">>");
    file.Object(information, InfoDictionary(info));
    if (fonts_pdf_.NeedsVersion16()) file.SetVersion('6');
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

  // The font cache's entry for the current font; a report uses a handful.
  const QtFonts::Mapped& Mapped() {
    for (const auto& [font, mapped] : mapped_)
      if (font == font_) return *mapped;
    return *mapped_.emplace_back(font_, &fonts_.Get(font_)).second;
  }

  int FaceOf(const QRawFont& raw) {
    if (lastFace_ >= 0 && lastRaw_ == raw) return lastFace_;
    lastRaw_ = raw;
    return lastFace_ = fonts_pdf_.FaceOf(raw);
  }

  void Text(PageContent& page, const op::TextOut& t, bool fillCell) {
    const QtFonts::Mapped& m = Mapped();
    QtFonts::Mapped::Shaped& shaped = fonts_.Text(font_, t.text);
    double c = 1, s = 0;
    Direction(font_.escapement, c, s);
    const bool level = c == 1 && s == 0;
    std::string& out = page.ops;
    // The cell is opaque: a text drawn again at the same place covers the old one.
    if (fillCell) {
      page.SetFill(background_);
      const double w = shaped.advance * m.scale, h = font_.height;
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
    // Text space: report units, y upward, the origin at the start of the
    // baseline, turned about the cell's corner as the text runs.
    const double originX = t.x - s * m.ascent, originY = page.Y(t.y + c * m.ascent);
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
    for (const QGlyphRun& run : shaped.glyphs) {
      const QRawFont raw = run.rawFont();
      const int face = FaceOf(raw);
      const double size = raw.pixelSize() * m.scale;
      const double tolerance = kPlacementTolerance / 1000 * size;
      const QList<quint32> glyphs = run.glyphIndexes();
      const QList<QPointF> positions = run.positions();
      for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
        const double x = positions[i].x() * m.scale, y = -positions[i].y() * m.scale;
        const std::uint32_t glyph = glyphs[i];
        const pdf::Fonts::Code code = fonts_pdf_.Use(face, glyph);
        if (!started || std::abs(y - penY) > tolerance) {
          close();
          if (x != lineX || y != lineY) {
            AppendPoint(out, x - lineX, y - lineY, " Td\n");
            lineX = x, lineY = y;
          }
          penX = x, penY = y;
          started = true;
        }
        if (page.font != code.font || page.size != size) {
          close();
          pdf::AppendName(out, fonts_pdf_.ResourceName(code.font));
          out += ' ';
          AppendNumber(out, size, 4);
          out += " Tf\n";
          page.font = code.font, page.size = size;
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
        if (code.wide) AppendByte(shown, static_cast<char>(code.code >> 8));
        AppendByte(shown, static_cast<char>(code.code & 0xFF));
        unmapped = unmapped || !fonts_pdf_.HasCharacter(face, glyph);
        penX += fonts_pdf_.Width(face, glyph) / 1000 * size;
      }
    }
    close();
    out += "ET\n";
    if (unmapped) MapCharacters(shaped, t.text);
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
  void MapCharacters(const QtFonts::Mapped::Shaped& shaped, const std::string& text) {
    const std::vector<char32_t> points = pdf::CodePoints(text);
    for (const QGlyphRun& run : shaped.glyphs) {
      const QRawFont raw = run.rawFont();
      const int face = FaceOf(raw);
      const QList<quint32> drawn = run.glyphIndexes();
      for (const char32_t point : points) {
        QChar units[2];
        int count = 1;
        if (point >= 0x10000) {
          units[0] = QChar(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
          units[1] = QChar(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
          count = 2;
        } else {
          units[0] = QChar(static_cast<char16_t>(point));
        }
        quint32 glyphs[2] = {0, 0};
        int found = 2;
        if (!raw.glyphIndexesForChars(units, count, glyphs, &found) || found < 1 || glyphs[0] == 0)
          continue;
        if (drawn.contains(glyphs[0])) fonts_pdf_.SetCharacter(face, glyphs[0], point);
      }
    }
  }

  int WriteOutline(pdf::File& file, const std::vector<int>& pageObjects) {
    struct Entry {
      std::string title;
      int page;
      int lineY;
    };
    std::vector<Entry> entries;
    for (std::size_t b = 0; b < list_.blocks.size(); ++b) {
      const std::size_t end =
          b + 1 < list_.blocks.size() ? list_.blocks[b + 1].op : list_.ops.size();
      // The block's heading: the texts of the report line its first text is on.
      const op::TextOut* first = nullptr;
      std::vector<const op::TextOut*> heading;
      for (std::size_t i = list_.blocks[b].op; i < end && i < list_.ops.size(); ++i) {
        const auto* t = std::get_if<op::TextOut>(&list_.ops[i]);
        if (t == nullptr || t->text.empty()) continue;
        // A block that starts a page draws that page's footer and letterhead
        // first; its heading is the first line inside the frame.
        const int onPage = t->lineY - FloorDiv(t->lineY, kReportPageHeight) * kReportPageHeight;
        if (onPage < kReportFrameTop || onPage > kReportFrameBottom) continue;
        if (first == nullptr) first = t;
        if (t->lineY == first->lineY) heading.push_back(t);
      }
      if (first == nullptr) continue;  // a block that drew no text has no place to go to
      std::stable_sort(heading.begin(), heading.end(),
                       [](const op::TextOut* a, const op::TextOut* b) { return a->x < b->x; });
      std::string joined;
      for (const op::TextOut* t : heading) joined += t->text;
      std::string title;
      for (const char ch : joined) {
        const bool space = ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
        if (space && (title.empty() || title.back() == ' ')) continue;
        title += space ? ' ' : ch;
      }
      while (!title.empty() && title.back() == ' ') title.pop_back();
      if (title.empty()) title = list_.blocks[b].name;
      const int page = std::clamp(FloorDiv(first->lineY, kReportPageHeight), 0,
                                  static_cast<int>(pageObjects.size()) - 1);
      entries.push_back({title, page, first->lineY});
    }
    if (entries.empty()) return 0;

    const int root = file.Reserve();
    std::vector<int> items;
    for (std::size_t i = 0; i < entries.size(); ++i) items.push_back(file.Reserve());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      std::string& out = file.Begin(items[i]);
      out += "<</Title ";
      pdf::AppendTextString(out, entries[i].title);
      out += " /Parent ";
      AppendInt(out, root);
      out += " 0 R";
      if (i > 0) {
        out += " /Prev ";
        AppendInt(out, items[i - 1]);
        out += " 0 R";
      }
      if (i + 1 < entries.size()) {
        out += " /Next ";
        AppendInt(out, items[i + 1]);
        out += " 0 R";
      }
      out += " /Dest [";
      AppendInt(out, pageObjects[static_cast<std::size_t>(entries[i].page)]);
      out += " 0 R /XYZ null ";
      AppendNumber(out, std::min(paper_.height, paper_.PageY(entries[i].page, entries[i].lineY)));
      out += " null]>>";
      file.End();
    }
    std::string dictionary = "<</Type /Outlines /First ";
    AppendInt(dictionary, items.front());
    dictionary += " 0 R /Last ";
    AppendInt(dictionary, items.back());
    dictionary += " 0 R /Count ";
    AppendInt(dictionary, static_cast<long long>(items.size()));
    file.Object(root, dictionary + ">>");
    return root;
  }

  static std::string InfoDictionary(const PdfDocumentInfo& info) {
    // As Qt's engine writes it: UTC with a fixed instant, else the local
    // time with its offset.
    QString date;
    if (info.creationTime) {
      date = QDateTime::fromSecsSinceEpoch(*info.creationTime, Qt::UTC)
                 .toString(QStringLiteral("yyyyMMddHHmmss")) +
             QLatin1Char('Z');
    } else {
      const QDateTime now = QDateTime::currentDateTime();
      date = now.toString(QStringLiteral("yyyyMMddHHmmss"));
      const int offset = now.offsetFromUtc() / 60;
      if (offset == 0)
        date += QLatin1Char('Z');
      else
        date += QStringLiteral("%1%2'%3'")
                    .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                    .arg(std::abs(offset) / 60, 2, 10, QLatin1Char('0'))
                    .arg(std::abs(offset) % 60, 2, 10, QLatin1Char('0'));
    }
    std::string out = "<</Title ";
    pdf::AppendTextString(out, info.title.toStdString());
    out += " /Creator ";
    pdf::AppendTextString(out, info.creator.toStdString());
    out += " /Producer ";
    pdf::AppendTextString(out, info.creator.toStdString());
    out += " /CreationDate (D:" + date.toStdString() + ")>>";
    return out;
  }

  const DisplayList& list_;
  QtFonts& fonts_;
  const Paper paper_;
  std::vector<PageContent> pages_;
  pdf::Fonts fonts_pdf_;
  Stroke stroke_ = StrokeOf(Pen{}, paper_.dot);
  Brush brush_;
  Font font_;
  Color text_ = kBlack, background_ = kWhite;
  int x_ = 0, y_ = 0;
  // The face of the last glyph run, which is nearly always the next one's.
  QRawFont lastRaw_;
  int lastFace_ = -1;
  std::vector<std::pair<Font, const QtFonts::Mapped*>> mapped_;
  std::string shown_;  // kept for its storage
};

}  // namespace

std::optional<PdfEngine> PdfEngineNamed(const QString& name) {
  if (name == QLatin1String("velmor")) return PdfEngine::Velmor;
  if (name == QLatin1String("qt")) return PdfEngine::Qt;
  return std::nullopt;
}

std::string WriteReportPdf(const DisplayList& list, const PdfDocumentInfo& info, QtFonts& fonts) {
  return Writer(list, fonts).Write(info);
}
