/*
 * Holds the one installed interface raycaster as a plain pointer without owning it; another
 * Install replaces it, and nullptr removes it.
 */
#include "platform/input/interface_raycaster.hpp"

namespace lt::platform {
namespace {

InterfaceRaycaster*& Slot() {
    static InterfaceRaycaster* installed = nullptr;
    return installed;
}

}  // namespace

void InterfaceRaycaster::Install(InterfaceRaycaster* raycaster) {
    Slot() = raycaster;
}

InterfaceRaycaster* InterfaceRaycaster::Installed() {
    return Slot();
}

}  // namespace lt::platform
