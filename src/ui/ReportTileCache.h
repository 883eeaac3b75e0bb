// Drawn pieces of a project window's report at one zoom, so that scrolling
// and repainting copy pixels instead of drawing the report again.
//
// The canvas (the report at the window's scale, from its top-left corner) is
// cut into square tiles. A tile is drawn the first time it is needed, or
// ahead of need while the window is idle, and kept until the scale changes,
// the window is hidden, or a new pass changes an operation that paints in
// it: each tile remembers a fingerprint of the operations it was drawn from
// (with the pen, brush, font and colours each met), so a pass that changes
// one number redraws only the tiles that number touches.
//
// All windows' tiles share one budget: past it, the tiles used least
// recently go first, wherever they are; the tiles of the frame being painted
// always stay.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "report/DisplayList.h"

class QPainter;

class ReportTileCache {
 public:
  static constexpr int kTile = 256;  // logical pixels
  // Each tile is drawn with this much of its neighbours around it: Qt's
  // rasterizer gathers what lies beyond an image's edge into its edge
  // pixels, which the margin keeps out of sight.
  static constexpr int kMargin = 4;
  static constexpr std::int64_t kDefaultBudget = std::int64_t(64) << 20;

  // Draws from `list`, which outlives the cache and changes only through a
  // new pass announced with ReportChanged().
  explicit ReportTileCache(const DisplayList& list);
  ~ReportTileCache();
  ReportTileCache(const ReportTileCache&) = delete;
  ReportTileCache& operator=(const ReportTileCache&) = delete;

  // Whether tiles can stand in for drawing on a device of this pixel ratio:
  // a tile must cover a whole number of device pixels.
  static bool Supports(double devicePixelRatio);
  // The bytes all caches together may hold; returns the budget it replaces.
  static std::int64_t SetBudget(std::int64_t bytes);
  // The bytes all caches together hold.
  static std::int64_t TotalBytes();

  // The canvas at `scale` pixels per report unit, on a device of the given
  // pixel ratio and image format; a change of any drops every tile.
  void SetScale(double scale, double devicePixelRatio, QImage::Format format);
  // A new pass: keeps exactly the tiles whose operations are unchanged.
  void ReportChanged();
  void Clear();

  // Paints `area` of the canvas (logical pixels) with the painter's origin
  // at the canvas's top-left corner, drawing the tiles it lacks.
  void Paint(QPainter& painter, const QRect& area);
  // Draws the tile of `area` nearest its centre that is not held, when the
  // budget has room for it without giving up a tile painted since the last
  // frame; false when there is nothing to do.
  bool DrawAhead(const QRect& area);

  // The share of the tiles meeting `area` that are held, 0 to 1.
  double HeldShare(const QRect& area) const;
  int TileCount() const { return int(m_tiles.size()); }
  std::int64_t Bytes() const { return std::int64_t(m_tiles.size()) * TileBytes(); }
  // The image (margin included) of the tile holding canvas pixel `pixel`;
  // null when not held.
  QImage TileAt(const QPoint& pixel) const;

 private:
  struct Tile {
    QImage image;
    std::uint64_t fingerprint = 0;
    std::uint64_t used = 0;  // the clock when a paint last used it
  };

  std::int64_t TileBytes() const;
  int Columns() const;
  int Rows() const;
  // The tiles meeting `area` (logical pixels) as a rectangle of columns and
  // rows, clamped to the canvas.
  QRect TileSpan(const QRectF& area) const;
  std::uint64_t FingerprintOf(int column, int row) const;
  void ComputeFingerprints();
  // Draws the tiles of `span` (columns and rows) that are not held.
  void Draw(const QRect& span);
  // Gives up the least recently used tile of any cache if it was last used
  // before `since`; false when there is none.
  static bool EvictOldest(std::uint64_t since);

  const DisplayList& m_list;
  double m_scale = 0;
  double m_ratio = 1;
  QImage::Format m_format = QImage::Format_RGB32;
  std::vector<std::uint64_t> m_fingerprints;  // row-major, Columns() × Rows()
  std::unordered_map<int, Tile> m_tiles;      // by row × Columns() + column
  std::uint64_t m_lastPaint = 0;              // the clock at this cache's last paint
};
