// The projects the benchmarks measure: the default project with every block
// selected, and a long one.
#pragma once

#include "model/VelmorDoc.h"

inline CVELMORDoc AllBlocks() {
  CVELMORDoc doc;
  doc.m_showAll = doc.m_showConcrete = doc.m_showSteel = doc.m_showBending = 1;
  doc.m_showCracks = doc.m_showShearConcrete = doc.m_showStirrups = 1;
  doc.m_showRequiredSteel = doc.m_showDeflection = 1;
  return doc;
}

// Ten layers in each table and a shear diagram that needs six stirrup regions.
inline CVELMORDoc LongProject() {
  CVELMORDoc doc = AllBlocks();
  for (int i = 1; i < kLayerRows; ++i) {
    doc.m_tension[i] = {20, 4, 25};
    doc.m_compression[i] = {16, 3, 25};
  }
  doc.m_hw = 600;
  // Each region ends where the shear falls below three quarters of its own.
  double shear = 900;
  for (double& v : doc.m_shearV) {
    v = shear;
    shear *= 0.7;
  }
  return doc;
}
