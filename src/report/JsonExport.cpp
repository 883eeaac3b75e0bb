#include "report/JsonExport.h"

#include <map>

#include "report/JsonWriter.h"

// The working values the export names. A block that adds members to
// CalcWorkspace adds one X(name) line here; the compiler checks the name.
#define VELMOR_WORKING_VALUES(X)                                                      \
  X(f_ck) X(E_cm) X(gamma_c) X(alpha_cc) X(c_bot) X(c_side) X(c_top) X(unitWeight)    \
  X(f_yk) X(E_s) X(gamma_s) X(f_ywk) X(phi_w) X(n_legs)                               \
  X(h_w) X(b_w) X(b_f) X(h_f) X(N_cp) X(M_Ed) X(V_Ed) X(M_Eqp)                        \
  X(k_1) X(k_2) X(k_3) X(k_4) X(k_t) X(shearX) X(shearV) X(L_span) X(q_k) X(t_strike) \
  X(phiT) X(barsT) X(gapT) X(phiC) X(barsC) X(gapC) X(phiA) X(barsA) X(gapA)          \
  X(layersT) X(layersC)                                                               \
  X(f_ctm) X(h) X(b) X(A_c) X(sigma_cp) X(eps_cu) X(xi_lim)                           \
  X(A_s) X(d) X(A_s2) X(d2) X(As2_over_As) X(d_over_h) X(d2_over_h) X(rho)            \
  X(f_cd) X(F_f) X(y_0) X(x_0) X(y) X(x) X(eps_s) X(sigma_s) X(F_s)                   \
  X(eps_s2) X(sigma_s2) X(F_s2) X(z_c) X(M_Rd) X(compressionSteelCounts)              \
  X(alpha_e) X(phi_eq) X(x_cr) X(xcr_over_h) X(hceff_over_h) X(sigma_s_cr)            \
  X(s_rmax) X(s_rmax_b) X(s_bars) X(sigma_s_qp)

namespace {

void WriteLayers(JsonWriter& json, const char* key, const LayerTable& rows) {
  json.BeginArray(key);
  for (const ReinforcementLayer& row : rows) {
    json.BeginObject();
    json.Value("diameter", row.diameter);
    json.Value("barCount", row.barCount);
    json.Value("clearGap", row.clearGap);
    json.EndObject();
  }
  json.EndArray();
}

void WriteInputs(JsonWriter& json, const CVELMORDoc& doc) {
  json.BeginObject("inputs");
#define VELMOR_INPUT(name) json.Value(#name, doc.name);
  VELMOR_INPUT(m_jobTitle) VELMOR_INPUT(m_client) VELMOR_INPUT(m_calculatedBy) VELMOR_INPUT(m_programOwner)
  VELMOR_INPUT(m_fck) VELMOR_INPUT(m_Ecm) VELMOR_INPUT(m_gammaC) VELMOR_INPUT(m_alphaCC)
  VELMOR_INPUT(m_coverBottom) VELMOR_INPUT(m_coverSide) VELMOR_INPUT(m_coverTop) VELMOR_INPUT(m_unitWeight)
  VELMOR_INPUT(m_concreteClass)
  VELMOR_INPUT(m_fyk) VELMOR_INPUT(m_Es) VELMOR_INPUT(m_gammaS) VELMOR_INPUT(m_fywk)
  VELMOR_INPUT(m_stirrupDia) VELMOR_INPUT(m_stirrupLegs)
  WriteLayers(json, "m_tension", doc.m_tension);
  WriteLayers(json, "m_compression", doc.m_compression);
  WriteLayers(json, "m_anchored", doc.m_anchored);
  VELMOR_INPUT(m_hw) VELMOR_INPUT(m_bw) VELMOR_INPUT(m_bf) VELMOR_INPUT(m_hf)
  VELMOR_INPUT(m_MEd) VELMOR_INPUT(m_VEd) VELMOR_INPUT(m_Ncp) VELMOR_INPUT(m_MEt)
  VELMOR_INPUT(m_k1) VELMOR_INPUT(m_k2) VELMOR_INPUT(m_k3) VELMOR_INPUT(m_k4) VELMOR_INPUT(m_kt)
  VELMOR_INPUT(m_shearX) VELMOR_INPUT(m_shearV)
  VELMOR_INPUT(m_span) VELMOR_INPUT(m_liveLoad) VELMOR_INPUT(m_ageAtStriking)
  VELMOR_INPUT(m_showAll) VELMOR_INPUT(m_showConcrete) VELMOR_INPUT(m_showSteel) VELMOR_INPUT(m_showBending)
  VELMOR_INPUT(m_showCracks) VELMOR_INPUT(m_showShearConcrete) VELMOR_INPUT(m_showStirrups)
  VELMOR_INPUT(m_showRequiredSteel) VELMOR_INPUT(m_showDeflection) VELMOR_INPUT(m_showSpare)
#undef VELMOR_INPUT
  json.EndObject();
}

void WriteWorkingValues(JsonWriter& json, const CalcWorkspace& ws) {
  json.BeginObject("workingValues");
#define VELMOR_WORKING_VALUE(name) json.Value(#name, ws.name);
  VELMOR_WORKING_VALUES(VELMOR_WORKING_VALUE)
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
  for (const ReportVerdict& v : pass.verdicts) blockNamed(v.block).verdicts.Add(v.name, v.ok);

  json.BeginObject("blocks");
  for (const std::string& name : order) {
    json.BeginObject(name);
    WriteNamed(json, "results", blocks[name].results);
    WriteNamed(json, "verdicts", blocks[name].verdicts);
    json.EndObject();
  }
  json.EndObject();
}

}  // namespace

std::string ExportJson(const CVELMORDoc& doc, const ReportPass& pass) {
  JsonWriter json;
  json.BeginObject();
  WriteInputs(json, doc);
  WriteWorkingValues(json, pass.ws);
  json.Value("pageCount", pass.pageCount);
  WriteBlocks(json, pass);
  json.EndObject();
  std::string out = json.Take();
  out += '\n';
  return out;
}
