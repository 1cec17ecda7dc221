/*
 * Keeps one shared set of steps, empty until Install replaces it whole.
 */
#include "player/game_flow.hpp"

namespace lt {

GameFlow& GameFlow::Installed() {
    static GameFlow flow;
    return flow;
}

void GameFlow::Install(GameFlow flow) {
    Installed() = std::move(flow);
}

}  // namespace lt
