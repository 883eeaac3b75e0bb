/*
 * Finds the centre-to-centre spacing of stirrup legs across the shear web and checks it against
 * 0.75·d, capped at 600 mm.
 */
#include "calc/StirrupLegs.h"

#include <algorithm>

#include "calc/ShearDepth.h"
#include "calc/ShearWidth.h"

LegSpacing ComputeLegSpacing(const CalcWorkspace& ws) {
  LegSpacing r;
  r.b_w = ShearWidth(ws);
  // A leg count of one or less is treated as a single leg, so n_legs − 1 is never a divisor of
  // zero.
  r.singleLeg = !(ws.n_legs > 1);
  r.s_t =
      r.singleLeg ? r.b_w - 2 * ws.c_side : (r.b_w - 2 * ws.c_side - ws.phi_w) / (ws.n_legs - 1);
  r.d = ShearDepth(ws);
  // 9.2.2(8) (9.8N): s_t,max = 0.75·d ≤ 600 mm.
  r.s_t_max = std::min(0.75 * r.d, 600.0);
  r.check = MakeCheck("stirrups", "s_t", "9.2.2(8)", r.s_t, r.s_t_max, "mm");
  return r;
}
