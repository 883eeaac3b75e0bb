// Shear resistance of the concrete without shear reinforcement.
#pragma once

class ReportPass;

void PrintShearConcreteBlock(ReportPass& pass);
