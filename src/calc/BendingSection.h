// The cross-section as a bending calculation sees it: from its compressed
// face, with the concrete as bands of constant width and every bar layer at
// its own depth. A sagging moment compresses the top face; a hogging one the
// bottom face, and the section is worked upside down.
#pragma once

#include <array>
#include <vector>

#include "calc/BarLayers.h"
#include "calc/CalcWorkspace.h"

// Concrete of one width between two depths below the compressed face, mm.
struct ConcreteBand {
  double top = 0, bottom = 0, width = 0;
};

struct BendingSection {
  // The compression zone as the rectangular-block formulas print it: a
  // flange b_f × h_f at the compressed face over a web b_w (no flange:
  // b_f = h_f = 0); b is the width at the face.
  double b = 0, b_w = 0, b_f = 0, h_f = 0;
  double A_s = 0, d = 0;    // the tension table of this side: area and centroid depth
  double A_s2 = 0, d2 = 0;  // the bars at the compressed face, as drawn

  bool mirrored = false;  // worked upside down: the top table is in tension
  double h = 0;           // depth of the section
  // The whole concrete from the compressed face: its flange, the web and
  // the far face's flange (an absent flange has no width).
  std::array<ConcreteBand, 3> bands{};
  double centroid = 0;           // of the gross concrete, below the compressed face
  std::vector<BarLayer> layers;  // both tables, depths below the compressed face
  // The flange-and-web formulas of the block hold down to this depth: the
  // top of a bottom flange at the far face (infinite without one).
  double flangeWebDepth = 0;

  // Whether a layer belongs to the table at the compressed face.
  bool AtFace(const BarLayer& layer) const { return layer.top != mirrored; }
};

// The section as entered, bottom in tension.
BendingSection SaggingSection(const CalcWorkspace& ws);
// The same section turned upside down for a hogging moment: the compression
// bars as the tension steel, the tension bars as the compression steel,
// depths from the bottom face, and the web's bottom, or the bottom flange,
// as the compression zone. A top flange lies at the far face, in tension
// unless the section is compressed that deep.
BendingSection MirroredSection(const CalcWorkspace& ws);

// Depth of the gross concrete's centroid below the face the bands start at.
double CentroidDepth(const std::array<ConcreteBand, 3>& bands);

// The mean width of the concrete between `from` and the far face.
double MeanWidthBelow(const BendingSection& s, double from);
