// The section at the ultimate limit state by strain compatibility (6.1(2)):
// plane sections, the rectangular stress block of 3.1.7(3) and every bar
// layer at the strain of its own depth, its stress E_s·ε bounded by ±f_yd
// (3.2.7(2) b, the horizontal top branch). The strain plane turns about the
// pivots of 6.1(5) and Figure 6.1: ε_cu at the compressed face while the
// neutral axis lies in the section, and ε_c2 at (1 − ε_c2/ε_cu)·h once the
// whole section is compressed.
#pragma once

#include <optional>
#include <vector>

#include "calc/BendingSection.h"
#include "calc/CalcWorkspace.h"

struct SectionMaterials {
  double f_cd = 0;             // α_cc·f_ck/γ_c, MPa
  double eta = 0, lambda = 0;  // the block: η·f_cd over λ·x
  double eps_cu = 0;           // ε_cu3 at the compressed face
  double eps_c2 = 0;           // the strain of a section in uniform compression
  double E_s = 0, f_yd = 0;    // MPa
};

SectionMaterials MaterialsOf(const CalcWorkspace& ws);

// One bar layer in a strain state: compression positive.
struct LayerStrain {
  double strain = 0;
  double stress = 0;  // MPa
  double force = 0;   // kN
};

struct StrainState {
  double x = 0;                     // neutral-axis depth, mm; infinite: a uniform strain
  double blockDepth = 0;            // λ·x, at most h
  double F_c = 0;                   // the concrete's force, kN
  double z_c = 0;                   // depth of its resultant below the compressed face
  std::vector<LayerStrain> layers;  // in the order of the section's layers
  double N = 0;                     // kN, compression positive
  double M = 0;             // kNm about the gross centroid, positive when it compresses the face
  double M_c = 0, M_s = 0;  // kNm, the concrete's and the bars' shares of M
};

// The strain at `depth` below the compressed face with the neutral axis at x
// (x = 0: the limit of pure tension; x infinite: uniform ε_c2).
double StrainAt(const SectionMaterials& m, double h, double x, double depth);

StrainState StateAtDepth(const BendingSection& s, const SectionMaterials& m, double x);

// The neutral-axis depth of the states from pure tension (t = 0) through the
// section (t = 1/2: x = h) to uniform compression (t = 1).
double NeutralAxisAt(double t, double h);
StrainState StateAt(const BendingSection& s, const SectionMaterials& m, double t);

// The t whose state has the axial force N_Ed (kN), or none when N_Ed lies
// beyond what the section carries in tension (t = 0) or compression (t = 1).
std::optional<double> ParameterForAxialForce(const BendingSection& s, const SectionMaterials& m,
                                             double N_Ed);
// That state.
std::optional<StrainState> SolveForAxialForce(const BendingSection& s, const SectionMaterials& m,
                                              double N_Ed);
