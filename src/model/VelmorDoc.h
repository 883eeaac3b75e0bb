// The project: every input of one beam cross-section design, with its defaults.
// Plain public members, no behaviour: dialogs, the report pass and the file
// commands read and write them directly.
#pragma once

#include <array>
#include <string>

// One row of a bar-layer table. Row 0 stands for the stirrup; rows 1..10 are layers.
struct ReinforcementLayer {
  double diameter = 0;  // bar diameter, mm
  double barCount = 0;  // number of bars; fractional values are kept as typed
  double clearGap = 0;  // mm; row 1: to the stirrup, row k: to layer k - 1
};

constexpr int kLayerRows = 11;    // rows 0..10
constexpr int kShearPoints = 11;  // points 0..10

using LayerTable = std::array<ReinforcementLayer, kLayerRows>;

class CVELMORDoc {
 public:
  // Job information (UTF-8).
  std::string m_jobTitle = "DEMO(töö nimi)";
  std::string m_client = "DEMO....(töö teliija)";
  std::string m_calculatedBy = "DEMO";
  std::string m_programOwner = "DEMO";

  // Concrete.
  double m_fck = 30;     // MPa
  double m_Ecm = 33000;  // MPa
  double m_gammaC = 1.5;
  double m_alphaCC = 1.0;
  double m_coverBottom = 40;  // mm
  double m_coverSide = 40;    // mm
  double m_coverTop = 40;     // mm
  double m_unitWeight = 25;   // kN/m³
  int m_concreteClass = 4;    // index in ConcreteClassTable (C30/37)

  // Reinforcing steel.
  double m_fyk = 500;    // MPa
  double m_Es = 200000;  // MPa
  double m_gammaS = 1.15;
  double m_fywk = 500;       // MPa
  double m_stirrupDia = 10;  // mm
  double m_stirrupLegs = 2;

  // Bar layers, rows 0..10.
  LayerTable m_tension = DefaultTension();
  LayerTable m_compression = DefaultCompression();
  LayerTable m_anchored = DefaultAnchored();

  // Cross-section: web h_w × b_w with a flange b_f × h_f on top; a bottom
  // flange b_f,a × h_f,a takes the lowest h_f,a of the web's height.
  double m_hw = 900;  // mm
  double m_bw = 600;  // mm
  double m_bf = 0;    // mm
  double m_hf = 400;  // mm
  double m_bfa = 0;   // mm, 0 when there is no bottom flange
  double m_hfa = 0;   // mm

  // Design forces and crack data.
  double m_MEd = 500;  // kNm, positive with the bottom in tension
  double m_VEd = 500;  // kN
  double m_Ncp = 0;    // kN
  double m_MEt = 400;  // kNm, quasi-permanent combination
  double m_MEk = 0;    // kNm, characteristic combination; 0 when not given
  double m_NEt = 0;    // kN, quasi-permanent axial force, compression positive
  double m_k1 = 0.8;
  double m_k2 = 0.5;
  double m_k3 = 3.4;
  double m_k4 = 0.425;
  double m_kt = 0.4;    // long-term loading: M_Et is the quasi-permanent moment
  double m_wMax = 0.3;  // mm, the crack-width limit

  // Shear-force diagram: abscissae in m, shear forces in kN.
  std::array<double, kShearPoints> m_shearX = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  std::array<double, kShearPoints> m_shearV = {600, 600, 500, 400, 300, 200, 150, 100, 75, 50, 25};

  // Deflection data.
  double m_span = 12;           // m
  double m_liveLoad = 5;        // kN/m
  double m_ageAtStriking = 14;  // days
  double m_RH = 50;             // %, relative humidity of the surroundings

  // Report selection (1 = block selected).
  int m_showAll = 0;
  int m_showConcrete = 0;
  int m_showSteel = 0;
  int m_showBending = 0;
  int m_showCracks = 0;
  int m_showShearConcrete = 0;
  int m_showStirrups = 0;
  int m_showRequiredSteel = 0;
  int m_showDeflection = 0;
  int m_showSpare = 0;

 private:
  static LayerTable DefaultTension() {
    LayerTable t{};
    t[1] = {24, 6, 0};
    t[2] = {0, 0, 10};
    t[3] = {0, 0, 10};
    return t;
  }
  static LayerTable DefaultCompression() {
    LayerTable t{};
    t[1] = {12, 4, 0};
    t[2] = {20, 0, 40};
    return t;
  }
  static LayerTable DefaultAnchored() {
    LayerTable t{};
    t[1] = {16, 8, 0};
    t[2] = {20, 0, 10};
    t[3] = {16, 0, 10};
    return t;
  }
};
