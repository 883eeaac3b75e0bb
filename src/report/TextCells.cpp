#include "report/TextCells.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>

namespace {

struct Box {
  long long left, top, right, bottom;

  bool Meets(const Box& other) const {
    return left <= other.right && other.left <= right && top <= other.bottom &&
           other.top <= bottom;
  }
  Box Grown(long long by) const { return {left - by, top - by, right + by, bottom + by}; }
};

Box Spanning(long long x0, long long y0, long long x1, long long y1) {
  return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// Marks kept by band of report y, so a cell meets only its neighbours. A box
// beyond the span falls into the first or last band; bands keep the order of
// y, so two boxes that meet always share a band.
class Marks {
 public:
  Marks(long long top, long long bottom)
      : top_(top), band_(std::max<long long>(32, (bottom - top) / kMaxBands + 1)),
        bands_(static_cast<size_t>((bottom - top) / band_ + 1)) {}

  void Add(const Box& box) {
    const auto [first, last] = Bands(box);
    if (last - first > kTallBands) {
      tall_.push_back(box);
      return;
    }
    for (size_t band = first; band <= last; ++band) bands_[band].push_back(box);
  }

  bool Meet(const Box& box) const {
    const auto meets = [&](const Box& mark) { return mark.Meets(box); };
    if (std::any_of(tall_.begin(), tall_.end(), meets)) return true;
    const auto [first, last] = Bands(box);
    for (size_t band = first; band <= last; ++band)
      if (std::any_of(bands_[band].begin(), bands_[band].end(), meets)) return true;
    return false;
  }

 private:
  static constexpr long long kMaxBands = 4096;
  static constexpr size_t kTallBands = 64;

  std::pair<size_t, size_t> Bands(const Box& box) const {
    const auto band = [&](long long y) {
      return static_cast<size_t>(
          std::clamp<long long>((y - top_) / band_, 0, static_cast<long long>(bands_.size()) - 1));
    };
    return {band(box.top), band(box.bottom)};
  }

  long long top_, band_;
  std::vector<std::vector<Box>> bands_;
  std::vector<Box> tall_;
};

// Replays the list's state, marking what each drawing operation puts on the
// page and planning each text's cell against the marks before it.
struct Planner {
  Marks& marks;
  const std::vector<bool>& covered;
  std::vector<CellPaint>& plan;
  Pen pen;
  Brush brush;
  Font font;
  Color ground = kWhite;
  long long x = 0, y = 0;
  std::size_t texts = 0;

  // Round ends and smoothing reach a little beyond the pen's half width.
  void Mark(const Box& box) { marks.Add(box.Grown(pen.width / 2 + 2)); }

  void operator()(const op::SelectPen& o) { pen = o.pen; }
  void operator()(const op::SelectBrush& o) { brush = o.brush; }
  void operator()(const op::SelectFont& o) { font = o.font; }
  void operator()(const op::SetTextColor&) {}
  void operator()(const op::SetBkColor& o) { ground = o.color; }
  void operator()(const op::MoveTo& o) {
    x = o.x;
    y = o.y;
  }
  void operator()(const op::LineTo& o) {
    Mark(Spanning(x, y, o.x, o.y));
    x = o.x;
    y = o.y;
  }
  void operator()(const op::Rectangle& o) {
    const Box outline = Spanning(o.left, o.top, o.right, o.bottom);
    if (!brush.hollow && brush.color != kWhite) {
      Mark(outline);
      return;
    }
    Mark({outline.left, outline.top, outline.right, outline.top});
    Mark({outline.left, outline.bottom, outline.right, outline.bottom});
    Mark({outline.left, outline.top, outline.left, outline.bottom});
    Mark({outline.right, outline.top, outline.right, outline.bottom});
  }
  void operator()(const op::Ellipse& o) { Mark(Spanning(o.left, o.top, o.right, o.bottom)); }
  void operator()(const op::TextOut& o) {
    const long long height = std::max(o.height, font.height);
    Box cell = Spanning(o.x, o.y, static_cast<long long>(o.x) + o.width, o.y + height);
    if (font.escapement != 0) {
      // A turned cell may lie on any side of its anchor.
      const long long reach = std::abs(static_cast<long long>(o.width)) + height;
      cell = Box{o.x - reach, o.y - reach, o.x + reach, o.y + reach};
    }
    const std::size_t index = texts++;
    // Cells that only touch, as the pieces of one run do, leave each other alone.
    if (covered[index])
      plan[index] = CellPaint::Hidden;
    else if (ground == kWhite && !marks.Meet(cell.Grown(-1)))
      plan[index] = CellPaint::OnBlank;
    marks.Add(cell);
  }
};

// The span of report y the list draws in, near enough to share it into bands.
std::pair<long long, long long> SpanOfY(const DisplayList& list) {
  long long top = 0, bottom = 0;
  const auto take = [&](long long from, long long to) {
    top = std::min(top, from);
    bottom = std::max(bottom, to);
  };
  for (const DrawOp& operation : list.ops) {
    if (const auto* t = std::get_if<op::TextOut>(&operation))
      take(t->y, static_cast<long long>(t->y) + t->height);
    else if (const auto* l = std::get_if<op::LineTo>(&operation))
      take(l->y, l->y);
    else if (const auto* r = std::get_if<op::Rectangle>(&operation))
      take(std::min(r->top, r->bottom), std::max(r->top, r->bottom));
  }
  return {top, bottom};
}

// For each text: whether a later text at the same place covers its whole
// cell. The footer rewrites its page numbers that way; painting only the last
// keeps the page's text clean for search and copy.
std::vector<bool> CoveredLater(const DisplayList& list) {
  struct Placed {
    const op::TextOut* text;
    int escapement;  // a turned cell covers other ground
  };
  std::vector<Placed> texts;
  int escapement = 0;
  for (const DrawOp& operation : list.ops) {
    if (const auto* f = std::get_if<op::SelectFont>(&operation)) escapement = f->font.escapement;
    if (const auto* t = std::get_if<op::TextOut>(&operation)) texts.push_back({t, escapement});
  }
  std::vector<bool> covered(texts.size(), false);
  struct Place {
    int x, y, escapement;
    bool operator==(const Place&) const = default;
  };
  struct PlaceHash {
    std::size_t operator()(const Place& p) const {
      const std::uint64_t xy = (std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32) |
                               static_cast<std::uint32_t>(p.y);
      return std::hash<std::uint64_t>()(xy ^ static_cast<std::uint32_t>(p.escapement));
    }
  };
  std::unordered_map<Place, std::size_t, PlaceHash> latest;  // the last text at each place
  latest.reserve(texts.size());
  for (std::size_t i = texts.size(); i-- > 0;) {
    const op::TextOut& t = *texts[i].text;
    const auto [found, first] = latest.try_emplace({t.x, t.y, texts[i].escapement}, i);
    if (first) continue;
    const op::TextOut& later = *texts[found->second].text;
    covered[i] = later.width >= t.width && later.height >= t.height;
  }
  return covered;
}

}  // namespace

std::vector<CellPaint> PlanTextCells(const DisplayList& list) {
  const std::vector<bool> covered = CoveredLater(list);
  std::vector<CellPaint> plan(covered.size(), CellPaint::Opaque);
  const auto [top, bottom] = SpanOfY(list);
  Marks marks(top, bottom);
  Planner planner{marks, covered, plan, {}, {}, {}};
  for (const DrawOp& operation : list.ops) std::visit(planner, operation);
  return plan;
}
