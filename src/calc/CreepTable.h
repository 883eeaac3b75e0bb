// Creep coefficient of the concrete from its strength, the notional size of
// the section and its age when the formwork is removed.
#pragma once

// phi_h = a·h_0² + b·h_0 + c, fitted per strength class.
struct CreepFit {
  double a = 0, b = 0, c = 0;
};

// The fit for f_ck of 25, 30, 35, 40 or 45 MPa (matched exactly); any other
// strength has no fit and gets all zeros.
CreepFit CreepFitFor(double f_ck);

// Creep term of the notional size h_0 (mm).
double CreepOfSize(double f_ck, double h_0);

// Creep term of the age t (days) when the formwork is removed.
double CreepOfAge(double t);

// Creep coefficient phi from both terms; 0 for concrete older than 99 days.
double CreepCoefficient(double phi_h, double phi_t, double t);
