/*
 * Turns a block's name into the list of named values that block shows, each list built by one
 * helper from its part of Results. Entries are appended in a fixed order; the optional ones go in
 * only when flags or values in the results allow them. Flags are stored as 1.0 or 0.0. Names may
 * repeat, as with the per-layer values, and stirrup values carry a one-based region suffix. A name
 * the dispatcher does not know gives an empty list.
 */
#include "report/BlockResults.h"

namespace {

using List = std::vector<NamedResult>;

// Always these seven entries, in this order, with no conditions.
List Concrete(const CalcWorkspace& ws) {
  return {{"f_ck", ws.f_ck},        {"c_bot", ws.c_bot},     {"E_cm", ws.E_cm},
          {"c_side", ws.c_side},    {"gamma_c", ws.gamma_c}, {"c_top", ws.c_top},
          {"alpha_cc", ws.alpha_cc}};
}

// The clear distances of the bars only where the block prints them: too small.
List Steel(const CalcWorkspace& ws, const BarFit& fit) {
  List list = {{"f_yk", ws.f_yk},   {"f_ywk", ws.f_ywk}, {"E_s", ws.E_s}, {"gamma_s", ws.gamma_s},
               {"phi_w", ws.phi_w}, {"d", ws.d},         {"d2", ws.d2},   {"A_s", ws.A_s},
               {"x_0", ws.x_0},     {"A_s2", ws.A_s2}};
  // Only failing checks add an entry, named by the check itself, so one layer can add zero, one or
  // two.
  for (const LayerFit& f : fit.layers) {
    if (f.across && !f.acrossCheck.passed) list.push_back({f.acrossCheck.name, f.clear});
    if (f.between && !f.betweenCheck.passed) list.push_back({f.betweenCheck.name, f.gap});
  }
  return list;
}

List Bending(const BendingResult& r) {
  const BendingSection& s = r.section;
  const BendingState& st = r.state;
  // The flag goes in as a number so it fits the list's value type.
  List list = {{"hogging", r.hogging ? 1.0 : 0.0},
               {"lambda", r.lambda},
               {"eta", r.eta},
               {"eps_cu", r.eps_cu},
               {"d", s.d},
               {"d2", s.d2},
               {"A_s", s.A_s},
               {"x_0", st.x_0},
               {"A_s2", st.A_s2},
               {"y", st.y},
               {"z_c", st.z_c}};
  // Compression-bar values only when there is compression steel; tension values only when A_s is
  // positive.
  if (st.A_s2 > 0) list.insert(list.end(), {{"sigma_s2", st.sigma_s2}, {"F_s2", st.F_s2}});
  if (s.A_s > 0)
    list.insert(list.end(), {{"eps_s", st.eps_s}, {"sigma_s", st.sigma_s}, {"F_s", st.F_s}});
  if (st.layered || r.axial) {
    // Layer by layer, in the order of the section's layers; a name that
    // comes more than once becomes an array.
    list.insert(list.end(), {{"x", st.x}, {"F_c", st.strain.F_c}, {"centroid", r.centroid}});
    // Bounded by both layer lists, so a count mismatch stops at the shorter one; each layer adds
    // four entries, e.g. three layers add twelve, with every name repeated three times.
    for (size_t i = 0; i < s.layers.size() && i < st.strain.layers.size(); ++i)
      list.insert(list.end(), {{"layer_depth", s.layers[i].depth},
                               {"layer_strain", st.strain.layers[i].strain},
                               {"layer_stress", st.strain.layers[i].stress},
                               {"layer_force", st.strain.layers[i].force}});
  }
  // Axial capacities follow the layer values and come before M_Rd.
  if (r.axial)
    list.insert(
        list.end(),
        {{"N_Ed", st.N_Ed}, {"N_Rd_t", r.N_Rd_t}, {"N_Rd_c", r.N_Rd_c}, {"M_Rd_min", r.M_Rd_min}});
  // These four always close the list, whatever branch came before.
  list.insert(list.end(),
              {{"M_Rd", st.M_Rd}, {"b_t", r.b_t}, {"A_s_min", r.A_s_min}, {"A_s_max", r.A_s_max}});
  return list;
}

// The M–N interaction curve, drawn when N_Ed ≠ 0: kNm and kN, sagging
// positive, compression positive.
List Interaction(const InteractionDiagram& diagram) {
  // Each point adds its M and then its N; all sagging points come before all hogging points. An
  // empty diagram gives an empty list.
  List list;
  for (const InteractionPoint& p : diagram.sagging)
    list.insert(list.end(), {{"MN_sagging_M", p.M}, {"MN_sagging_N", p.N}});
  for (const InteractionPoint& p : diagram.hogging)
    list.insert(list.end(), {{"MN_hogging_M", p.M}, {"MN_hogging_N", p.N}});
  return list;
}

List Cracks(const CrackBlockValues& v, const CalcWorkspace& ws) {
  const MinimumCrackSteel& m = v.minimumSteel;
  List list = {{"hogging", v.hogging ? 1.0 : 0.0},
               {"A_red", v.A_red},
               {"y_b", v.y_b},
               {"I_I", v.I_I},
               {"M_cr", v.M_cr},
               {"f_ctm", ws.f_ctm},
               {"phi_eq", v.section.phi_eq},
               {"alpha_e", v.alpha_e},
               {"k_2", v.k_2},
               {"x_n", v.x_n},
               {"x_cr", ws.x_cr},
               {"h_cef_bars", v.h_cef_bars},
               {"h_cef_axis", v.h_cef_axis},
               {"h_cef_half", v.h_cef_half},
               {"h_cef", v.h_cef},
               {"hceff_over_h", ws.hceff_over_h},
               {"A_c_eff", v.A_c_eff},
               {"rho_p_eff", v.rho_p_eff},
               {"sigma_s_cr", v.sigma_s_cr},
               {"I_xn", v.I_xn},
               {"sigma_s_qp", v.sigma_s_qp},
               {"characteristic_given", v.characteristicGiven ? 1.0 : 0.0},
               {"M_k", v.M_k},
               {"sigma_s_k", v.sigma_s_k},
               {"sigma_s_lim", v.sigma_s_lim},
               {"c", v.c},
               {"s_bars", v.section.s_bars},
               {"strain_factor", v.strainFactor},
               {"w_max", ws.w_max}};
  // Both spacing cases can hold at once; then the far-apart pair comes before the close pair.
  if (v.barsFarApart) list.insert(list.end(), {{"s_rmax_b", v.s_rmax_b}, {"w_k_b", v.w_k_b}});
  if (v.barsClose) list.insert(list.end(), {{"s_rmax", v.s_rmax}, {"w_k", v.w_k}});
  // The minimum-steel values are always appended, for the web and for the flange.
  list.insert(list.end(), {{"k_c", m.k_c_web},
                           {"k", m.k_web},
                           {"A_ct", m.A_ct_web},
                           {"k_c_flange", m.k_c_flange},
                           {"k_flange", m.k_flange},
                           {"A_ct_flange", m.A_ct_flange},
                           {"A_s_min", m.A_s_min}});
  return list;
}

List Shear(const ShearConcreteResult& r) {
  List list = {{"A_s1", r.A_s1},
               {"b_shear", r.b_shear},
               {"C_Rdc", r.C_Rdc},
               {"k_shear", r.k_shear},
               {"k1_shear", r.k1_shear},
               {"rho_1", r.rho_1},
               {"V_Rdc_calc", r.V_Rdc_calc},
               {"v_min", r.v_min},
               {"V_Rdc_min", r.V_Rdc_min},
               {"V_Rdc", r.V_Rdc},
               {"v_min_slab", r.v_min_slab},
               {"V_Rdc_min_slab", r.V_Rdc_min_slab},
               {"V_Rdc_slab", r.V_Rdc_slab},
               {"f_cd", r.axial.f_cd},
               {"sigma_cp_max", r.axial.sigma_cp_max},
               {"sigma_cp_Rdc", r.axial.sigma_cp}};
  // Under a hogging moment, the depth of the top bars it works with.
  if (r.hogging) list.insert(list.end(), {{"hogging", 1}, {"d", r.d}});
  return list;
}

// A load case shows its stiffness and deflection once it is known to be
// cracked or not.
void AddLoadCase(List& list, const DeflectionCase& c, const char* I_eff, const char* w) {
  // The entry names are passed in, so both load cases share this helper; a case that is neither
  // cracked nor uncracked adds nothing.
  if (c.uncracked || c.cracked) list.insert(list.end(), {{I_eff, c.I_eff}, {w, c.w}});
}

List Deflection(const DeflectionValues& v) {
  List list = {{"A_c", v.A_c},
               {"P_c", v.P_c},
               {"y_c", v.y_c},
               {"I_c", v.I_c},
               {"h_0", v.h_0},
               {"t_0", v.creep.t_0},
               {"f_cm", v.creep.f_cm},
               {"phi_RH", v.creep.phi_RH},
               {"beta_fcm", v.creep.beta_fcm},
               {"beta_t0", v.creep.beta_t0},
               {"phi_creep", v.phi_creep},
               {"E_c_eff", v.E_c_eff},
               {"alpha_e", v.alpha_e},
               {"A_red", v.A_red},
               {"y_0_red", v.y_0_red},
               {"x_surve", v.x_surve},
               {"I_red", v.I_red},
               {"W_red", v.W_red},
               {"M_cr", v.M_cr},
               {"alpha_e_L", v.alpha_e_L},
               {"A_red_L", v.A_red_L},
               {"y_0_red_L", v.y_0_red_L},
               {"x_surve_L", v.x_surve_L},
               {"I_red_L", v.I_red_L},
               {"p_k_oma", v.p_k_oma},
               {"M_k_oma", v.M_k_oma},
               {"M_k_kasu", v.M_k_kasu},
               {"x_pragu", v.x_pragu},
               {"I_pragu", v.I_pragu}};
  // Self-weight comes first, then the total load.
  AddLoadCase(list, v.selfWeight, "I_eff_oma", "w_oma");
  AddLoadCase(list, v.total, "I_eff_oma_kasu", "w_oma_kasu");
  // The shrinkage and total-deflection values always follow the load cases.
  list.insert(list.end(), {{"eps_cd0", v.shrinkage.eps_cd0},
                           {"k_h", v.shrinkage.k_h},
                           {"eps_cd", v.shrinkage.eps_cd},
                           {"eps_ca", v.shrinkage.eps_ca},
                           {"eps_cs", v.shrinkage.eps_cs},
                           {"S_I", v.S_I},
                           {"S_II", v.S_II},
                           {"curvature_cs_I", v.curvature_cs_I},
                           {"curvature_cs_II", v.curvature_cs_II},
                           {"curvature_cs", v.curvature_cs},
                           {"w_cs", v.w_cs},
                           {"w", v.w},
                           {"w_lim", v.w_lim}});
  return list;
}

// A value that only a mend shows is listed only where it shows, so a
// project none of them touches exports what it always has.
List Stirrups(const StirrupDesign& design, const LegSpacing& legs, const CalcWorkspace& ws) {
  List list;
  // A design with a count of zero or less adds no region values, and then no s_det or leg-spacing
  // values either.
  for (int i = 0; i < design.count; ++i) {
    const StirrupRegion& r = design.regions[i];
    // One-based: region 0 gives "[1]", so its shear force is named "V_Ed_reg[1]".
    const std::string region = "[" + std::to_string(i + 1) + "]";
    const NamedResult values[] = {{"V_Ed_reg", r.V_Ed_reg},
                                  {"z", r.z},
                                  {"acw", r.acw.value},
                                  {"nu_1", r.nu_1},
                                  {"theta", r.theta},
                                  {"theta_deg", r.theta_deg},
                                  {"cot_theta", r.cot_theta},
                                  {"cot_theta_lim", r.cot_theta_lim},
                                  {"Asw_s", r.Asw_s},
                                  {"A_sw", r.A_sw},
                                  {"s_max", r.s_max},
                                  {"s_stirrup", r.s_stirrup},
                                  {"V_Rds", r.V_Rds},
                                  {"V_Rd_max", r.V_Rd_max},
                                  {"s_l_max", r.detailing.s_l_max},
                                  {"rho_w_min", r.detailing.rho_w_min},
                                  {"s_rho", r.detailing.s_rho},
                                  {"s_limit", r.s_limit}};
    // Every region adds these eighteen values before its optional ones.
    for (const NamedResult& value : values) list.push_back({value.name + region, value.value});
    if (r.hogging) list.push_back({"d" + region, r.d});
    // f_cd is shown only when alpha_cc is not exactly 1.
    if (ws.alpha_cc != 1) list.push_back({"f_cd" + region, r.f_cd});
    if (r.strutCrushes) list.push_back({"strutArgument" + region, r.strutArgument});
    if (r.noSpacing) list.push_back({"noSpacing" + region, 1});
  }
  // The detailing spacing is read from the first region only.
  if (design.count > 0) list.push_back({"s_det", design.regions[0].detailing.s_det});
  // The leg spacing and its limit are listed only when the leg-spacing check fails.
  if (design.count > 0 && !legs.check.passed)
    list.insert(list.end(), {{"s_t", legs.s_t}, {"s_t_max", legs.s_t_max}});
  return list;
}

// The values of the case and branch the block prints, in its order.
List RequiredSteel(const RequiredSteelResult& r) {
  // Which entries follow depends on the case and on whether compression steel is needed. For
  // example, a rectangular case with no compression steel gives seven: hogging, b_rect, K_bal, K,
  // M_bal, z, A_s_req.
  List list = {{"hogging", r.hogging ? 1.0 : 0.0}};
  const bool web = r.which == RequiredSteelCase::Web;
  // Only the rectangular case has b_rect; every other case lists M_f instead.
  if (r.which == RequiredSteelCase::Rectangular)
    list.push_back({"b_rect", r.b_rect});
  else
    list.push_back({"M_f", r.M_f});
  list.push_back({"K_bal", r.K_bal});
  // The web case has no K.
  if (!web) list.push_back({"K", r.K});
  list.push_back({"M_bal", r.M_bal});
  // Without compression steel the list ends here: the web case lists s_bal, the others z.
  if (!r.compressionNeeded) {
    if (web)
      list.push_back({"s_bal", r.s_bal});
    else
      list.push_back({"z", r.z});
    list.push_back({"A_s_req", r.A_s_req});
    return list;
  }
  list.push_back({"d_piir", r.d_piir});
  // sigma_sc is listed only when the compression steel does not yield.
  if (!r.compressionYields) list.push_back({"sigma_sc", r.sigma_sc});
  list.insert(list.end(), {{"A_s2_req", r.A_s2_req}, {"A_s_req", r.A_s_req}});
  return list;
}

}  // namespace

// Each name is compared in turn; the first match builds the list.
std::vector<NamedResult> BlockResults(std::string_view block, const Results& r) {
  if (block == "concrete") return Concrete(r.ws);
  if (block == "steel") return Steel(r.ws, r.barFit);
  if (block == "bending") {
    List list = Bending(r.bending);
    // The interaction curve is appended after the bending values, and only when bending is axial.
    if (r.bending.axial) {
      const List curve = Interaction(r.interaction);
      list.insert(list.end(), curve.begin(), curve.end());
    }
    return list;
  }
  if (block == "cracks") return Cracks(r.cracks, r.ws);
  if (block == "shear") return Shear(r.shear);
  if (block == "deflection") return Deflection(r.deflection);
  if (block == "stirrups") return Stirrups(r.stirrups, r.legs, r.ws);
  if (block == "required") return RequiredSteel(r.required);
  return {};
}
