// The printed block of the shear resistance of the concrete.
#pragma once

class ReportPass;

// "PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS": computes the block's values and
// prints them.
void PrintShearConcreteBlock(ReportPass& pass);
