#include "calc/MinimumCrackSteel.h"

#include <algorithm>

double SelfEquilibratingFactor(double size) {
  if (size <= 300) return 1.0;
  if (size >= 800) return 0.65;
  return 1.0 - 0.35 * (size - 300) / 500;
}

MinimumCrackSteel ComputeMinimumCrackSteel(const ServiceSection& s, double f_ct_eff, double f_yk,
                                           double N, bool whollyInTension) {
  MinimumCrackSteel m;
  m.pureTension = whollyInTension;
  m.f_ct_eff = f_ct_eff;
  m.sigma_s = f_yk;
  m.sigma_c = N * 1000 / s.A_c;
  m.h_star = std::min(s.h, 1000.0);
  m.k_web = SelfEquilibratingFactor(s.h);
  const ConcreteStrip& flange = s.TensionFlange();
  m.k_flange = SelfEquilibratingFactor(flange.width);

  if (m.pureTension) {
    m.y_t = s.h;
    m.A_ct_web = s.A_c;
    m.k_c_web = 1.0;
    m.A_s = s.A_s + s.A_s2;
  } else {
    // Just before the first crack the concrete is in tension from the
    // tensioned face up to its centroid.
    m.y_t = s.h - s.y_c;
    const auto belowCentroid = [&](const ConcreteStrip& strip) {
      return strip.width * std::max(0.0, strip.bottom - std::max(strip.top, s.y_c));
    };
    m.A_ct_web = belowCentroid(s.web);
    // Of an I-section the flange at the compressed face is in tension only
    // when the centroid lies within it: that part counts with the web.
    const ConcreteStrip& otherFlange = &flange == &s.flange ? s.bottomFlange : s.flange;
    if (otherFlange.width > 0) m.A_ct_web += belowCentroid(otherFlange);
    // (7.2) k1: compression 1.5, tension 2h*/(3h).
    m.k1 = m.sigma_c >= 0 ? 1.5 : 2 * m.h_star / (3 * s.h);
    m.k_c_web = std::clamp(0.4 * (1 - m.sigma_c / (m.k1 * (s.h / m.h_star) * f_ct_eff)), 0.0, 1.0);

    // (7.3): a flange in the tension zone, its stress rising linearly from
    // the centroid to f_ct,eff at the tensioned face.
    const double top = std::max(flange.top, s.y_c), bottom = flange.bottom;
    if (flange.width > 0 && bottom > top) {
      m.A_ct_flange = flange.width * (bottom - top);
      const double slope = f_ct_eff / (s.h - s.y_c);
      m.F_cr = flange.width * slope *
               ((bottom - s.y_c) * (bottom - s.y_c) - (top - s.y_c) * (top - s.y_c)) / 2;
      m.k_c_flange = std::max(0.9 * m.F_cr / (m.A_ct_flange * f_ct_eff), 0.5);
    }
    m.A_s = s.A_s;
  }
  m.A_s_min = (m.k_c_web * m.k_web * m.A_ct_web + m.k_c_flange * m.k_flange * m.A_ct_flange) *
              f_ct_eff / m.sigma_s;
  m.check = MakeCheck("cracks", "A_s,min", "7.3.2(2)", m.A_s_min, m.A_s, "mm²");
  return m;
}
