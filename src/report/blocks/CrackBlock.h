// The crack block "PAINDEELEMENDI PRAGUDE ARVUTUS": prints the crack-width
// values and their two checks from the block's results.
#pragma once

class ReportPass;

void PrintCrackBlock(ReportPass& pass);
