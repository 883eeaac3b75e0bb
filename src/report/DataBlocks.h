// The input data blocks: "BETOON" and "ARMATUUR" with the two layer tables.
#pragma once

class ReportPass;

void PrintConcreteBlock(ReportPass& pass);
void PrintSteelBlock(ReportPass& pass);
