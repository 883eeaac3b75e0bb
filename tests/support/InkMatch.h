// Comparing two renderings of a page by their ink.
#pragma once

#include <QImage>

// The share of `a`'s ink (pixels darker than mid-grey) that has ink of `b`
// within one pixel.
inline double InkWithinOnePixel(const QImage& a, const QImage& b) {
  const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
  const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
  const auto ink = [](const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           image.constScanLine(y)[x] < 128;
  };
  long long total = 0, near = 0;
  for (int y = 0; y < ga.height(); ++y) {
    for (int x = 0; x < ga.width(); ++x) {
      if (!ink(ga, x, y)) continue;
      ++total;
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy)
        for (int dx = -1; dx <= 1 && !found; ++dx) found = ink(gb, x + dx, y + dy);
      near += found;
    }
  }
  return total == 0 ? 1 : static_cast<double>(near) / static_cast<double>(total);
}
