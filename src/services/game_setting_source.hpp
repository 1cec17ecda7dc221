#pragma once
// Where the services read the authored game setting (analytics event prefix, plain game version,
// store id): the game manager's, or the initial values while there is none. Read at each use, so
// a changed value counts from the next call on. Tests and tools may supply their own.
#include <functional>

#include "content/zo_game_setting.hpp"

namespace lt {

class GameSettingSource {
public:
    using Provider = std::function<ZOGameSetting()>;

    static ZOGameSetting Current();
    // Replaces where the setting comes from; an empty provider restores the game manager's.
    static void SetProvider(Provider provider);
};

}  // namespace lt
