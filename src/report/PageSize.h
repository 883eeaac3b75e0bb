// Where things stand on a report page, in report units: 900 across (A4's
// width), 1229 down; the pages run on one under another, page n starting at
// n·1229. Every output maps these units to its own.
#pragma once

constexpr int kReportPageWidth = 900;
constexpr int kReportPageHeight = 1229;

// The frame round the blocks' lines, from the page's top-left corner: the
// letterhead stands above it, the footer below.
constexpr int kReportFrameLeft = 25;
constexpr int kReportFrameTop = 120;
constexpr int kReportFrameRight = 850;
constexpr int kReportFrameBottom = 1100;

// The blocks' lines: measured from kReportBodyTop, and a line that would reach
// below kReportBodyBottom (from the same origin) starts the next page.
constexpr int kReportBodyTop = 150;
constexpr int kReportBodyBottom = 925;

// The footer's two lines: the signatures and page number, then the date.
constexpr int kReportFooterY = 1125;
constexpr int kReportDateY = 1165;
