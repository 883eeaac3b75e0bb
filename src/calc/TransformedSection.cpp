#include "calc/TransformedSection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double Square(double v) { return v * v; }
double Cube(double v) { return v * v * v; }

// The stresses of a plane with unit slope that is zero at depth x: the
// concrete above x carries x − y, each bar a·(x − y). N is their sum, M their
// moment about the concrete centroid (positive compressing the top), I their
// second moment about x.
struct Resultant {
  double N = 0, M = 0, I = 0;
};

Resultant CompressedAbove(const ServiceSection& s, double alpha, double x) {
  Resultant r;
  const double yc = s.y_c;
  for (const ConcreteStrip& strip : s.Strips()) {
    const double t = strip.top, u = std::min(strip.bottom, x), w = strip.width;
    if (!(u > t) || w <= 0) continue;
    r.N += w * (Square(x - t) - Square(x - u)) / 2;
    // ∫ (x − y)(y_c − y) dy over [t, u]
    r.M += w * (x * yc * (u - t) - (x + yc) * (u * u - t * t) / 2 + (u * u * u - t * t * t) / 3);
    r.I += w * (Cube(x - t) - Cube(x - u)) / 3;
  }
  for (const SectionBar& bar : s.bars) {
    const double a = (bar.depth < x ? alpha - 1 : alpha) * bar.area;
    const double lever = x - bar.depth;
    r.N += a * lever;
    r.M += a * lever * (yc - bar.depth);
    r.I += a * lever * lever;
  }
  return r;
}

// The root of f between lo and hi, where f(lo) < 0 < f(hi); not a number
// when the ends do not bracket one. The loop is bounded whatever the numbers.
template <typename F>
double Bisect(F f, double lo, double hi) {
  if (!(f(lo) < 0 && f(hi) > 0)) return kNaN;
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    if (!(mid > lo && mid < hi)) break;
    (f(mid) < 0 ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// The bars alone carry N (N) and M (Nmm): the stress plane p + q·y from
// ΣA·σ = −N and ΣA·σ·(y − y_c) = M.
SectionUnderLoad BarsAlone(const ServiceSection& s, double alpha, double M, double N) {
  double a11 = 0, a12 = 0, a21 = 0, a22 = 0;
  for (const SectionBar& bar : s.bars) {
    a11 += bar.area;
    a12 += bar.area * bar.depth;
    a21 += bar.area * (bar.depth - s.y_c);
    a22 += bar.area * bar.depth * (bar.depth - s.y_c);
  }
  const double det = a11 * a22 - a12 * a21;
  SectionUnderLoad r;
  r.state = SectionUnderLoad::State::WhollyInTension;
  r.p = det != 0 ? (-N * a22 - M * a12) / det : kNaN;
  r.q = det != 0 ? (a11 * M + a21 * N) / det : kNaN;
  r.section.x = -r.p / r.q;
  for (const SectionBar& bar : s.bars)
    r.section.I += alpha * bar.area * Square(bar.depth - r.section.x);
  return r;
}

// No concrete in tension: the uncracked section carries the load elastically.
SectionUnderLoad WhollyCompressed(const ServiceSection& s, double alpha, double M, double N) {
  const UncrackedSection u = Uncracked(s, alpha);
  const double M_u = M + N * (u.y - s.y_c);  // about the transformed centroid
  SectionUnderLoad r;
  r.state = SectionUnderLoad::State::WhollyInCompression;
  r.section = CrackedInBending(s, alpha);
  // Concrete N/A + M_u·(y_u − y)/I, compression positive; a bar −α times it.
  r.p = -alpha * (N / u.A + M_u * u.y / u.I);
  r.q = alpha * M_u / u.I;
  return r;
}

}  // namespace

UncrackedSection Uncracked(const ServiceSection& s, double alpha) {
  UncrackedSection u;
  double moment = 0;
  for (const ConcreteStrip& strip : s.Strips()) {
    const double area = strip.width * (strip.bottom - strip.top);
    u.A += area;
    moment += area * (strip.top + strip.bottom) / 2;
  }
  for (const SectionBar& bar : s.bars) {
    u.A += (alpha - 1) * bar.area;
    moment += (alpha - 1) * bar.area * bar.depth;
  }
  u.y = moment / u.A;
  for (const ConcreteStrip& strip : s.Strips()) {
    const double height = strip.bottom - strip.top;
    u.I += strip.width * Cube(height) / 12 +
           strip.width * height * Square((strip.top + strip.bottom) / 2 - u.y);
  }
  for (const SectionBar& bar : s.bars) u.I += (alpha - 1) * bar.area * Square(bar.depth - u.y);
  return u;
}

CrackedSection CrackedInBending(const ServiceSection& s, double alpha) {
  CrackedSection c;
  // The first moment of the stresses, zero at the transformed centroid, grows with x.
  c.x = Bisect([&](double x) { return CompressedAbove(s, alpha, x).N; }, 0, s.h);
  c.I = CompressedAbove(s, alpha, c.x).I;
  return c;
}

SectionUnderLoad UnderLoad(const ServiceSection& s, double alpha, double M_kNm, double N_kN) {
  const double M = M_kNm * 1e6, N = N_kN * 1e3;  // Nmm, N
  SectionUnderLoad r;
  if (N == 0) {
    r.section = CrackedInBending(s, alpha);
  } else {
    // As x goes down the section, the resultant of the stresses turns from
    // the bars' tension to the concrete's compression; the neutral axis is
    // where it points along (N, M): zero cross product.
    const auto cross = [&](double x) {
      const Resultant z = CompressedAbove(s, alpha, x);
      return z.N * M - z.M * N;
    };
    if (cross(0) >= 0) return BarsAlone(s, alpha, M, N);
    if (cross(s.h) <= 0) return WhollyCompressed(s, alpha, M, N);
    r.section.x = Bisect(cross, 0, s.h);
    r.section.I = CompressedAbove(s, alpha, r.section.x).I;
  }
  // The stresses of the unit plane scaled to the load.
  const Resultant z = CompressedAbove(s, alpha, r.section.x);
  const double scale = (M * z.M + N * z.N) / (z.M * z.M + z.N * z.N);
  r.q = alpha * scale;
  r.p = -alpha * scale * r.section.x;
  return r;
}
