// Templates of the ad prompts, built from the design system.
#include "app/templates/ads_templates.hpp"

#include "ads/popup_inter_ads_notif.hpp"
#include "ads/popup_no_ads.hpp"
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "platform/transform.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/panel_templates.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Transform;

namespace {

// The text starts at the count of 3, made by the popup's own CountdownText so that it has the same
// form as any later text from that function. The popup keeps the timer text; the thanks line is
// fixed and needs no field.
UIPanel* BuildInterAdsNotif(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Ad Break";
    look.size = {900, 420};
    // The ad is on its way: nothing to close.
    look.closeButton = false;
    auto* popup = kit::BuildPopup<PopupInterAdsNotif>(parent, look, &parts);
    popup->timer = kit::NewText(parts.body, "Timer", PopupInterAdsNotif::CountdownText(3),
                                kit::TextStyle::Heading);
    kit::Fill(popup->timer->rectTransform(), 20, 110, 20, 30);
    platform::Text* thanks = kit::NewText(
        parts.body, "Thanks", "Thanks for keeping the music free!", kit::TextStyle::Caption);
    kit::Fill(thanks->rectTransform(), 20, 20, 20, 170);
    return popup;
}

// Builds both states of the popup in the same place at the bottom: the button that offers the
// video and the line for a running ad-free period. The popup gets both objects, tryButton and
// periodRunning, and a new popup starts with the offer.
UIPanel* BuildNoAds(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "No Ads";
    look.size = {940, 640};
    auto* popup = kit::BuildPopup<PopupNoAds>(parent, look, &parts);
    platform::Image* icon = kit::NewImage(parts.body, "Icon", kit::Sprite("icon_no_ads"));
    icon->preserveAspect = true;
    // The icon is decoration and must not take taps.
    icon->raycastTarget = false;
    kit::Place(icon->rectTransform(), {0.5f, 1}, {0, -6}, {150, 150}, {0.5f, 1});
    platform::Text* offer =
        kit::NewText(parts.body, "Offer", "Watch one short video and play 3 minutes without ads!",
                     kit::TextStyle::Body, platform::TextAnchor::UpperCenter);
    kit::Fill(offer->rectTransform(), 40, 196, 40, 176);

    ZOButton* tryButton =
        kit::NewButton(parts.body, "TryButton", kit::ButtonStyle::Primary, "Watch", {420, 132});
    kit::Place(tryButton->rectTransform(), {0.5f, 0}, {0, 40}, {420, 132}, {0.5f, 0});
    platform::Image* badge = kit::NewBadge(tryButton->transform(), kit::Badge::Ad);
    // A child of the button, so it moves and hides with it. Anchor and pivot are both the top
    // right corner, so the badge sticks out 18 units to the right and above.
    kit::Place(badge->rectTransform(), {1, 1}, {18, 18}, {96, 60}, {1, 1});
    // The handler tests this reference on each click, so a click that finds the popup gone does
    // nothing.
    platform::Ref<PopupNoAds> ref(popup);
    tryButton->onClick.AddListener([ref] {
        if (ref) ref->TryNoAds();
    });
    popup->tryButton = tryButton->gameObject();

    platform::Text* running = kit::NewText(
        parts.body, "PeriodRunning", "Enjoy the music: no ads for now!", kit::TextStyle::Heading);
    kit::Place(running->rectTransform(), {0.5f, 0}, {0, 60}, {760, 100}, {0.5f, 0});
    popup->periodRunning = running->gameObject();
    // Hidden from the start, as it would lie over the button.
    running->gameObject()->SetActive(false);
    return popup;
}

}  // namespace

void RegisterAdsTemplates() {
    // The key is the same as the panel's class name; a renamed panel needs its key changed along
    // with whatever opens it by that name.
    PanelTemplates::Register("PopupInterAdsNotif", BuildInterAdsNotif);
    PanelTemplates::Register("PopupNoAds", BuildNoAds);
}

}  // namespace lt::app
