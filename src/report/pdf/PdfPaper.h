// The paper a PDF report is printed on and where the report's pages sit on
// it: A4 portrait in whole points, each page as wide as the paper on a
// 300-dpi printer's whole dots, centred in height.
#pragma once

#include <algorithm>

#include "report/PageSize.h"

namespace pdf {

struct Paper {
  static constexpr double kWidth = 595, kHeight = 842;  // points
  static constexpr double kDotsPerInch = 300;
  static constexpr double kWidthDots = 2479, kHeightDots = 3508;  // A4, whole dots
  static constexpr double kPointsPerDot = 72 / kDotsPerInch;

  // Device dots per report unit.
  double unit = std::min(kWidthDots / kReportPageWidth, kHeightDots / kReportPageHeight);
  double scale = unit * kPointsPerDot;  // points per report unit
  double left = (kWidthDots - kReportPageWidth * unit) / 2 * kPointsPerDot;  // points
  // The page's top edge below the paper's, in points.
  double top = (kHeightDots - kReportPageHeight * unit) / 2 * kPointsPerDot;
  // A pen of width 0 is one dot: the 0.085 mm hairline of a laser printer,
  // in report units.
  double dot = 1 / unit;

  // The y in points of report y `y` on page `page`.
  double PageY(int page, double y) const {
    return kHeight - top - (y - static_cast<double>(page) * kReportPageHeight) * scale;
  }
};

}  // namespace pdf
