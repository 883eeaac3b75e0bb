// "KONTROLLIDE KOKKUVÕTE": every check the printed blocks recorded, one
// ruled row each in the order they were printed, and the governing check.
#pragma once

class ReportPass;

void PrintSummaryBlock(ReportPass& pass);
