// The cross-section as the serviceability checks see it: depths measured from
// the compressed face towards the tensioned one, the concrete as the two
// flanges and the web, and every bar layer of both tables at its own depth. A hogging moment
// tensions the top face; the section is then seen upside down, so the top
// bars are the tension steel, as the bending block takes them for M_Ed < 0.
#pragma once

#include <array>
#include <vector>

#include "calc/CalcWorkspace.h"

// A rectangle of concrete between two depths.
struct ConcreteStrip {
  double top = 0, bottom = 0;  // mm from the compressed face
  double width = 0;            // mm
};

struct SectionBar {
  double depth = 0;          // mm from the compressed face to the bar centres
  double area = 0;           // mm²
  bool tensionFace = false;  // a layer of the table on the tensioned face
};

struct ServiceSection {
  bool hogging = false;  // the top face is in tension
  double h = 0;
  // The top flange, the web and the bottom flange, wherever the view puts
  // them; a flange that is absent has no width.
  ConcreteStrip flange, web, bottomFlange;
  std::array<ConcreteStrip, 3> Strips() const { return {flange, web, bottomFlange}; }
  // The flange at the tensioned face when there is one, else the other.
  const ConcreteStrip& TensionFlange() const;
  std::vector<SectionBar> bars;
  double A_c = 0;           // mm², the concrete
  double y_c = 0;           // depth of its centroid, mm: the axial force acts there
  double A_s = 0, d = 0;    // the bars of the tensioned face and the depth of their centroid
  double A_s2 = 0, d2 = 0;  // the bars of the compressed face (d2 is 0 without them)
  double c = 0;             // cover of the tension bars, from the tensioned face, mm (7.3.4(3))
  double phi_eq = 0;        // (7.12): equivalent diameter of the tension bars, mm
  double s_bars = 0;        // spacing of the bars of the first tension layer, mm
};

// The section with the bottom face (hogging: the top face) in tension.
ServiceSection SectionInTension(const CalcWorkspace& ws, bool hogging);

// The concrete area within `height` of the tensioned face, mm².
double AreaNearTensionFace(const ServiceSection& s, double height);
