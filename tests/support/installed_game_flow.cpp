// Every suite that links the whole game runs with the game flow the app installs at start-up
// (services, home, the modes, ads and analytics at the game manager's turning points), as the
// game itself does; without it the game manager would start nothing above the saved game.
#include "app/game_wiring.hpp"

namespace {

const bool kInstalled = [] {
    lt::app::RegisterGameFlow();
    return true;
}();

}  // namespace
