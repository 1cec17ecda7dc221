#pragma once
// Routines stopped by an error so far (main thread), so that a caller awaiting one can tell it
// ended by an error rather than by finishing (the error itself is logged where it is caught).
#include <string>

namespace lt::platform {

struct RoutineFaults {
    unsigned long long count = 0;
    std::string last;
};
const RoutineFaults& RoutineFaultsSoFar();

}  // namespace lt::platform
