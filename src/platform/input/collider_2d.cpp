/*
 * Lists every existing collider: construction adds it, destruction removes it.
 */
#include "platform/input/collider_2d.hpp"

#include <algorithm>

namespace lt::platform {
namespace {
std::vector<Collider2D*>& Registry() {
    // Created on first use, so it exists before any collider registers.
    static std::vector<Collider2D*> all;
    return all;
}
}  // namespace

Collider2D::Collider2D() {
    Registry().push_back(this);
}
Collider2D::~Collider2D() {
    std::erase(Registry(), this);
}
const std::vector<Collider2D*>& Collider2D::All() {
    return Registry();
}

}  // namespace lt::platform
