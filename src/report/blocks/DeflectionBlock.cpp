/*
 * Prints the beam deflection block from DeflectionValues and the CalcWorkspace inputs.
 * PrintDeflectionBlock writes the inputs, the creep coefficient and effective modulus, the
 * transformed section with M_cr, and the characteristic loads and moments. PrintLoadCase then runs
 * twice, for self-weight and for the whole load, each time driven by a LoadCaseWords table that
 * holds the wording that differs between the two. The shrinkage rows come from ShrinkageRows, and
 * the span/250 check closes the block.
 */
#include "report/blocks/DeflectionBlock.h"

#include "calc/Deflection.h"
#include "report/BlockLine.h"
#include "report/ReportWriter.h"
#include "report/blocks/ShrinkageRows.h"

namespace {

// "= 1 - β_1 x β_2 x (M_cr/M)² = ζ" with the numbers, after the symbols.
void AppendZetaNumbers(BlockLine& line, const DeflectionValues& v, double moment, double zeta) {
  // With β_1 = 1.0, β_2 = 0.5, M_cr = 40.0 and M = 80.0 the row reads 1 - 1.0 x 0.5 x (40.0/80.0)²
  // = 0.875. The final ζ is the caller's value and is not worked out here.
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

void PrintFactors(ReportWriter& pass, const DeflectionValues& v) {
  // Both β factors go on one row, placed just before the ζ row that uses them.
  BlockLine(pass, pass.leftMargin)
      .T("Tegurid")
      .Sym(" b ")
      .Sub(" 1")
      .Val(v.beta_1, " = %3.1f")
      .Sym("     b")
      .Sub("2")
      .Val(v.beta_2, " = %3.1f");
}

// The fully cracked long-term section and the stiffness of the curvature
// interpolated between it and the uncracked one, 7.4.3 (7.18).
void PrintCrackedStiffness(ReportWriter& pass, const DeflectionValues& v, const DeflectionCase& c) {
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
  // 1/I_cr is interpolated by ζ between the fully cracked inertia and the long-term uncracked one.
  // For example, ζ = 0.875, I_pragu = 1×10⁹ and I_red,L = 4×10⁹ give 1/I_cr = 9.06×10⁻¹⁰, so I_cr
  // ≈ 1.10×10⁹ mm⁴. The value printed is c.I_eff.
  pass.NextLine();
  // Whole mm⁴ here: the row is long, and the decimals are in the rows above.
  BlockLine(pass, L)
      .T("Peale prao teket 1/I")
      .Sub(" cr")
      .T(" = ")
      .Sym("z")
      .T("/I")
      .Sub(" pragu")
      .T("+(1-")
      .Sym("z")
      .T(")/I")
      .Sub(" red,L")
      .T(" = ")
      .Val(c.zeta, "%3.3f")
      .T("/")
      .Val(v.I_pragu, "%3.0f")
      .T("+")
      .Val(1 - c.zeta, "%3.3f")
      .T("/")
      .Val(v.I_red_L, "%3.0f")
      .T("; I")
      .Sub(" cr")
      .T(" = ")
      .Val(c.I_eff, "%3.0f")
      .T(" mm")
      .Sup(" 4 ");
}

// The indented numbers line of a deflection (rows 27, 33, 37, 43).
void PrintDeflectionNumbers(ReportWriter& pass, const DeflectionValues& v, const DeflectionCase& c,
                            double L_span, const char* opening) {
  pass.NextLine();
  // The opening text and the superscript 12 form 5×10¹². That factor turns L⁴ in metres into mm⁴,
  // and p in kN/m is already N/mm, so w comes out in mm. The row is indented 100 from the margin.
  BlockLine(pass, pass.leftMargin + 100, kBold)
      .T(opening)
      .Sup(" 12")
      .T("x")
      .Val(c.p, "%3.1f ")
      .T("x")
      .Val(L_span, "%3.1f ")
      .Sup(" 4")
      .T(" / (384x")
      .Val(v.E_c_eff, "%3.1f ")
      .T("x ")
      .Val(c.I_eff, "%3.1f ")
      .T(") = ")
      .Val(c.w, "%3.1f mm ");
}

// The words that tell the two load cases apart.
struct LoadCaseWords {
  // The heading printed for the load case, even when the case has no stiffness rows.
  std::string_view title;
  Label moment;      // "Kuna M_cr > M…siis I_cr": the case's moment
  Label zetaMoment;  // "(M_cr / M…)²" of ζ
  // The bold formula of w up to " xL⁴", and its end, as each case writes it
  // for an uncracked and a cracked section.
  Label uncrackedLoad, crackedLoad;
  std::string_view uncrackedEnd, crackedEnd;
  // The text ahead of the superscript 12 in the numbers row. The self-weight case starts with "="
  // and the whole-load case with " = ".
  const char* numbersOpening;
};

// For self-weight the moment label is M_k,oma, and one load label serves both the uncracked and
// the cracked rows.
constexpr LabelPiece kSelfMoment[] = {{kSubscript, " k,oma"}, {kText, " siis I"}};
constexpr LabelPiece kSelfZeta[] = {{kText, " / M"}, {kSubscript, " k,oma "}, {kText, ")²"}};
constexpr LabelPiece kSelfLoad[] = {
    {kText, "Omakaalust w"}, {kText, " = 5xp"}, {kSubscript, " k,oma"}};
constexpr LoadCaseWords kSelfWeightWords = {"OMAKAALUKOORMUSEST LÄBIPAINE",
                                            kSelfMoment,
                                            kSelfZeta,
                                            kSelfLoad,
                                            kSelfLoad,
                                            ") =",
                                            ") =",
                                            "= 5x10"};

// For the whole load the labels name M_k,oma + M_k,kasus. The two load labels differ only in
// spacing and in the second subscript, k,kasus or kasus.
constexpr LabelPiece kTotalMoment[] = {
    {kSubscript, " k,oma"}, {kText, "+ M"}, {kSubscript, " k,kasus"}, {kText, "siis I"}};
constexpr LabelPiece kTotalZeta[] = {{kText, " / (M"}, {kSubscript, " k,oma "},
                                     {kText, " + M"},  {kSubscript, " kasus"},
                                     {kText, ")"},     {kText, ")²"}};
constexpr LabelPiece kTotalLoadUncracked[] = {{kText, "Omakaalust+kasuskoormusest w"},
                                              {kText, " = 5x(p"},
                                              {kSubscript, " k,oma"},
                                              {kText, " +p"},
                                              {kSubscript, " k,kasus "},
                                              {kText, ")"}};
constexpr LabelPiece kTotalLoadCracked[] = {{kText, "Omakaalust+kasuskoormusest w"},
                                            {kText, " = 5x(p"},
                                            {kSubscript, " k,oma"},
                                            {kText, " + p"},
                                            {kSubscript, " kasus "},
                                            {kText, ")"}};
constexpr LoadCaseWords kTotalLoadWords = {"OMAKAALUKOORMUSEST + KASUSKOORMUSEST  LÄBIPAINE",
                                           kTotalMoment,
                                           kTotalZeta,
                                           kTotalLoadUncracked,
                                           kTotalLoadCracked,
                                           ") =",
                                           ") = ",
                                           " = 5x10"};

// The deflection of one load case: its stiffness, uncracked or between
// cracked and uncracked by ζ of (7.19) at the case's moment `moment`, and
// w = 5·p·L⁴ / (384·E_c,eff·I).
void PrintLoadCase(ReportWriter& pass, const DeflectionValues& v, const DeflectionCase& c,
                   const LoadCaseWords& words, double moment, double L_span) {
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T(words.title);
  // A case flagged neither uncracked nor cracked prints only its title.
  if (!c.uncracked && !c.cracked) return;

  pass.NextLine();
  // Uncracked means M_cr exceeds the case moment, so I_eff is printed as I_red,L. Otherwise the β
  // factors, ζ at the given moment and the interpolated cracked stiffness follow.
  if (c.uncracked) {
    BlockLine(pass, L)
        .T("Kuna M")
        .Sub(" cr")
        .T(" > M")
        .Pieces(words.moment)
        .Sub(" cr")
        .T("  = ")
        .T("I")
        .Sub(" red,L")
        .T(" = ")
        .Val(c.I_eff, "%3.1f ")
        .T(" mm")
        .Sup(" 4 ");
  } else {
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
                          .Pieces(words.zetaMoment),
                      v, moment, c.zeta);
    PrintCrackedStiffness(pass, v, c);
  }
  pass.NextLine();
  // The same uncracked flag that chose the stiffness rows also picks the load label and the
  // closing text, so the formula matches the case printed above it.
  BlockLine(pass, L, kBold)
      .Pieces(c.uncracked ? words.uncrackedLoad : words.crackedLoad)
      .T(" xL")
      .Sup(" 4 ")
      .T(" / (384xE")
      .Sub(" c,eff ")
      .T("xI")
      .Sub(" cr ")
      .T(c.uncracked ? words.uncrackedEnd : words.crackedEnd);
  PrintDeflectionNumbers(pass, v, c, L_span, words.numbersOpening);
}

// 7.4.1(4): the deflection under the whole load with the shrinkage against
// span/250.
void PrintLimit(ReportWriter& pass, const DeflectionValues& v) {
  const CheckRecord& check = v.limit;
  pass.NextLine();
  // The comparison word and the verdict follow check.passed, not the printed numbers.
  BlockLine::CheckRow(pass, pass.leftMargin, check.passed)
      .T("w = ")
      .Val(check.E_d, "%3.1f")
      .T(check.passed ? " ≤ L/250 = " : " > L/250 = ")
      .Val(check.R_d, "%3.1f mm")
      .Verdict(check.passed);
}

// The title and the beam's span, load, section and concrete.
void PrintDeflectionInputs(ReportWriter& pass, const DeflectionValues& v, const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L + 10, kBold).T("TALA LÄBIPAINDE ARVUTUS");
  pass.NextLine();
  pass.NextLine();
  BlockLine(pass, L).T("ALGANDMED:");
  pass.NextLine();
  // The span is printed in metres, the unit the numbers row of each load case relies on.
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
}

// The age, humidity and notional size, the creep coefficient of Annex B and
// the effective modulus with the modular ratio.
void PrintCreep(ReportWriter& pass, const DeflectionValues& v, const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  // h_0 = 2A_c/P_c; for example, A_c = 120000 mm² and P_c = 1400 mm give 171.4 mm.
  BlockLine(pass, L)
      .T("Betooni vanus raketise eemaldamisel t")
      .Sub(" 0")
      .T(" = ")
      .Val(ws.t_strike, "%3.1f päeva")
      .T("; suhteline niiskus RH = ")
      .Val(ws.RH, "%3.1f %%")
      .T("; h")
      .Sub(" 0")
      .T(" = 2A")
      .Sub(" c")
      .T("/P")
      .Sub(" c")
      .T(" = ")
      .Val(v.h_0, "%3.1f mm");
  pass.NextLine();
  // Annex B (B.2): the three factors as the code names them.
  BlockLine(pass, L)
      .T("Roometegur ")
      .Sym("f")
      .T("(∞,t")
      .Sub(" 0")
      .T(") = ")
      .Sym("f")
      .Sub(" RH")
      .T(" x ")
      .Sym("b")
      .T("(f")
      .Sub(" cm")
      .T(") x ")
      .Sym("b")
      .T("(t")
      .Sub(" 0")
      .T(") = ")
      .Val(v.creep.phi_RH, "%3.3f")
      .T(" x ")
      .Val(v.creep.beta_fcm, "%3.3f")
      .T(" x ")
      .Val(v.creep.beta_t0, "%3.3f")
      .T(" = ")
      .Val(v.phi_creep, "%3.3f ");
  pass.NextLine();
  // E_c,eff = E_cm/(1+φ); for example, E_cm = 33000 and φ = 2.000 give 11000.0 MPa. This is the
  // modulus used in w and in α_e,L below.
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
  // This short-term ratio uses E_cm; the long-term α_e,L in the transformed-section rows uses
  // E_c,eff instead.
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
}

// The section transformed to concrete and its cracking moment.
void PrintTransformedSection(ReportWriter& pass, const DeflectionValues& v,
                             const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  // A_red adds both the tension steel and the compression steel, each scaled by α_e, to the
  // concrete area.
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
  // Dividing by 10⁶ turns f_ctm×W_red from Nmm into kNm; for example, 2.9 x 2×10⁷ / 10⁶ = 58.0
  // kNm.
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
      .T("Pikaajalisel koormusel")
      .Sym(" a")
      .Sub(" e,L")
      .T(" = E")
      .Sub(" a")
      .T("/ E")
      .Sub(" c,eff")
      .T(" = ")
      .Val(ws.E_s, "%3.1f")
      .T(" / ")
      .Val(v.E_c_eff, "%3.1f")
      .T(" = ")
      .Val(v.alpha_e_L, "%3.1f")
      .T(";  I")
      .Sub(" red,L")
      .T(" = ")
      .Val(v.I_red_L, "%3.1f")
      .T(" mm")
      .Sup(" 4 ");
}

// The long-term ratio and the characteristic loads and moments.
void PrintCharacteristicLoads(ReportWriter& pass, const DeflectionValues& v,
                              const CalcWorkspace& ws) {
  const int L = pass.leftMargin;
  pass.NextLine();
  // γ in kN/m³ times A_c in mm², divided by 10⁶, gives kN/m; for example, 25.0 x 120000.0 / 10⁶ =
  // 3.0 kN/m.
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
  // The moment is pL²/8; for example, p = 3.0 kN/m and L = 6.0 m give 13.5 kNm.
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
}

}  // namespace

void PrintDeflectionBlock(ReportWriter& pass, const DeflectionValues& v, const CalcWorkspace& ws) {
  PrintDeflectionInputs(pass, v, ws);
  PrintCreep(pass, v, ws);
  PrintTransformedSection(pass, v, ws);
  PrintCharacteristicLoads(pass, v, ws);

  // The self-weight case is judged at M_k,oma and the whole-load case at v.total.M, each with its
  // own DeflectionCase.
  PrintLoadCase(pass, v, v.selfWeight, kSelfWeightWords, v.M_k_oma, ws.L_span);
  PrintLoadCase(pass, v, v.total, kTotalLoadWords, v.total.M, ws.L_span);
  // Shrinkage is printed before the limit row, whose deflection includes it.
  PrintShrinkageDeflection(pass, v, ws.L_span);
  PrintLimit(pass, v);
}
