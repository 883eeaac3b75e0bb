/*
 * Paints the report canvas from cached square tiles that each hold a replay of part of the report,
 * and shares one byte budget among every live cache. ComputeFingerprints walks the display list
 * once, tracking pen, brush, font and colours, and mixes a hash of each painting operation into
 * every tile that operation can reach. A held tile is kept while its stored fingerprint matches.
 * Paint and DrawAhead compute fingerprints lazily, draw missing tiles through Draw, and evict the
 * least recently used tiles across all caches. The clock stamps on tiles decide eviction order.
 */
#include "ui/ReportTileCache.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string_view>
#include <utility>

#include "render/PagePainter.h"
#include "ui/ReportPainting.h"

namespace {

// A function-local static, so the registry exists before the first constructor adds to it;
// TotalBytes and EvictOldest walk it to see every cache's tiles.
std::vector<ReportTileCache*>& Caches() {
  static std::vector<ReportTileCache*> caches;
  return caches;
}

// One budget for all caches, changed only through SetBudget.
std::int64_t g_budget = ReportTileCache::kDefaultBudget;
// Counts paints and drawn tiles across all caches: the age of a tile.
std::uint64_t g_clock = 0;

// Folds `value` into the running hash `hash`; the order of values counts.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  std::uint64_t z = hash ^ (value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Folds the values one by one, left to right, so {1, 2} and {2, 1} give different hashes.
std::uint64_t Mix(std::uint64_t hash, std::initializer_list<std::int64_t> values) {
  for (std::int64_t value : values) hash = Mix(hash, std::uint64_t(value));
  return hash;
}

// Packs the three channels into one integer so equal colours give equal numbers in the hash.
std::int64_t Packed(Color c) { return c.r << 16 | c.g << 8 | c.b; }

// What drawing an operation depends on besides the operation itself.
struct DrawState {
  Pen pen;
  Brush brush;
  Font font;
  Color text = kBlack;
  Color ground = kWhite;
  QPoint position;

  // The font face's string hash seeds the mix; the other fields follow in a fixed order. The pen's
  // position is left out because DrawnHash adds it for lines, which are the only operations drawn
  // from it.
  std::uint64_t Hash() const {
    return Mix(std::hash<std::string_view>()(font.face),
               {int(pen.style), pen.width, Packed(pen.color), brush.hollow, Packed(brush.color),
                font.height, font.weight, font.escapement, Packed(text), Packed(ground)});
  }
  // Takes in a state operation; true when the hash changed with it.
  bool Apply(const DrawOp& operation) {
    if (const auto* o = std::get_if<op::SelectPen>(&operation)) return Set(pen, o->pen);
    if (const auto* o = std::get_if<op::SelectBrush>(&operation)) return Set(brush, o->brush);
    if (const auto* o = std::get_if<op::SelectFont>(&operation)) return Set(font, o->font);
    if (const auto* o = std::get_if<op::SetTextColor>(&operation)) return Set(text, o->color);
    if (const auto* o = std::get_if<op::SetBkColor>(&operation)) return Set(ground, o->color);
    // Moving the pen returns false: the position is not part of Hash, so the state hash needs no
    // recomputing.
    if (const auto* o = std::get_if<op::MoveTo>(&operation)) position = {o->x, o->y};
    if (const auto* o = std::get_if<op::LineTo>(&operation)) position = {o->x, o->y};
    return false;
  }
  template <class T>
  static bool Set(T& field, const T& value) {
    // Written as !(==) so a field type needs only operator==.
    const bool changed = !(field == value);
    field = value;
    return changed;
  }
};

// A drawing operation with everything it draws from; a line starts at the
// pen's position.
std::uint64_t DrawnHash(const DrawOp& operation, const DrawState& state, std::uint64_t stateHash) {
  // The variant's alternative index goes in first, so a Rectangle and an Ellipse with the same
  // corners still hash differently.
  const std::uint64_t hash = Mix(stateHash, std::uint64_t(operation.index()));
  if (const auto* o = std::get_if<op::LineTo>(&operation))
    return Mix(hash, {state.position.x(), state.position.y(), o->x, o->y});
  if (const auto* o = std::get_if<op::Rectangle>(&operation))
    return Mix(hash, {o->left, o->top, o->right, o->bottom});
  if (const auto* o = std::get_if<op::Ellipse>(&operation))
    return Mix(hash, {o->left, o->top, o->right, o->bottom});
  if (const auto* o = std::get_if<op::TextOut>(&operation))
    return Mix(Mix(hash, {o->x, o->y, o->lineY, o->width, o->height}),
               std::hash<std::string_view>()(o->text));
  // Any other drawing operation hashes only its kind and the state it meets.
  return hash;
}

}  // namespace

// Registers with the shared list so other caches' eviction and the total byte count see this
// cache; the destructor removes it, and copying is deleted so no unregistered copy can exist.
ReportTileCache::ReportTileCache(const DisplayList& list) : m_list(list) {
  Caches().push_back(this);
}

ReportTileCache::~ReportTileCache() { std::erase(Caches(), this); }

// For example, ratio 1.5 gives 384 and 6 device pixels and is supported; ratio 1.1 gives 281.6 for
// a tile and is not.
bool ReportTileCache::Supports(double devicePixelRatio) {
  const auto whole = [devicePixelRatio](int pixels) {
    const double device = pixels * devicePixelRatio;
    return std::abs(device - std::round(device)) < 1e-9;
  };
  return devicePixelRatio > 0 && whole(kTile) && whole(kMargin);
}

std::int64_t ReportTileCache::SetBudget(std::int64_t bytes) {
  return std::exchange(g_budget, bytes);
}

std::int64_t ReportTileCache::TotalBytes() {
  std::int64_t total = 0;
  for (const ReportTileCache* cache : Caches()) total += cache->Bytes();
  return total;
}

std::int64_t ReportTileCache::TileBytes() const {
  // The tile's side includes the margin on both sides: 264 logical pixels. At ratio 1 in a 32-bit
  // format that is 264 × 264 × 4 = 278,784 bytes, so the default 64 MiB budget holds about 240
  // tiles.
  const std::int64_t side = std::llround((kTile + 2 * kMargin) * m_ratio);
  return side * side * QImage::toPixelFormat(m_format).bitsPerPixel() / 8;
}

int ReportTileCache::Columns() const { return int(std::ceil(kReportPageWidth * m_scale / kTile)); }

int ReportTileCache::Rows() const {
  // Pages are stacked down the canvas. A report with no pages still gets one page of rows.
  return int(std::ceil(std::max(1, m_list.pageCount) * kReportPageHeight * m_scale / kTile));
}

// Example: an area from x 100 to 600 gives columns 0 to ceil(600/256) − 1 = 2. An area ending
// exactly at 512 stops at column 1. With no overlap the null rectangle's bottom is below its top,
// so callers' loops run zero times.
QRect ReportTileCache::TileSpan(const QRectF& area) const {
  const int columns = Columns(), rows = Rows();
  const double left = std::max(area.left(), 0.0), top = std::max(area.top(), 0.0);
  const double right = std::min(area.right(), double(columns) * kTile);
  const double bottom = std::min(area.bottom(), double(rows) * kTile);
  if (right <= left || bottom <= top) return {};
  return QRect(QPoint(int(left / kTile), int(top / kTile)),
               QPoint(int(std::ceil(right / kTile)) - 1, int(std::ceil(bottom / kTile)) - 1));
}

std::uint64_t ReportTileCache::FingerprintOf(int column, int row) const {
  // Valid only once ComputeFingerprints has run for the current scale.
  return m_fingerprints[std::size_t(row) * Columns() + column];
}

void ReportTileCache::ComputeFingerprints() {
  const int columns = Columns();
  // Every entry starts at 0, so a tile that no operation reaches keeps fingerprint 0.
  m_fingerprints.assign(std::size_t(columns) * Rows(), 0);
  DrawState state;
  std::uint64_t stateHash = state.Hash();
  for (const DrawOp& operation : m_list.ops) {
    // Bounds are taken before Apply, with the pen's position from before the operation; a LineTo
    // is measured from where it starts.
    const QRect bounds = PaintedBounds(operation, state.position, state.font);
    if (!bounds.isEmpty()) {
      const std::uint64_t drawn = DrawnHash(operation, state, stateHash);
      // A tile draws what meets the report area of its image rounded
      // outwards and grown by a unit: two units more on every side, and the
      // image's margin, take in both.
      const QRectF reach(bounds.adjusted(-2, -2, 2, 2));
      // Report units are scaled to canvas pixels, then grown by the margin. Example at scale 2:
      // bounds 10 to 20 reach 8 to 22, which is pixels 16 to 44, grown to 12 to 48, which is
      // column 0 only.
      const QRect span = TileSpan(QRectF(reach.topLeft() * m_scale, reach.size() * m_scale)
                                      .adjusted(-kMargin, -kMargin, kMargin, kMargin));
      for (int row = span.top(); row <= span.bottom(); ++row)
        for (int column = span.left(); column <= span.right(); ++column) {
          std::uint64_t& fingerprint = m_fingerprints[std::size_t(row) * columns + column];
          fingerprint = Mix(fingerprint, drawn);
        }
    }
    // A state change is applied after the operation is hashed, so it alters only the hashes of the
    // operations that follow it.
    if (state.Apply(operation)) stateHash = state.Hash();
  }
}

void ReportTileCache::SetScale(double scale, double devicePixelRatio, QImage::Format format) {
  // The comparison is exact, so equal values keep every tile.
  if (scale == m_scale && devicePixelRatio == m_ratio && format == m_format) return;
  m_tiles.clear();
  // Columns and Rows depend on the scale, so the fingerprints are recomputed on the next Paint or
  // DrawAhead.
  m_fingerprints.clear();
  m_scale = scale;
  m_ratio = devicePixelRatio;
  m_format = format;
}

void ReportTileCache::ReportChanged() {
  // Before any scale is set there is no grid to compare against.
  if (m_scale <= 0) return;
  ComputeFingerprints();
  // A tile goes when its key lies beyond the new grid, for example after the page count shrank, or
  // when its fingerprint differs.
  std::erase_if(m_tiles, [this](const auto& entry) {
    return std::size_t(entry.first) >= m_fingerprints.size() ||
           m_fingerprints[std::size_t(entry.first)] != entry.second.fingerprint;
  });
}

// The fingerprints stay, so tiles drawn later are compared against the current pass.
void ReportTileCache::Clear() { m_tiles.clear(); }

void ReportTileCache::Draw(const QRect& span) {
  // One replay for the whole span, margins included, cut into its tiles.
  const QRectF drawn(span.left() * kTile - kMargin, span.top() * kTile - kMargin,
                     span.width() * kTile + 2 * kMargin, span.height() * kTile + 2 * kMargin);
  // The image covers the whole span in device pixels. With the pixel ratio set on it, the painter
  // works in logical pixels.
  QImage image((drawn.size() * m_ratio).toSize(), m_format);
  image.setDevicePixelRatio(m_ratio);
  // Tiles start as white paper under the replay.
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // A report point p lands at p × scale − drawn.topLeft() in the image.
    painter.translate(-drawn.topLeft());
    painter.scale(m_scale, m_scale);
    // The inner block ends the painter before the image is cut into tiles.
    PaintReportArea(painter, m_list, ReportAreaUnder(drawn, m_scale));
  }
  const int side = int(std::lround((kTile + 2 * kMargin) * m_ratio));
  const int columns = Columns();
  for (int row = span.top(); row <= span.bottom(); ++row)
    for (int column = span.left(); column <= span.right(); ++column) {
      const int key = row * columns + column;
      // The span may be the bounding rectangle of scattered missing tiles; tiles already held
      // inside it are left as they are.
      if (m_tiles.contains(key)) continue;
      Tile& tile = m_tiles[key];
      // A single-tile span's image already has the tile's full side, so it is used without
      // copying.
      if (span.width() == 1 && span.height() == 1) {
        tile.image = image;
      } else {
        // Example at ratio 1: the second column's piece starts at x = 256 in the image, which is
        // canvas pixel 252 because the image starts a margin before the span.
        const QPoint at = QPoint(column - span.left(), row - span.top()) * (kTile * m_ratio);
        tile.image = image.copy(QRect(at, QSize(side, side)));
        tile.image.setDevicePixelRatio(m_ratio);
      }
      tile.fingerprint = FingerprintOf(column, row);
      // A fresh stamp, later than this cache's m_lastPaint, so EvictOldest(m_lastPaint) never
      // takes a tile drawn during the current paint.
      tile.used = ++g_clock;
    }
}

void ReportTileCache::Paint(QPainter& painter, const QRect& area) {
  if (m_fingerprints.empty()) ComputeFingerprints();
  // Stamped before drawing. Tiles drawn or used in this frame then have used ≥ m_lastPaint, which
  // keeps them out of the eviction below.
  m_lastPaint = ++g_clock;
  const QRect span = TileSpan(area);
  const int columns = Columns();
  // The tiles in sight that are not held, drawn together.
  QRect missing;
  for (int row = span.top(); row <= span.bottom(); ++row)
    for (int column = span.left(); column <= span.right(); ++column)
      if (!m_tiles.contains(row * columns + column)) missing |= QRect(column, row, 1, 1);
  if (!missing.isEmpty()) Draw(missing);
  // The source rectangle is in the image's device pixels and skips the margin.
  const QRectF inner(QPointF(kMargin, kMargin) * m_ratio, QSizeF(kTile, kTile) * m_ratio);
  for (int row = span.top(); row <= span.bottom(); ++row)
    for (int column = span.left(); column <= span.right(); ++column) {
      // at() cannot miss here: Draw has filled every tile of the span.
      Tile& tile = m_tiles.at(row * columns + column);
      tile.used = std::max(tile.used, m_lastPaint);
      painter.drawImage(QPoint(column * kTile, row * kTile), tile.image, inner);
    }
  // Eviction stops when nothing is older than this paint, so a frame that alone exceeds the budget
  // stays over it.
  while (TotalBytes() > g_budget && EvictOldest(m_lastPaint)) {
  }
}

bool ReportTileCache::DrawAhead(const QRect& area) {
  if (m_scale <= 0) return false;
  if (m_fingerprints.empty()) ComputeFingerprints();
  const QRect span = TileSpan(area);
  const int columns = Columns();
  // The centre is in tile units, so it can be compared with column + 0.5 and row + 0.5.
  const QPointF centre = QRectF(area).center() / kTile;
  QPoint nearest(-1, -1);
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (int row = span.top(); row <= span.bottom(); ++row)
    for (int column = span.left(); column <= span.right(); ++column) {
      if (m_tiles.contains(row * columns + column)) continue;
      const double dx = column + 0.5 - centre.x(), dy = row + 0.5 - centre.y();
      // The comparison is strict, so among equally distant tiles the first in row-major order
      // wins.
      if (dx * dx + dy * dy < nearestDistance) {
        nearestDistance = dx * dx + dy * dy;
        nearest = {column, row};
      }
    }
  if (nearest.x() < 0) return false;
  // Only tiles used before this cache's last paint may go, possibly from other caches. If room
  // cannot be made, nothing is drawn.
  while (TotalBytes() + TileBytes() > g_budget)
    if (!EvictOldest(m_lastPaint)) return false;
  Draw(QRect(nearest, QSize(1, 1)));
  return true;
}

bool ReportTileCache::EvictOldest(std::uint64_t since) {
  ReportTileCache* owner = nullptr;
  int key = 0;
  // Starting at `since` makes only tiles with an older stamp candidates. The search spans every
  // tile of every cache.
  std::uint64_t oldest = since;
  for (ReportTileCache* cache : Caches())
    for (const auto& [tileKey, tile] : cache->m_tiles)
      if (tile.used < oldest) {
        oldest = tile.used;
        owner = cache;
        key = tileKey;
      }
  if (!owner) return false;
  owner->m_tiles.erase(key);
  return true;
}

double ReportTileCache::HeldShare(const QRect& area) const {
  // Before a scale is set nothing is held.
  if (m_scale <= 0) return 0;
  const QRect span = TileSpan(area);
  // An area entirely off the canvas counts as fully held.
  if (span.isEmpty()) return 1;
  const int columns = Columns();
  int held = 0;
  for (int row = span.top(); row <= span.bottom(); ++row)
    for (int column = span.left(); column <= span.right(); ++column)
      held += m_tiles.contains(row * columns + column);
  return double(held) / (double(span.width()) * span.height());
}

QImage ReportTileCache::TileAt(const QPoint& pixel) const {
  // Negative pixels are rejected before dividing, since integer division truncates toward zero:
  // −10 / 256 would give column 0.
  if (pixel.x() < 0 || pixel.y() < 0 || m_scale <= 0) return {};
  const auto tile = m_tiles.find(pixel.y() / kTile * Columns() + pixel.x() / kTile);
  return tile == m_tiles.end() ? QImage() : tile->second.image;
}
