#pragma once
// Holder of the authored content and tuning, shared by reference for the whole run.
#include "foundation/singleton.hpp"

namespace lt {

class ConfigManager : public Singleton<ConfigManager> {
public:
};

}  // namespace lt
