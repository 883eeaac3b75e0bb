#include "report/JsonExport.h"

#include <map>
#include <type_traits>
#include <variant>

#include "model/InputFields.h"
#include "report/CheckSummary.h"
#include "report/JsonWriter.h"

namespace {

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
    std::visit(
        [&](auto member) {
          if constexpr (std::is_same_v<decltype(member), LayerTable CVELMORDoc::*>)
            WriteLayers(json, field.key, doc.*member);
          else
            json.Value(field.key, doc.*member);
        },
        field.member);
  }
  json.EndObject();
}

void WriteWorkingValues(JsonWriter& json, const CalcWorkspace& ws) {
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
  VELMOR_WORKING_VALUE(sigma_s_qp);
  // Shear resistance of the concrete.
  VELMOR_WORKING_VALUE(A_s1);
  VELMOR_WORKING_VALUE(b_shear);
  VELMOR_WORKING_VALUE(C_Rdc);
  VELMOR_WORKING_VALUE(k_shear);
  VELMOR_WORKING_VALUE(k1_shear);
  VELMOR_WORKING_VALUE(rho_1);
  VELMOR_WORKING_VALUE(V_Rdc_calc);
  VELMOR_WORKING_VALUE(v_min);
  VELMOR_WORKING_VALUE(V_Rdc_min);
  VELMOR_WORKING_VALUE(V_Rdc);
  VELMOR_WORKING_VALUE(v_min_slab);
  VELMOR_WORKING_VALUE(V_Rdc_min_slab);
  VELMOR_WORKING_VALUE(V_Rdc_slab);
  // Deflection.
  // Shear envelope and stirrups.
  VELMOR_WORKING_VALUE(V_Rds);
  VELMOR_WORKING_VALUE(regionCount);
  VELMOR_WORKING_VALUE(pointIndex);
  VELMOR_WORKING_VALUE(envelopeCount);
  VELMOR_WORKING_VALUE(regionSpacing);
  VELMOR_WORKING_VALUE(regionVRds);
  VELMOR_WORKING_VALUE(envelopeX);
  VELMOR_WORKING_VALUE(envelopeV);
  // Required reinforcement.
  VELMOR_WORKING_VALUE(M_f);
  VELMOR_WORKING_VALUE(b_rect);
  VELMOR_WORKING_VALUE(K_bal);
  VELMOR_WORKING_VALUE(K);
  VELMOR_WORKING_VALUE(d_piir);
  VELMOR_WORKING_VALUE(M_bal);
  VELMOR_WORKING_VALUE(A_s2_req);
  VELMOR_WORKING_VALUE(A_s_req);
  VELMOR_WORKING_VALUE(z);
  VELMOR_WORKING_VALUE(sigma_sc);
  VELMOR_WORKING_VALUE(s_bal);
#undef VELMOR_WORKING_VALUE
  json.EndObject();
}

// Values recorded under one name in one block, in the order recorded.
template <typename T>
struct Named {
  std::vector<std::string> order;
  std::map<std::string, std::vector<T>> values;
  void Add(const std::string& name, T value) {
    auto& list = values[name];
    if (list.empty()) order.push_back(name);
    list.push_back(value);
  }
};

template <typename T>
void WriteNamed(JsonWriter& json, const char* key, const Named<T>& named) {
  json.BeginObject(key);
  for (const std::string& name : named.order) {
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

void WriteBlocks(JsonWriter& json, const ReportPass& pass) {
  struct Block {
    Named<double> results;
    Named<bool> verdicts;
  };
  std::vector<std::string> order;
  std::map<std::string, Block> blocks;
  const auto blockNamed = [&](const std::string& name) -> Block& {
    if (!blocks.count(name)) order.push_back(name);
    return blocks[name];
  };
  for (const ReportResult& r : pass.results) blockNamed(r.block).results.Add(r.name, r.value);
  for (const CheckRecord& c : pass.checks) blockNamed(c.block).verdicts.Add(c.name, c.passed);

  json.BeginObject("blocks");
  for (const std::string& name : order) {
    json.BeginObject(name);
    WriteNamed(json, "results", blocks[name].results);
    WriteNamed(json, "verdicts", blocks[name].verdicts);
    json.EndObject();
  }
  json.EndObject();
}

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

std::string ExportJson(const CVELMORDoc& doc, const ReportPass& pass) {
  JsonWriter json;
  json.BeginObject();
  WriteInputs(json, doc);
  WriteWorkingValues(json, pass.ws);
  json.Value("pageCount", pass.pageCount);
  WriteBlocks(json, pass);
  WriteChecks(json, pass.checks);
  json.EndObject();
  std::string out = json.Take();
  out += '\n';
  return out;
}
