// The block "VAJALIKU PAINDEARMATUURI ARVUTUS": designs the flexural
// reinforcement and prints it with its verdicts.
#pragma once

class ReportPass;

void PrintRequiredSteelBlock(ReportPass& pass);
