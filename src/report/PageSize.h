// The report's page in report units: 900 across, a new page every 1229 down.
#pragma once

constexpr int kReportPageWidth = 900;
constexpr int kReportPageHeight = 1229;
// The page frame's top and bottom lines, from the page's top: the blocks'
// lines lie between them, the letterhead above and the footer below.
constexpr int kReportFrameTop = 120;
constexpr int kReportFrameBottom = 1100;
