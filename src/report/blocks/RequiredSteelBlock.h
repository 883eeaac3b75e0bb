// The block "VAJALIKU PAINDEARMATUURI ARVUTUS": prints the design of the
// flexural reinforcement with its verdicts.
#pragma once

#include "calc/RequiredSteel.h"

class ReportWriter;

void PrintRequiredSteelBlock(ReportWriter& w, const RequiredSteelResult& r);
