#include "report/ShearPlot.h"

void DrawShearPlot(ReportCanvas&, int, int, int, int, const std::array<double, 11>&,
                   const std::array<double, 11>&, const ShearPlotEnvelope*) {}
