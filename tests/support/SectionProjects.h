// Projects the bending tests start from: the default project with another
// section, or without its compression bars.
#pragma once

#include "model/VelmorDoc.h"

inline CVELMORDoc TSection(double b_f, double h_f, double b_w, double h_w) {
  CVELMORDoc doc;
  doc.m_bf = b_f;
  doc.m_hf = h_f;
  doc.m_bw = b_w;
  doc.m_hw = h_w;
  return doc;
}

inline CVELMORDoc WithoutCompressionBars(CVELMORDoc doc) {
  doc.m_compression[1].barCount = 0;
  return doc;
}
