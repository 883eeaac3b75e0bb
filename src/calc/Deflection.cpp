#include "calc/Deflection.h"

#include <cmath>

#include "report/BlockLine.h"
#include "calc/CreepTable.h"
#include "report/ReportPass.h"

namespace {

double Square(double v) { return v * v; }

// Deflection of a simply supported span L (m) under p (kN/m), in mm.
double MidSpanDeflection(double p, double L, double E, double I) {
  return 5e12 * p * std::pow(L, 4) / (384 * E * I);
}

// Compression zone of the fully cracked section and its second moment.
void ComputeFullyCrackedSection(const CalcWorkspace& ws, DeflectionValues& v) {
  const double ae = v.alpha_e;
  const double As = ws.A_s, As2 = ws.A_s2, d = ws.d, d2 = ws.d2;
  const double b_f = ws.b_f, h_f = ws.h_f, b_w = ws.b_w;
  const bool flange = h_f * b_f > 0;

  const double b_c = b_f * h_f == 0 ? b_w : b_f;
  double p = 2 * ae * (As2 + As) / b_c;
  double q = -2 * ae * (As2 * d2 + As * d) / b_c;
  double x = -p / 2 + std::sqrt(p * p / 4 - q);
  if (x > h_f && flange) {
    p = 2 * h_f * (b_f - b_w) / b_w + 2 * ae * (As2 + As) / b_w;
    q = -h_f * h_f * (b_f - b_w) / b_w - 2 * ae * (As2 * d2 + As * d) / b_w;
    x = -p / 2 + std::sqrt(p * p / 4 - q);
  }
  v.x_pragu = x;

  const double steel = ae * As * Square(x - d) + ae * As2 * Square(x - d2);
  if (flange && x <= h_f) {
    v.I_pragu = b_f * x * x * x / 12 + b_f * x * Square(x / 2) + steel;
  } else if (flange) {
    const double web = x - h_f;
    v.I_pragu = b_f * h_f * h_f * h_f / 12 + b_f * h_f * Square(x - h_f / 2) +
                b_w * web * web * web / 12 + b_w * web * Square(web / 2) + steel;
  } else {
    v.I_pragu = b_w * x * x * x / 12 + b_w * x * Square(x / 2) + steel;
  }
}

// The stiffness and deflection of the beam under moment M from load p.
DeflectionCase LoadCase(const DeflectionValues& v, double M, double p, double L) {
  DeflectionCase c;
  c.M = M;
  c.p = p;
  c.uncracked = M < v.M_cr;
  c.cracked = M > v.M_cr;
  c.zeta = 1 - v.beta_1 * v.beta_2 * Square(v.M_cr / M);
  c.I_eff = c.uncracked ? v.I_red : c.zeta * v.I_pragu + (1 - c.zeta) * v.I_red;
  c.w = MidSpanDeflection(p, L, v.E_c_eff, c.I_eff);
  return c;
}

}  // namespace

DeflectionValues ComputeDeflection(const CalcWorkspace& ws) {
  DeflectionValues v;
  const double b_f = ws.b_f, h_f = ws.h_f, h_w = ws.h_w, b_w = ws.b_w, h = ws.h;

  v.A_c = b_f * h_f + h_w * b_w;
  v.P_c = 2 * b_f + 2 * h_f + 2 * h_w;
  if (b_f == 0 || h_f == 0) v.P_c = 2 * h_w + 2 * b_w;
  if (h_w == 0 || b_w == 0) v.P_c = 2 * b_f + 2 * h_f;
  v.S_c = b_f * h_f * (h_f / 2 + h_w) + h_w * b_w * h_w / 2;
  v.y_c = v.S_c / v.A_c;
  v.I_c = b_f * h_f * h_f * h_f / 12 + h_w * b_w * h_w * h_w / 12 +
          b_f * h_f * Square(h_f / 2 + h_w - v.y_c) + h_w * b_w * Square(h_w / 2 - v.y_c);

  const double t = ws.t_strike;
  v.h_0 = 2 * v.A_c / v.P_c;
  v.phi_h = CreepOfSize(ws.f_ck, v.h_0);
  v.phi_t = CreepOfAge(t);
  v.phi_creep = CreepCoefficient(v.phi_h, v.phi_t, t);
  v.E_c_eff = ws.E_cm / (1 + v.phi_creep);

  // Uncracked section with the steel transformed into concrete.
  v.alpha_e = ws.E_s / ws.E_cm;
  v.A_red = v.alpha_e * (ws.A_s + ws.A_s2) + v.A_c;
  v.y_0_red =
      (v.alpha_e * ws.A_s2 * (h - ws.d2) + v.S_c + v.alpha_e * ws.A_s * (h - ws.d)) / v.A_red;
  v.x_surve = h - v.y_0_red;
  const double I_c0 = b_f * h_f * h_f * h_f / 12 + h_w * b_w * h_w * h_w / 12 +
                      b_f * h_f * Square(h_f / 2 + h_w - v.y_0_red) +
                      h_w * b_w * Square(h_w / 2 - v.y_0_red);
  v.I_red = v.alpha_e * ws.A_s * Square(ws.d - v.x_surve) + I_c0 +
            v.alpha_e * ws.A_s2 * Square(v.x_surve - ws.d2);
  v.W_red = v.I_red / v.y_0_red;
  v.M_cr = ws.f_ctm * v.W_red / 1e6;

  const double L = ws.L_span;
  v.p_k_oma = v.A_c * ws.unitWeight / 1e6;
  v.M_k_oma = v.p_k_oma * L * L / 8;
  v.M_k_kasu = ws.q_k * L * L / 8;

  ComputeFullyCrackedSection(ws, v);
  v.selfWeight = LoadCase(v, v.M_k_oma, v.p_k_oma, L);
  v.total = LoadCase(v, v.M_k_oma + v.M_k_kasu, v.p_k_oma + ws.q_k, L);
  return v;
}

namespace {

// "= 1 - β_1 x β_2 x (M_cr/M)² = ζ" with the numbers, after the symbols.
void AppendZetaNumbers(BlockLine& line, const DeflectionValues& v, double moment, double zeta) {
  line.T(" = 1 - ")
      .Val(v.beta_1, "%3.1f")
      .T(" x ")
      .Val(v.beta_2, "%3.1f")
      .T("x (")
      .Val(v.M_cr, "%3.1f")
      .T("/ ")
      .Val(moment, "%3.1f )²")
      .T(" = ")
      .Val(zeta, "%3.3f");
}

void PrintFactors(ReportPass& pass, const DeflectionValues& v) {
  BlockLine(pass, pass.leftMargin)
      .T("Tegurid")
      .Sym(" b ")
      .Sub(" 1")
      .Val(v.beta_1, " = %3.1f")
      .Sym("     b")
      .Sub("2")
      .Val(v.beta_2, " = %3.1f");
}

// Rows 30 to 32 (40 to 42): the fully cracked section and the blended stiffness.
void PrintCrackedStiffness(ReportPass& pass, const DeflectionValues& v, const DeflectionCase& c) {
  const int L = pass.leftMargin;
  pass.NextLine();
  BlockLine(pass, L).T("Survetsooni sügavus x").Sub(" surve").T(" = ").Val(v.x_pragu, " %3.1f mm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Täispragunenud ristlõike I")
      .Sub(" pragu")
      .T(" = ")
      .Val(v.I_pragu, " %3.1f")
      .T(" mm")
      .Sup(" 4 ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Peale prao teket I")
      .Sub(" cr")
      .T(" = ")
      .Sym("z")
      .T("xI")
      .Sub(" pragu")
      .T("+(1-")
      .Sym("z")
      .T(")xI")
      .Sub(" red ")
      .T(" = ")
      .Val(c.zeta, " %3.3f")
      .T("x")
      .Val(v.I_pragu, " %3.1f")
      .T("+(1-")
      .Val(c.zeta, " %3.3f")
      .T(")x")
      .Val(v.I_red, " %3.1f")
      .T(" = ")
      .Val(c.I_eff, " %3.1f")
      .T(" mm")
      .Sup(" 4 ");
}

// The indented numbers line of a deflection (rows 27, 33, 37, 43).
void PrintDeflectionNumbers(ReportPass& pass, const DeflectionValues& v, const DeflectionCase& c,
                            const char* opening) {
  pass.NextLine();
  BlockLine(pass, pass.leftMargin + 100, "bold")
      .T(opening)
      .Sup(" 12")
      .T("x")
      .Val(c.p, "%3.1f ")
      .T("x")
      .Val(pass.ws.L_span, "%3.1f ")
      .Sup(" 4")
      .T(" / (384x")
      .Val(v.E_c_eff, "%3.1f ")
      .T("x ")
      .Val(c.I_eff, "%3.1f ")
      .T(") = ")
      .Val(c.w, "%3.1f mm ");
}

void PrintSelfWeight(ReportPass& pass, const DeflectionValues& v) {
  const DeflectionCase& c = v.selfWeight;
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T("OMAKAALUKOORMUSEST LÄBIPAINE");
  if (!c.uncracked && !c.cracked) return;

  if (c.uncracked) {
    pass.NextLine();
    BlockLine(pass, L)
        .T("Kuna M")
        .Sub(" cr")
        .T(" > M")
        .Sub(" k,oma")
        .T(" siis I")
        .Sub(" cr")
        .T("  = ")
        .T("I")
        .Sub(" red")
        .T(" = ")
        .Val(c.I_eff, "%3.1f ")
        .T(" mm")
        .Sup(" 4 ");
  } else {
    pass.NextLine();
    PrintFactors(pass, v);
    pass.NextLine();
    AppendZetaNumbers(BlockLine(pass, L)
                          .T("Jaotustegur")
                          .Sym(" z")
                          .T(" = 1 - ")
                          .Sym("b")
                          .Sub(" 1")
                          .T(" x ")
                          .Sym("b")
                          .Sub(" 2")
                          .T(" x (M")
                          .Sub(" cr ")
                          .T(" / M")
                          .Sub(" k,oma ")
                          .T(")²"),
                      v, v.M_k_oma, c.zeta);
    PrintCrackedStiffness(pass, v, c);
  }
  pass.NextLine();
  BlockLine(pass, L, "bold")
      .T("Omakaalust w")
      .T(" = 5xp")
      .Sub(" k,oma")
      .T(" xL")
      .Sup(" 4 ")
      .T(" / (384xE")
      .Sub(" c,eff ")
      .T("xI")
      .Sub(" cr ")
      .T(") =");
  PrintDeflectionNumbers(pass, v, c, "= 5x10");
  pass.RecordResult("I_eff_oma", c.I_eff);
  pass.RecordResult("w_oma", c.w);
}

void PrintTotalLoad(ReportPass& pass, const DeflectionValues& v) {
  const DeflectionCase& c = v.total;
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T("OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE");
  if (!c.uncracked && !c.cracked) return;

  if (c.uncracked) {
    pass.NextLine();
    BlockLine(pass, L)
        .T("Kuna M")
        .Sub(" cr")
        .T(" > M")
        .Sub(" k,oma")
        .T("+ M")
        .Sub(" k,kasus")
        .T("siis I")
        .Sub(" cr")
        .T("  = ")
        .T("I")
        .Sub(" red")
        .T(" = ")
        .Val(c.I_eff, "%3.1f ")
        .T(" mm")
        .Sup(" 4 ");
    pass.NextLine();
    BlockLine(pass, L, "bold")
        .T("Omakaalust+kasuskoormusest w")
        .T(" = 5x(p")
        .Sub(" k,oma")
        .T(" +p")
        .Sub(" k,kasus ")
        .T(")")
        .T(" xL")
        .Sup(" 4 ")
        .T(" / (384xE")
        .Sub(" c,eff ")
        .T("xI")
        .Sub(" cr ")
        .T(") =");
  } else {
    pass.NextLine();
    PrintFactors(pass, v);
    pass.NextLine();
    AppendZetaNumbers(BlockLine(pass, L)
                          .T("Jaotustegur")
                          .Sym(" z")
                          .T(" = 1 - ")
                          .Sym("b")
                          .Sub(" 1")
                          .T(" x ")
                          .Sym("b")
                          .Sub(" 2")
                          .T(" x (M")
                          .Sub(" cr ")
                          .T(" / (M")
                          .Sub(" k,oma ")
                          .T(" + M")
                          .Sub(" kasus")
                          .T(")")
                          .T(")²"),
                      v, c.M, c.zeta);
    PrintCrackedStiffness(pass, v, c);
    pass.NextLine();
    BlockLine(pass, L, "bold")
        .T("Omakaalust+kasuskoormusest w")
        .T(" = 5x(p")
        .Sub(" k,oma")
        .T(" + p")
        .Sub(" kasus ")
        .T(")")
        .T(" xL")
        .Sup(" 4 ")
        .T(" / (384xE")
        .Sub(" c,eff ")
        .T("xI")
        .Sub(" cr ")
        .T(") = ");
  }
  PrintDeflectionNumbers(pass, v, c, " = 5x10");
  pass.RecordResult("I_eff_oma_kasu", c.I_eff);
  pass.RecordResult("w_oma_kasu", c.w);
}

}  // namespace

void PrintDeflectionBlock(ReportPass& pass) {
  const DeflectionValues v = ComputeDeflection(pass.ws);
  const CalcWorkspace& ws = pass.ws;
  const int L = pass.leftMargin;

  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L + 10, "bold").T("TALA LÄBIPAINDE ARVUTUS");
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T("ALGANDMED:");
  pass.NextLine();
  BlockLine(pass, L).T("Tala pikkus L ").Sub(" arv").T(" = ").Val(ws.L_span, "%3.1lf m");
  pass.NextLine();
  BlockLine(pass, L).T("Tala kasuskoormus q").T(" = ").Val(ws.q_k, "%3.1f kN/m");
  pass.NextLine();
  BlockLine(pass, L).T("Tala ristlõike pindala A").Sub(" c").T(" = ").Val(v.A_c, "%5.1f mm²");
  pass.NextLine();
  BlockLine(pass, L).T("Tala ristlõike ümbermõõt P").Sub(" c").T(" = ").Val(v.P_c, "%5.1f mm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Ristlõike raskuskeskme kaugus alt y")
      .Sub(" c")
      .T(" = ")
      .Val(v.y_c, "%3.1f mm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Ristlõike elastne inertsmoment I")
      .Sub(" ycel")
      .T(" = ")
      .Val(v.I_c, "%5.1f ")
      .T("mm")
      .Sup("4");
  pass.NextLine();
  BlockLine(pass, L).T("Betooni survetugevus f").Sub(" ck").T(" = ").Val(ws.f_ck, "%3.1f MPa ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooni mahukaal")
      .Sym(" g")
      .T(" = ")
      .Val(ws.unitWeight, "%3.1f")
      .T("kN/m")
      .Sup("3");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooni vanus raketise eemaldamisel")
      .T(" = ")
      .Val(ws.t_strike, "%3.1f päeva ");
  pass.NextLine();
  BlockLine(pass, L).T("Roometegur ").Sym("f").T(" = ").Val(v.phi_creep, "%3.3f ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooni E")
      .Sub(" c,eff ")
      .T(" = E")
      .Sub(" cm")
      .T("/ (1 + ")
      .Sym("f")
      .T(") = ")
      .Val(ws.E_cm, "%3.1f")
      .T(" / (1+ ")
      .Val(v.phi_creep, "%3.3f)")
      .T(" = ")
      .Val(v.E_c_eff, "%3.1f MPa");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Armatuuri ja betooni elastsusmoodulite suhe")
      .Sym(" a ")
      .T(" = E")
      .Sub(" a")
      .T("/ E")
      .Sub(" cm")
      .T(" = ")
      .Val(ws.E_s, "%3.1f")
      .T(" / ")
      .Val(ws.E_cm, "%3.1f")
      .T(" = ")
      .Val(v.alpha_e, "%3.1f");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooniks redutseeritud pindala A")
      .Sub(" red ")
      .T(" = A")
      .Sub(" c")
      .T(" + ")
      .Sym("a")
      .T(" x (A")
      .Sub(" tomme")
      .T(" + A")
      .Sub(" surve ")
      .T(") = ")
      .Val(v.A_c, "%3.1f")
      .T(" + ")
      .Val(v.alpha_e, "%3.1f")
      .T("x")
      .T("(")
      .Val(ws.A_s, "%3.1f")
      .T(" + ")
      .Val(ws.A_s2, "%3.1f")
      .T(" ) = ")
      .Val(v.A_red, "%3.1f mm²");
  pass.NextLine();
  BlockLine(pass, L).T(" y ").Sub("0,red").T(" = ").Val(v.y_0_red, "%3.1f mm");
  pass.NextLine();
  BlockLine(pass, L).T(" x ").Sub(" surve").T(" = ").Val(v.x_surve, "%3.1f mm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooniks redutseeritud pinna inertsmoment I")
      .Sub(" red")
      .T(" = ")
      .Val(v.I_red, "%3.1f")
      .T(" mm")
      .Sup(" 4 ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Betooniks redutseeritud pinna vastupanumoment W")
      .Sub(" red")
      .T(" = ")
      .Val(v.W_red, "%3.1f")
      .T(" mm")
      .Sup(" 3 ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Normaalpragu põhjustav M")
      .Sub(" cr")
      .T(" = ")
      .T("f")
      .Sub(" ctm")
      .T(" x W")
      .T(" red ")
      .T(" = ")
      .Val(ws.f_ctm, "%3.1f")
      .T(" x ")
      .Val(v.W_red, "%3.1f")
      .T(" / 10")
      .Sup(" 6 ")
      .T(" = ")
      .Val(v.M_cr, "%3.1f kNm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Omakaalu normkoormusest p")
      .Sub(" k,oma")
      .T(" = ")
      .Sym("g")
      .Sub(" ")
      .T(" x A")
      .Sub(" c ")
      .T(" = ")
      .Val(ws.unitWeight, "%3.1f")
      .T(" x ")
      .Val(v.A_c, "%3.1f ")
      .T("/ 10")
      .Sup(" 6 ")
      .T(" = ")
      .Val(v.p_k_oma, "%3.1f kN/m");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Omakaalu normkoormusest M")
      .Sub(" k,oma")
      .T(" = ")
      .T("p")
      .Sub(" k,oma")
      .T(" x L²/8")
      .T(" = ")
      .Val(v.p_k_oma, "%3.1f")
      .T(" x ")
      .Val(ws.L_span, "%3.1f ²")
      .T("/8")
      .T(" = ")
      .Val(v.M_k_oma, "%3.1f kNm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Normkasuskoormuse M")
      .Sub(" k,kasu")
      .T(" = ")
      .T("q")
      .T(" x L²/8")
      .T(" = ")
      .Val(ws.q_k, "%3.1f")
      .T(" x ")
      .Val(ws.L_span, "%3.1f ²")
      .T("/8 ")
      .Sup(" ")
      .T(" = ")
      .Val(v.M_k_kasu, "%3.1f kNm");

  pass.RecordResult("A_c", v.A_c);
  pass.RecordResult("P_c", v.P_c);
  pass.RecordResult("y_c", v.y_c);
  pass.RecordResult("I_c", v.I_c);
  pass.RecordResult("phi_creep", v.phi_creep);
  pass.RecordResult("E_c_eff", v.E_c_eff);
  pass.RecordResult("alpha_e", v.alpha_e);
  pass.RecordResult("A_red", v.A_red);
  pass.RecordResult("y_0_red", v.y_0_red);
  pass.RecordResult("x_surve", v.x_surve);
  pass.RecordResult("I_red", v.I_red);
  pass.RecordResult("W_red", v.W_red);
  pass.RecordResult("M_cr", v.M_cr);
  pass.RecordResult("p_k_oma", v.p_k_oma);
  pass.RecordResult("M_k_oma", v.M_k_oma);
  pass.RecordResult("M_k_kasu", v.M_k_kasu);
  pass.RecordResult("x_pragu", v.x_pragu);
  pass.RecordResult("I_pragu", v.I_pragu);

  PrintSelfWeight(pass, v);
  PrintTotalLoad(pass, v);
}
