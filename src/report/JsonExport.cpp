/*
 * Builds the JSON export by walking a JsonWriter through the top-level object in a fixed order.
 * The order is: inputs from the InputFields table, the workspace's working values, the page count,
 * the printed blocks, and every check with the overall verdict. Inputs and working values come
 * from member-pointer tables and macros, so each key is the field's own name; a unit's values are
 * zeroed when its block is not printed. Blocks gather results and verdicts through Named, which
 * keeps first-seen order and turns repeated names into arrays. Each helper closes every container
 * it opens, so the nesting is balanced by the time ExportJson calls Take.
 */
#include "report/JsonExport.h"

#include <map>
#include <type_traits>
#include <variant>

#include "model/InputFields.h"
#include "report/BlockResults.h"
#include "report/CheckSummary.h"
#include "report/JsonWriter.h"
#include "report/ReportPass.h"

namespace {

// Each row becomes one object whose keys and values come from LayerColumns() through each column's
// member pointer, so a column added there appears here too.
void WriteLayers(JsonWriter& json, std::string_view key, const LayerTable& rows) {
  json.BeginArray(key);
  for (const ReinforcementLayer& row : rows) {
    json.BeginObject();
    for (const LayerColumn& column : LayerColumns()) json.Value(column.key, row.*column.member);
    json.EndObject();
  }
  json.EndArray();
}

void WriteInputs(JsonWriter& json, const CVELMORDoc& doc) {
  json.BeginObject("inputs");
  for (const InputField& field : InputFields()) {
    // field.member is a variant of member pointers. The generic lambda is instantiated for each
    // alternative, and the matching JsonWriter::Value overload is chosen by the member's type.
    std::visit(
        [&](auto member) {
          // Only the layer-table pointer needs a nested array. The constexpr branch keeps Value
          // from being compiled for LayerTable, for which JsonWriter declares no overload.
          if constexpr (std::is_same_v<decltype(member), LayerTable CVELMORDoc::*>)
            WriteLayers(json, field.key, doc.*member);
          else
            json.Value(field.key, doc.*member);
        },
        field.member);
  }
  json.EndObject();
}

void WriteWorkingValues(JsonWriter& json, const CVELMORDoc& doc, const Results& results) {
  const CalcWorkspace& ws = results.ws;
  // VELMOR_WORKING_VALUE writes each workspace member under its C++ name through #name, so
  // renaming a member renames its key.
  json.BeginObject("workingValues");
  // Every member of CalcWorkspace, one line each: a block that adds a member
  // adds its line here, and the compiler checks the name.
#define VELMOR_WORKING_VALUE(name) json.Value(#name, ws.name)
  // Copies of the project.
  VELMOR_WORKING_VALUE(f_ck);
  VELMOR_WORKING_VALUE(E_cm);
  VELMOR_WORKING_VALUE(gamma_c);
  VELMOR_WORKING_VALUE(alpha_cc);
  VELMOR_WORKING_VALUE(c_bot);
  VELMOR_WORKING_VALUE(c_side);
  VELMOR_WORKING_VALUE(c_top);
  VELMOR_WORKING_VALUE(unitWeight);
  VELMOR_WORKING_VALUE(f_yk);
  VELMOR_WORKING_VALUE(E_s);
  VELMOR_WORKING_VALUE(gamma_s);
  VELMOR_WORKING_VALUE(f_ywk);
  VELMOR_WORKING_VALUE(phi_w);
  VELMOR_WORKING_VALUE(n_legs);
  VELMOR_WORKING_VALUE(h_w);
  VELMOR_WORKING_VALUE(b_w);
  VELMOR_WORKING_VALUE(b_f);
  VELMOR_WORKING_VALUE(h_f);
  VELMOR_WORKING_VALUE(b_fa);
  VELMOR_WORKING_VALUE(h_fa);
  VELMOR_WORKING_VALUE(N_cp);
  VELMOR_WORKING_VALUE(M_Ed);
  VELMOR_WORKING_VALUE(V_Ed);
  VELMOR_WORKING_VALUE(M_Eqp);
  VELMOR_WORKING_VALUE(k_1);
  VELMOR_WORKING_VALUE(k_2);
  VELMOR_WORKING_VALUE(k_3);
  VELMOR_WORKING_VALUE(k_4);
  VELMOR_WORKING_VALUE(k_t);
  VELMOR_WORKING_VALUE(w_max);
  VELMOR_WORKING_VALUE(shearX);
  VELMOR_WORKING_VALUE(shearV);
  VELMOR_WORKING_VALUE(L_span);
  VELMOR_WORKING_VALUE(q_k);
  VELMOR_WORKING_VALUE(t_strike);
  VELMOR_WORKING_VALUE(RH);
  // Bar layers.
  VELMOR_WORKING_VALUE(phiT);
  VELMOR_WORKING_VALUE(barsT);
  VELMOR_WORKING_VALUE(gapT);
  VELMOR_WORKING_VALUE(phiC);
  VELMOR_WORKING_VALUE(barsC);
  VELMOR_WORKING_VALUE(gapC);
  VELMOR_WORKING_VALUE(phiA);
  VELMOR_WORKING_VALUE(barsA);
  VELMOR_WORKING_VALUE(gapA);
  VELMOR_WORKING_VALUE(layersT);
  VELMOR_WORKING_VALUE(layersC);
  // Section and steel values.
  VELMOR_WORKING_VALUE(f_ctm);
  VELMOR_WORKING_VALUE(h);
  VELMOR_WORKING_VALUE(b);
  VELMOR_WORKING_VALUE(A_c);
  VELMOR_WORKING_VALUE(sigma_cp);
  VELMOR_WORKING_VALUE(eps_cu);
  VELMOR_WORKING_VALUE(lambda);
  VELMOR_WORKING_VALUE(eta);
  VELMOR_WORKING_VALUE(xi_lim);
  VELMOR_WORKING_VALUE(A_s);
  VELMOR_WORKING_VALUE(d);
  VELMOR_WORKING_VALUE(A_s2);
  VELMOR_WORKING_VALUE(d2);
  VELMOR_WORKING_VALUE(A_s2_bars);
  VELMOR_WORKING_VALUE(As2_over_As);
  VELMOR_WORKING_VALUE(d_over_h);
  VELMOR_WORKING_VALUE(d2_over_h);
  VELMOR_WORKING_VALUE(rho);
  // Bending set-up.
  VELMOR_WORKING_VALUE(f_cd);
  VELMOR_WORKING_VALUE(F_f);
  VELMOR_WORKING_VALUE(y_0);
  VELMOR_WORKING_VALUE(x_0);
  VELMOR_WORKING_VALUE(y);
  VELMOR_WORKING_VALUE(x);
  VELMOR_WORKING_VALUE(eps_s);
  VELMOR_WORKING_VALUE(sigma_s);
  VELMOR_WORKING_VALUE(F_s);
  VELMOR_WORKING_VALUE(eps_s2);
  VELMOR_WORKING_VALUE(sigma_s2);
  VELMOR_WORKING_VALUE(F_s2);
  VELMOR_WORKING_VALUE(z_c);
  VELMOR_WORKING_VALUE(M_Rd);
  VELMOR_WORKING_VALUE(compressionSteelCounts);
  // Crack values of the working-value stage.
  VELMOR_WORKING_VALUE(alpha_e);
  VELMOR_WORKING_VALUE(phi_eq);
  VELMOR_WORKING_VALUE(x_cr);
  VELMOR_WORKING_VALUE(xcr_over_h);
  VELMOR_WORKING_VALUE(hceff_over_h);
  VELMOR_WORKING_VALUE(sigma_s_cr);
  VELMOR_WORKING_VALUE(s_rmax);
  VELMOR_WORKING_VALUE(s_rmax_b);
  VELMOR_WORKING_VALUE(s_bars);
  // Each unit's own values, named as before they left the working values;
  // 0 where the unit's block is not printed.
#define VELMOR_UNIT_VALUE(block, unit, name) \
  json.Value(#name, BlockPrinted(doc, block) ? results.unit.name : decltype(results.unit.name){})
  // Each value asks BlockPrinted for its block. When the block is not printed, the member type's
  // value-initialised default is written instead (0 for a number), so the key stays present and
  // the ternary keeps a single type for overload choice.
  VELMOR_UNIT_VALUE("cracks", cracks, sigma_s_qp);
  // Shear resistance of the concrete.
  VELMOR_UNIT_VALUE("shear", shear, A_s1);
  VELMOR_UNIT_VALUE("shear", shear, b_shear);
  VELMOR_UNIT_VALUE("shear", shear, C_Rdc);
  VELMOR_UNIT_VALUE("shear", shear, k_shear);
  VELMOR_UNIT_VALUE("shear", shear, k1_shear);
  VELMOR_UNIT_VALUE("shear", shear, rho_1);
  VELMOR_UNIT_VALUE("shear", shear, V_Rdc_calc);
  VELMOR_UNIT_VALUE("shear", shear, v_min);
  VELMOR_UNIT_VALUE("shear", shear, V_Rdc_min);
  VELMOR_UNIT_VALUE("shear", shear, V_Rdc);
  VELMOR_UNIT_VALUE("shear", shear, v_min_slab);
  VELMOR_UNIT_VALUE("shear", shear, V_Rdc_min_slab);
  VELMOR_UNIT_VALUE("shear", shear, V_Rdc_slab);
  // Shear envelope and stirrups.
  VELMOR_UNIT_VALUE("stirrups", stirrups, V_Rds);
  VELMOR_UNIT_VALUE("stirrups", stirrups, regionCount);
  VELMOR_UNIT_VALUE("stirrups", stirrups, pointIndex);
  VELMOR_UNIT_VALUE("stirrups", stirrups, envelopeCount);
  VELMOR_UNIT_VALUE("stirrups", stirrups, regionSpacing);
  VELMOR_UNIT_VALUE("stirrups", stirrups, regionVRds);
  VELMOR_UNIT_VALUE("stirrups", stirrups, envelopeX);
  VELMOR_UNIT_VALUE("stirrups", stirrups, envelopeV);
  // Required reinforcement.
  VELMOR_UNIT_VALUE("required", required, M_f);
  VELMOR_UNIT_VALUE("required", required, b_rect);
  VELMOR_UNIT_VALUE("required", required, K_bal);
  VELMOR_UNIT_VALUE("required", required, K);
  VELMOR_UNIT_VALUE("required", required, d_piir);
  VELMOR_UNIT_VALUE("required", required, M_bal);
  VELMOR_UNIT_VALUE("required", required, A_s2_req);
  VELMOR_UNIT_VALUE("required", required, A_s_req);
  VELMOR_UNIT_VALUE("required", required, z);
  VELMOR_UNIT_VALUE("required", required, sigma_sc);
  VELMOR_UNIT_VALUE("required", required, s_bal);
#undef VELMOR_UNIT_VALUE
#undef VELMOR_WORKING_VALUE
  json.EndObject();
}

// Values recorded under one name in one block, in the order recorded.
template <typename T>
struct Named {
  // Names in first-seen order; the map alone would yield them sorted.
  std::vector<std::string> order;
  std::map<std::string, std::vector<T>> values;
  // values[name] creates an empty list for a new name, which marks its first sighting. Adding
  // "M_Rd", "x", "M_Rd" leaves order {M_Rd, x}, with two values under M_Rd.
  void Add(const std::string& name, T value) {
    auto& list = values[name];
    if (list.empty()) order.push_back(name);
    list.push_back(value);
  }
};

template <typename T>
void WriteNamed(JsonWriter& json, const char* key, const Named<T>& named) {
  // A name with one value is written as a plain member, and two or more as an array in recorded
  // order. An empty Named still writes an empty object under key.
  json.BeginObject(key);
  for (const std::string& name : named.order) {
    // at() always finds the name, because Add pushes to order only after creating the map entry.
    const std::vector<T>& list = named.values.at(name);
    if (list.size() == 1) {
      json.Value(name, list.front());
      continue;
    }
    json.BeginArray(name);
    for (T value : list) json.Value({}, value);
    json.EndArray();
  }
  json.EndObject();
}

// The printed blocks, each with its results and the verdicts of its checks.
// A section that cannot exist prints its faults in place of every block.
void WriteBlocks(JsonWriter& json, const CVELMORDoc& doc, const Results& results) {
  json.BeginObject("blocks");
  // An impossible section writes only blocks.validity.faults. The early return has to close both
  // the validity object and blocks itself, since the EndObject at the end is skipped.
  if (!results.validity.Possible()) {
    json.BeginObject("validity");
    json.BeginArray("faults");
    for (const std::string& fault : results.validity.faults) json.Value({}, fault);
    json.EndArray();
    json.EndObject();
    json.EndObject();
    return;
  }
  // Blocks come in PrintedBlocks' order. Verdicts are matched by scanning every check for this
  // block's name, so each check lands in at most one block.
  for (const std::string_view block : PrintedBlocks(doc)) {
    Named<double> values;
    for (const NamedResult& r : BlockResults(block, results)) values.Add(r.name, r.value);
    Named<bool> verdicts;
    for (const CheckRecord& c : results.checks)
      if (c.block == block) verdicts.Add(c.name, c.passed);
    // A printed block with neither results nor verdicts is left out rather than written with two
    // empty objects.
    if (values.order.empty() && verdicts.order.empty()) continue;
    json.BeginObject(block);
    WriteNamed(json, "results", values);
    WriteNamed(json, "verdicts", verdicts);
    json.EndObject();
  }
  json.EndObject();
}

// Every check is written whether its block printed or not. eta is computed by Utilisation() at
// export time, and the closing "passed" is a sibling of "checks" in the enclosing object.
void WriteChecks(JsonWriter& json, const std::vector<CheckRecord>& checks) {
  json.BeginArray("checks");
  for (const CheckRecord& check : checks) {
    json.BeginObject();
    json.Value("block", check.block);
    json.Value("name", check.name);
    json.Value("clause", check.clause);
    json.Value("E_d", check.E_d);
    json.Value("R_d", check.R_d);
    json.Value("unit", check.unit);
    json.Value("eta", check.Utilisation());
    json.Value("passed", check.passed);
    json.EndObject();
  }
  json.EndArray();
  json.Value("passed", AllChecksPassed(checks));
}

}  // namespace

// The order of these calls is the key order in the file; pageCount sits between the working values
// and the blocks.
std::string ExportJson(const CVELMORDoc& doc, const Results& results, int pageCount) {
  JsonWriter json;
  json.BeginObject();
  WriteInputs(json, doc);
  WriteWorkingValues(json, doc, results);
  json.Value("pageCount", pageCount);
  WriteBlocks(json, doc, results);
  WriteChecks(json, results.checks);
  json.EndObject();
  std::string out = json.Take();
  // The writer's output ends at the outer closing brace, so the line end is added here.
  out += '\n';
  return out;
}
