/*
 * Works out the medium rectangle's place from the screen size alone, and decides anew from the
 * current popups and banner state whether it must be held back.
 */
#include "ads/ad_layout.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "ui/gui_manager.hpp"

namespace lt {

platform::Vec2 AdLayout::MRecPoint(float w, float h) {
    const float x = (w - kMRecWidth) * 0.5f;
    // At h = 1080 the bottom edge is min(918, 990) = 918, so y = 668. Below h = 600 the banner
    // slot decides: h = 500 gives min(425, 410) - 250 = 160. Under 340 the result would be
    // negative and is raised to 0.
    const float y = std::min(h * 0.85f, h - kBannerSlot) - kMRecHeight;
    return {x, std::max(0.0f, y)};
}

void AdLayout::Apply(AdManager& ads) {
    AdmobManager* network = ads.admobManager.get();
    const int popups =
        GUIManager::Exists() ? static_cast<int>(GUIManager::Instance()->ShowingPopups().size()) : 0;
    bool expanded = network && network->IsBannerExpanded();
    if (expanded && popups > 0) {
        network->CollapseBanner();
        // The collapse counts at once, so the suspension below rests on the popups alone.
        expanded = false;
    }
    if (MaxMediationController* mediation = ads.maxMediation.get()) {
        mediation->NotePopupsOpen(popups);
        mediation->SuspendMRec(expanded || popups > mediation->MRecPopupDepth());
    }
}

}  // namespace lt
