// The values each report block shows, by name, as the JSON export lists them
// under the block: a block's new value goes into its list here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/Calculate.h"

struct NamedResult {
  std::string name;
  double value = 0;
};

// The results of the block with this key ("concrete", "bending", …) in the
// order the block shows them; a name may come more than once.
std::vector<NamedResult> BlockResults(std::string_view block, const Results& results);
