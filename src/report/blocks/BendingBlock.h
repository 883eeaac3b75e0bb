// The block "PAINDEELEMENDI PIIRKANDEVÕIME ARVUTUS": prints the bending
// resistance and its verdict from the bending results.
#pragma once

class ReportPass;

void PrintBendingBlock(ReportPass& pass);
