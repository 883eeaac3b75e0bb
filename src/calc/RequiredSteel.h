// Required flexural reinforcement.
#pragma once

class ReportPass;

void PrintRequiredSteelBlock(ReportPass& pass);
