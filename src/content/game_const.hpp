#pragma once
// Build constants. The attribution developer key is a deployment setting
// ("attribution.devKey"), read from the settings so that no key lives in the code.
#include <string>

namespace lt {

struct GameConst {
    static std::string AttributionDevKey();
};

}  // namespace lt
