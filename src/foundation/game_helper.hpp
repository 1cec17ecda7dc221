/*
 * Switches a whole collection of game objects on or off, passing over null entries.
 */
#pragma once
// Bulk activation.
#include <vector>

#include "platform/game_object.hpp"

namespace lt {

class GameHelper {
public:
    template <typename Collection>
    static void SetActive(const Collection* objects, bool on) {
        if (!objects) return;
        for (auto* go : *objects)
            if (go) go->SetActive(on);
    }
    // Passing the address picks the template overload, so the loop exists once.
    static void SetActive(const std::vector<platform::GameObject*>& objects, bool on) {
        SetActive(&objects, on);
    }
};

}  // namespace lt
