#include "home/medium_rectangle_ad.hpp"

#include "ads/ad_manager.hpp"
#include "ads/max_mediation_controller.hpp"

namespace lt {

namespace {

MaxMediationController* Backend() {
    // Only the facade the game started: asking for the instance would create one.
    if (!AdManager::Exists()) return nullptr;
    return AdManager::Instance()->maxMediation.get();
}

}  // namespace

void MediumRectangleAd::Show() {
    if (auto* backend = Backend()) backend->ShowMRec();
}

void MediumRectangleAd::Hide() {
    if (auto* backend = Backend()) backend->HideMRec();
}

}  // namespace lt
