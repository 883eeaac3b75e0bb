#include "report/SectionSketch.h"

#include "report/ReportPass.h"

void DrawSectionSketch(ReportPass&, int, int, int) {}
