#include "report/TextCells.h"

#include <algorithm>
#include <map>
#include <tuple>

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

// What a drawing step puts on the page, in drawing order: a mark, or a text's
// cell to test against the marks before it (its ink is a mark for later ones).
struct Step {
  Box box;
  int text = -1;  // index among the texts, for a cell
  bool paperGround = false;
  Box ink{};
};

// Marks kept by band of report y, so a cell meets only its neighbours.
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

// Replays the list's state to turn each drawing operation into marks and cells.
struct Stepper {
  std::vector<Step>& steps;
  Pen pen;
  Brush brush;
  Font font;
  Color ground = kWhite;
  long long x = 0, y = 0;
  int texts = 0;

  // Round ends and smoothing reach a little beyond the pen's half width.
  long long Reach() const { return pen.width / 2 + 2; }
  void Mark(const Box& box) { steps.push_back({box.Grown(Reach())}); }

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
    // Cells that only touch, as the pieces of one run do, leave each other alone.
    steps.push_back({cell.Grown(-1), texts++, ground == kWhite, cell});
  }
};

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
  std::map<std::tuple<int, int, int>, std::size_t> latest;  // (x, y, escapement) -> last text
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
  std::vector<Step> steps;
  steps.reserve(list.ops.size());
  Stepper stepper{steps, {}, {}, {}};
  for (const DrawOp& operation : list.ops) std::visit(stepper, operation);

  const std::vector<bool> covered = CoveredLater(list);
  std::vector<CellPaint> plan(covered.size(), CellPaint::Opaque);
  if (steps.empty()) return plan;
  long long top = steps.front().box.top, bottom = steps.front().box.bottom;
  for (const Step& step : steps) {
    top = std::min({top, step.box.top, step.ink.top});
    bottom = std::max({bottom, step.box.bottom, step.ink.bottom});
  }
  Marks marks(top, bottom);
  for (const Step& step : steps) {
    if (step.text < 0) {
      marks.Add(step.box);
      continue;
    }
    const auto index = static_cast<size_t>(step.text);
    if (covered[index])
      plan[index] = CellPaint::Hidden;
    else if (step.paperGround && !marks.Meet(step.box))
      plan[index] = CellPaint::OnBlank;
    marks.Add(step.ink);
  }
  return plan;
}
