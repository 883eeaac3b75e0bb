// Transformed sections of the serviceability checks, in concrete units. A
// bar counts α·A where the concrete round it has cracked, and (α − 1)·A where
// the concrete is there, since the bar takes the place of concrete.
#pragma once

#include "calc/ServiceSection.h"

// The whole concrete with every bar at (α − 1)·A.
struct UncrackedSection {
  double A = 0;  // mm²
  double y = 0;  // depth of the centroid from the compressed face, mm
  double I = 0;  // about the centroid, mm⁴
};
UncrackedSection Uncracked(const ServiceSection& s, double alpha);

// No concrete in tension: the compressed concrete, the bars within it at
// (α − 1)·A and every other bar at α·A, each at its own depth.
struct CrackedSection {
  double x = 0;  // depth of the neutral axis, mm
  double I = 0;  // about the neutral axis, mm⁴
};
// Under bending alone the neutral axis is the transformed centroid.
CrackedSection CrackedInBending(const ServiceSection& s, double alpha);

// The section under a moment and an axial force together (7.3.4(2)).
struct SectionUnderLoad {
  enum class State {
    Bending,              // cracked, compressed above x
    WhollyInTension,      // the bars carry it all: x lies outside the section
    WhollyInCompression,  // no tension anywhere: no crack
  };
  State state = State::Bending;
  // The neutral axis and its second moment under this load; wholly in
  // compression, those of bending alone.
  CrackedSection section;
  double p = 0, q = 0;  // stress of a bar at depth y: p + q·y, MPa, tension positive
  double SteelStress(double depth) const { return p + q * depth; }
};
// M in kNm, positive where it tensions the section's tension face; N in kN,
// compression positive, acting at the concrete centroid.
SectionUnderLoad UnderLoad(const ServiceSection& s, double alpha, double M, double N);
