#pragma once
// Named sorting layers, drawn in their order (a later layer draws over an earlier one). A layer
// is referred to by a stable id (what renderers and canvases store) or by its name.
#include <string>
#include <string_view>
#include <vector>

namespace lt::platform {

class SortingLayer {
public:
    // The layers in drawing order. Replaces the list; ids of names that stay keep their value.
    // "Default" is always present (added first if missing).
    static void Define(const std::vector<std::string>& namesInOrder);
    static std::vector<std::string> Names();

    // Id of a layer name; an unknown name is reported once and reads as "Default".
    static int NameToID(std::string_view name);
    static std::string IDToName(int id);
    // The drawing position of a layer (0 = drawn first); unknown ids sort as "Default".
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name) {
        return GetLayerValueFromID(NameToID(name));
    }
    static bool IsValid(int id);
    static constexpr int kDefaultId = 0;
};

}  // namespace lt::platform
