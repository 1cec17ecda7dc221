#pragma once
// Finding objects by PATH: a "/"-separated list of object names from the scene roots.
// "Name[i]" keeps the i-th match (0-based, tree order) of that step, "**" matches any depth:
//   **/PlayScreen/**/TrackButton[2]
// Only active objects take part, as a player only sees those.
#include <string>
#include <string_view>
#include <vector>

namespace lt::platform {

class GameObject;

class ObjectPath {
public:
    // All matches in tree order; an error text when the path itself is malformed.
    static std::vector<GameObject*> FindAll(std::string_view path, std::string* error = nullptr);
    static GameObject* Find(std::string_view path, std::string* error = nullptr);
    // "Root/Child/Leaf" of an object.
    static std::string PathOf(const GameObject* object);
};

}  // namespace lt::platform
