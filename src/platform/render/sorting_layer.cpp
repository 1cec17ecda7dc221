/*
 * Holds one ordered list of layers for the whole program, where a layer's index is its drawing
 * position and its id is a separate number. Define replaces the list, and the other methods search
 * it from the front. Stored ids therefore survive a reordering, while positions have to be asked
 * for again.
 */
#include "platform/render/sorting_layer.hpp"

#include <algorithm>
#include <set>

#include "platform/log.hpp"

namespace lt::platform {
namespace {

struct Layer {
    std::string name;
    int id;
};

struct Registry {
    // Drawing order. The defaults cover the stage and the interface; the game may redefine.
    std::vector<Layer> layers = {{"Background", 1}, {"Default", 0}, {"Stage", 2},
                                 {"Foreground", 3}, {"UI", 4},      {"Popup", 5},
                                 {"Tutorial", 6},   {"Overlay", 7}};
    // Only grows, so the id of a dropped layer is not handed to another name.
    int nextId = 8;
    // Names already reported. Define does not clear it.
    std::set<std::string, std::less<>> warned;
};

Registry& Reg() {
    static Registry registry;
    return registry;
}

}  // namespace

void SortingLayer::Define(const std::vector<std::string>& namesInOrder) {
    auto& reg = Reg();
    std::vector<Layer> next;
    // Searches the old list, which stays in place until the final move. A name dropped by one
    // Define and brought back by a later one gets a new id.
    auto idOf = [&](const std::string& name) {
        for (auto& l : reg.layers)
            if (l.name == name) return l.id;
        return name == "Default" ? kDefaultId : reg.nextId++;
    };
    if (std::find(namesInOrder.begin(), namesInOrder.end(), "Default") == namesInOrder.end())
        next.push_back({"Default", kDefaultId});
    for (const auto& name : namesInOrder) {
        // The first of repeated names sets the position. Testing before idOf keeps a repeated new
        // name from using up a second id.
        bool dup =
            std::any_of(next.begin(), next.end(), [&](const Layer& l) { return l.name == name; });
        if (!dup) next.push_back({name, idOf(name)});
    }
    // From the initial list, Define({"UI", "Game"}) leaves Default with id 0, UI with 4 and Game
    // with 8.
    reg.layers = std::move(next);
}

std::vector<std::string> SortingLayer::Names() {
    std::vector<std::string> out;
    for (auto& l : Reg().layers) out.push_back(l.name);
    return out;
}

int SortingLayer::NameToID(std::string_view name) {
    auto& reg = Reg();
    for (auto& l : reg.layers)
        if (l.name == name) return l.id;
    if (reg.warned.insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer '" + std::string(name) + "'; using Default");
    return kDefaultId;
}

std::string SortingLayer::IDToName(int id) {
    for (auto& l : Reg().layers)
        if (l.id == id) return l.name;
    return {};
}

int SortingLayer::GetLayerValueFromID(int id) {
    auto& layers = Reg().layers;
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (layers[i].id == id) return static_cast<int>(i);
    // The recursion ends because Define keeps a layer with the default id in the list.
    return GetLayerValueFromID(kDefaultId);
}

bool SortingLayer::IsValid(int id) {
    auto& layers = Reg().layers;
    return std::any_of(layers.begin(), layers.end(), [id](const Layer& l) { return l.id == id; });
}

}  // namespace lt::platform
