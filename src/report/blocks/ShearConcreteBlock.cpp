// The printed block of the shear resistance of the concrete.
#include "report/blocks/ShearConcreteBlock.h"

#include <cmath>

#include "calc/ShearConcrete.h"
#include "report/BlockLine.h"
#include "report/ReportWriter.h"
#include "report/blocks/HoggingShearRow.h"

namespace {

// This is the symbolic resistance formula. It is printed twice in the block, ahead of the input
// rows and again ahead of the row with the numbers. The Sym runs give ρ_1 and σ_cp.
void PrintResistanceFormula(ReportWriter& pass) {
  BlockLine(pass, pass.leftMargin)
      .T("V ")
      .Sub("Rd,c ")
      .T(" = [C ")
      .Sub("Rd,c")
      .T("×k(100")
      .Sym("r ")
      .Sub("1 ")
      .T("×f ")
      .Sub("ck")
      .T(")")
      .Sup("1/3")
      .T(" + k")
      .Sub("1 ")
      .T("×")
      .Sym("s ")
      .Sub("cp ")
      .T("]×b ")
      .Sub("w ")
      .T("×d");
}

// "+ k_1×σ_cp]×b×d / 1000 = V" with the numbers: the close of both
// resistance lines.
void AppendAxialAndSection(BlockLine& line, const ShearConcreteResult& r, double d, double sigma_cp,
                           double resistance) {
  // The closing bracket and the division by 1000 sit inside the format strings ("%3.1lf]", "%3.1lf
  // / 1000"), so the caller must already have opened the "[" before handing the line over.
  line.T(" + ")
      .Val(r.k1_shear, "%1.3lf")
      .T("×")
      .Val(sigma_cp, "%3.1lf]")
      .T("×")
      .Val(r.b_shear, "%3.1lf")
      .T("×")
      .Val(d, "%3.1lf / 1000")
      .T(" = ")
      .Val(resistance, "%3.1lf kN");
}

// "[v_min + k_1×σ_cp]×b_w×d / 1000 = V_Rd,c,min" with the numbers.
void PrintMinimumNumbers(ReportWriter& pass, const ShearConcreteResult& r, double d, double stress,
                         double resistance) {
  // The stress is v_min for the beam or v_min_slab for the slab. The axial term always uses
  // r.axial.sigma_cp, so both minimum rows share it.
  AppendAxialAndSection(
      BlockLine(pass, pass.leftMargin).T("V ").Sub("Rd,c,min").T(" = [").Val(stress, "%1.3lf"), r,
      d, r.axial.sigma_cp, resistance);
}

// This only prints. The larger of the two values arrives as resistance, already chosen elsewhere;
// nothing is compared here.
void PrintLarger(ReportWriter& pass, const ShearConcreteResult& r, double minimum,
                 double resistance) {
  // The first argument of the MAX is always r.V_Rdc_calc. Only the minimum and the result differ
  // between the beam line and the slab line.
  BlockLine(pass, pass.leftMargin, kBold)
      .T("V ")
      .Sub("Rd,c ")
      .T(" = MAX(")
      .Val(r.V_Rdc_calc, "%3.1lf")
      .T(", ")
      .Val(minimum, "%3.1lf")
      .T(")")
      .T(" = ")
      .Val(resistance, "%3.1lf kN");
}

}  // namespace

void PrintShearConcreteBlock(ReportWriter& pass, const ShearConcreteResult& r,
                             const CalcWorkspace& ws) {
  const ShearConcreteAxial& axial = r.axial;
  const int L = pass.leftMargin;
  // The ratio is recomputed here without the 0,020 cap, so the row shows the raw A_s1/(b_w·d)
  // before the MIN. For example, 603/(300×450) = 0.00447 prints as 0.004, and ρ_1 then comes from
  // r.
  const double ratio = r.A_s1 / (r.b_shear * r.d);

  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L + 10, kBold).T("PAINDEELEMENDI PÕIKJÕUKANFEVÕIME ARVUTUS");
  if (r.hogging) PrintHoggingShearRow(pass, ws.M_Ed);
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L, kBold).T("Betoonelemendi põikjõukandevõime V").Sub("Rd,c");
  pass.NextLine();
  pass.NextLine();
  PrintResistanceFormula(pass);
  pass.NextLine();
  BlockLine(pass, L)
      .T("Toel ankurdatud tõmbearmatuuri pindala A ")
      .Sub("s1 ")
      .T(" = ")
      .Val(r.A_s1, "%3.1lf mm²");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Eelpinge ")
      .Sym("s ")
      .Sub("cp ")
      .T(" =  ")
      .T(" ")
      .Val(ws.sigma_cp, "%  3.1lf MPa");
  // The σ_cp row above prints ws.sigma_cp as entered. When axial.bounded is set, this limit row
  // appears, and the numbers later in the block use axial.sigma_cp instead.
  if (axial.bounded) {
    pass.NextLine();
    BlockLine(pass, L)
        .Sym("s ")
        .Sub("cp ")
        .T(" ≤ 0,2×f ")
        .Sub("cd ")
        .T(" = 0,2×")
        .Val(axial.f_cd, "%3.1lf")
        .T(" = ")
        .Val(axial.sigma_cp_max, "%3.1lf MPa");
  }
  pass.NextLine();
  BlockLine(pass, L).T("Elemendi laius b").Sub("w ").T(" = ").Val(r.b_shear, "%3.1lf mm");
  pass.NextLine();
  BlockLine(pass, L).T("Elemendi kasuskõrgus d ").T(" = ").Val(r.d, "%3.1lf mm");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent C ")
      .Sub("Rd,c ")
      .T(" = 0,18/")
      .Sym("g ")
      .Sub("c ")
      .T(" = ")
      .Val(r.C_Rdc, "%1.3lf");
  pass.NextLine();
  // 1 + √(200/d) is printed unclamped, and the row ends with r.k_shear. For example, d = 150 mm
  // gives 2.155, and the MIN leaves 2.
  BlockLine(pass, L)
      .T("Koefitsent k = MIN[(1+(200/d)")
      .Sup("1/2 ")
      .T("; 2]")
      .T(" = MIN[(1+(200/")
      .Val(r.d, "%3.1lf)")
      .Sup("1/2 ")
      .T("; 2] = MIN[")
      .Val(1 + std::sqrt(200 / r.d), "%1.3lf")
      .T("; 2] = ")
      .Val(r.k_shear, "%1.3lf");
  pass.NextLine();
  BlockLine(pass, L).T("Koefitsent k ").Sub("1 ").T(" = ").Val(r.k1_shear, "%1.3lf");
  pass.NextLine();
  BlockLine(pass, L)
      .T("Koefitsent ")
      .Sym("r ")
      .Sub("1 ")
      .T(" = MIN[A ")
      .Sub("s ")
      .T("/(b ")
      .Sub("w ")
      .T("×d); 0,020] ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("A ")
      .Sub("s ")
      .T("/(b")
      .Sub("w ")
      .T("×d)")
      .T(" = ")
      .Val(r.A_s1, "%3.1lf")
      .T("/(")
      .Val(r.b_shear, "%3.1lf")
      .T("×")
      .Val(r.d, "%3.1lf)")
      .T(" = ")
      .Val(ratio, "%1.3lf");
  pass.NextLine();
  BlockLine(pass, L)
      .Sym("r ")
      .Sub("1 ")
      .T(" = ")
      .T("MIN[")
      .Val(ratio, "%1.3lf;0.020]")
      .T(" = ")
      .Val(r.rho_1, "%1.3lf");
  pass.NextLine();
  pass.NextLine();
  PrintResistanceFormula(pass);
  pass.NextLine();
  // This row ends with V_Rdc_calc, the value before either minimum is taken.
  AppendAxialAndSection(BlockLine(pass, L)
                            .T("V ")
                            .Sub("Rd,c ")
                            .T(" = [")
                            .Val(r.C_Rdc, "%1.3lf")
                            .T("×")
                            .Val(r.k_shear, "%1.3lf")
                            .T("×(100×")
                            .Val(r.rho_1, "%1.3lf")
                            .T("×")
                            .Val(ws.f_ck, "%3.1lf)")
                            .Sup("1/3"),
                        r, r.d, axial.sigma_cp, r.V_Rdc_calc);
  pass.NextLine();
  pass.NextLine();
  // Weight("normal") drops the bold after the symbol v_min, so only the label and symbol are bold.
  BlockLine(pass, L, kBold)
      .T("Tala elemendi korral ")
      .T("v ")
      .Sub("min ")
      .Weight("normal")
      .T(" = 0,035×k")
      .Sup("3/2 ")
      .T("×f")
      .Sub("ck ")
      .Sup("1/2");
  pass.NextLine();
  BlockLine(pass, L)
      .T("v ")
      .Sub("min ")
      .T(" = 0,035×")
      .Val(r.k_shear, "%1.3lf")
      .Sup("3/2 ")
      .T("×")
      .Val(ws.f_ck, "%3.1lf")
      .Sup("1/2")
      .T(" = ")
      .Val(r.v_min, "%1.3lf MPa");
  pass.NextLine();
  BlockLine(pass, L)
      .T("V ")
      .Sub("Rd,c,min ")
      .T(" = [v ")
      .Sub("min")
      .T(" + k")
      .Sub("1 ")
      .T("×")
      .Sym("s ")
      .Sub("cp ")
      .T("]×b ")
      .Sub("w ")
      .T("×d");
  pass.NextLine();
  PrintMinimumNumbers(pass, r, r.d, r.v_min, r.V_Rdc_min);
  pass.NextLine();
  pass.NextLine();
  PrintLarger(pass, r, r.V_Rdc_min, r.V_Rdc);

  pass.NextLine();
  pass.NextLine();
  // The slab variant prints its own minimum and its own MAX against the same V_Rdc_calc; both
  // results appear, and this block does not pick one.
  BlockLine(pass, L, kBold).T("Plaatidel, kui võimalik koormuse põikjaotus");
  pass.NextLine();
  BlockLine(pass, L)
      .T("v ")
      .Sub("min ")
      .T(" = (0.34/")
      .Sym("g ")
      .Sub("c ")
      .T(")×f")
      .Sub("ck")
      .Sup("1/2 ");
  pass.NextLine();
  BlockLine(pass, L)
      .T("v ")
      .Sub("min ")
      .T(" = (0,34/")
      .Val(ws.gamma_c, "%1.1lf)")
      .T("×")
      .Val(ws.f_ck, "%3.1lf")
      .Sup("1/2")
      .T(" = ")
      .Val(r.v_min_slab, "%1.3lf MPa");
  pass.NextLine();
  PrintMinimumNumbers(pass, r, r.d, r.v_min_slab, r.V_Rdc_min_slab);
  pass.NextLine();
  pass.NextLine();
  PrintLarger(pass, r, r.V_Rdc_min_slab, r.V_Rdc_slab);
}
