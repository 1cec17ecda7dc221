#pragma once
// The root of the running application: owns the saved data, starts the services, switches
// scenes and keeps the coin balance.
#include "foundation/singleton.hpp"

namespace lt {

class GameManager : public Singleton<GameManager> {
public:
};

}  // namespace lt
