// The report's page in report units: 900 across, a new page every 1229 down.
#pragma once

constexpr int kReportPageWidth = 900;
constexpr int kReportPageHeight = 1229;
