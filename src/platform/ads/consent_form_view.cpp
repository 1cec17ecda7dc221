/*
 * Builds the consent dialog in code and passes the player's choice to a callback. Open creates the
 * canvas, attaches the view to it and wires both buttons to Answer, which removes the whole dialog
 * and then reports the choice.
 */
#include "platform/ads/consent_form_view.hpp"

#include "platform/ads/house_ad_widgets.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/default_controls.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace lt::platform {

ConsentFormView* ConsentFormView::Open(std::function<void(bool allow)> answered) {
    Canvas* canvas =
        HouseAdWidgets::CreateCanvas("ConsentForm", HouseAdWidgets::kConsentOrder, false);
    Transform* root = canvas->transform();
    Image* dim = DefaultControls::CreateImage("Dim", root, nullptr, Color(0, 0, 0, 0.6f));
    dim->rectTransform()->StretchToParent();

    Image* card = DefaultControls::CreateImage("Card", root, nullptr, Color::FromRgb(0xf7f3ff));
    card->rectTransform()->SetSizeDelta({1000, 560});
    Text* title = DefaultControls::CreateText("Title", card->transform(), "Your privacy", 56,
                                              Color::FromRgb(0x1b1230), TextAnchor::MiddleCenter);
    // Anchored along the card's top edge, so the width delta is relative to the card: 1000 - 80 =
    // 920 wide, and 80 high.
    title->rectTransform()->SetAnchors({0, 1}, {1, 1});
    title->rectTransform()->SetPivot({0.5f, 1});
    title->rectTransform()->SetAnchoredPosition({0, -40});
    title->rectTransform()->SetSizeDelta({-80, 80});
    Text* body = DefaultControls::CreateText(
        "Body", card->transform(),
        "We and our ad partners would like to use data from this device to show you ads. "
        "You can change your choice later.",
        34, Color::FromRgb(0x3b3350), TextAnchor::MiddleCenter);
    // Spans 40% to 80% of the card's height, 224 to 448 of 560, which keeps it between the title
    // and the buttons.
    body->rectTransform()->SetAnchors({0, 0.4f}, {1, 0.8f});
    body->rectTransform()->SetSizeDelta({-120, 0});

    Button* allow = HouseAdWidgets::CreateButton("ConsentAllowButton", card->transform(), "Consent",
                                                 {380, 110}, Color::FromRgb(0x3aa7ff), 40);
    allow->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    allow->rectTransform()->SetPivot({0.5f, 0});
    // With a width of 380 centred on 210, this button covers 20 to 400 right of the middle; the
    // other mirrors it, leaving a gap of 40.
    allow->rectTransform()->SetAnchoredPosition({210, 50});
    Button* deny =
        HouseAdWidgets::CreateButton("ConsentDenyButton", card->transform(), "Do not consent",
                                     {380, 110}, Color::FromRgb(0x8a829c), 36);
    deny->rectTransform()->SetAnchors({0.5f, 0}, {0.5f, 0});
    deny->rectTransform()->SetPivot({0.5f, 0});
    deny->rectTransform()->SetAnchoredPosition({-210, 50});

    auto* view = canvas->gameObject()->AddComponent<ConsentFormView>();
    view->_answered = std::move(answered);
    // The listeners hold a Ref rather than the raw pointer, so a press after the view has gone
    // does nothing.
    Ref<ConsentFormView> self(view);
    allow->onClick.AddListener([self] {
        if (self) self->Answer(true);
    });
    deny->onClick.AddListener([self] {
        if (self) self->Answer(false);
    });
    return view;
}

void ConsentFormView::Answer(bool allow) {
    // Taking the callback out first means a second press before the object is gone reports
    // nothing. The explicit nullptr is needed because a moved-from std::function has an
    // unspecified value.
    auto answered = std::move(_answered);
    _answered = nullptr;
    GameObject::Destroy(gameObject());
    if (answered) answered(allow);
}

}  // namespace lt::platform
