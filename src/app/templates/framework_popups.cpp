// Templates of the framework's own popups: the toast, the no-connection popup and the tutorial
// popup.
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "app/templates/ui_templates.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/popup_no_internet.hpp"
#include "ui/popup_notification.hpp"
#include "ui/popup_tutorial.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Transform;

namespace {

// Builds the toast: BuildPopup creates the panel and fills `parts`, then the builder repositions
// the frame and adds one text. The message starts empty and is exposed through txtMessage, so the
// wording can be set later without rebuilding the panel.
UIPanel* BuildToast(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.size = {1120, 132};
    look.position = {0, 0};
    look.motion = kit::Motion::SlideDown;
    look.closeButton = false;
    look.backdrop = false;
    look.dark = true;
    look.blocksInput = false;  // the game stays playable under a toast
    auto* toast = kit::BuildPopup<PopupNotification>(parent, look, &parts);
    // Below the screens' top bars, above the stage.
    kit::Place(parts.frame, {0.5f, 1}, {0, -230}, look.size);
    kit::Fill(parts.body, 40, 18, 40, 18);
    toast->txtMessage = kit::NewText(parts.body, "Message", "", kit::TextStyle::Counter);
    kit::Fill(toast->txtMessage->rectTransform());
    // The strip has a fixed height, so the text adapts to it: a long message shrinks from 42 down
    // to 22 at the smallest.
    toast->txtMessage->resizeTextForBestFit = true;
    toast->txtMessage->resizeTextMinSize = 22;
    toast->txtMessage->resizeTextMaxSize = 42;
    return toast;
}

UIPanel* BuildNoInternet(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "No Connection";
    look.size = {800, 600};
    auto* popup = kit::BuildPopup<PopupNoInternet>(parent, look, &parts);
    platform::Image* badge = kit::NewImage(parts.body, "Icon", kit::Disc(), kit::Palette::coral);
    // Anchor and pivot are both top centre, so the badge covers 20 to 170 units below the body's
    // top edge.
    kit::Place(badge->rectTransform(), {0.5f, 1}, {0, -20}, {150, 150}, {0.5f, 1});
    badge->raycastTarget = false;
    platform::Text* mark = kit::NewText(badge->transform(), "Mark", "!", kit::TextStyle::Display);
    // The bottom inset of 8 moves the centre of the mark's rectangle up by 4 units.
    kit::Fill(mark->rectTransform(), 0, 8, 0, 0);
    platform::Text* message =
        kit::NewText(parts.body, "Message", "Please check your internet connection and try again.",
                     kit::TextStyle::Body, platform::TextAnchor::UpperCenter);
    // Insets run left, bottom, right, top. The top 190 clears the badge, which ends at 170, and
    // the bottom 150 clears the button, which reaches 10 + 116 = 126. Change them together with
    // those sizes.
    kit::Fill(message->rectTransform(), 20, 150, 20, 190);
    ZOButton* ok =
        kit::NewButton(parts.body, "OkButton", kit::ButtonStyle::Primary, "OK", {300, 116});
    kit::Place(ok->rectTransform(), {0.5f, 0}, {0, 10}, {300, 116}, {0.5f, 0});
    // The click handler keeps a Ref and tests it before use, so a click does nothing once the Ref
    // no longer yields a popup.
    platform::Ref<PopupNoInternet> ref(popup);
    ok->onClick.AddListener([ref] {
        if (ref) ref->Close();
    });
    return popup;
}

UIPanel* BuildTutorialPopup(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "How to Play";
    look.size = {940, 600};
    auto* popup = kit::BuildPopup<PopupTutorial>(parent, look, &parts);
    platform::Text* message =
        kit::NewText(parts.body, "Message", "Drag a track onto a performer to add it to the mix.",
                     kit::TextStyle::Body, platform::TextAnchor::UpperCenter);
    // The bottom inset of 170 leaves 26 units above the button, whose top is at 20 + 124 = 144.
    kit::Fill(message->rectTransform(), 40, 170, 40, 40);
    ZOButton* ok = kit::NewButton(parts.body, "OkButton", kit::ButtonStyle::Primary, "Got it!");
    kit::Place(ok->rectTransform(), {0.5f, 0}, {0, 20}, {360, 124}, {0.5f, 0});
    platform::Ref<PopupTutorial> ref(popup);
    ok->onClick.AddListener([ref] {
        if (ref) ref->Close();
    });
    return popup;
}

}  // namespace

// Passes the builders as functions, so no popup is created here.
void RegisterFrameworkPopups() {
    PanelTemplates::Register("PopupNotification", BuildToast);
    PanelTemplates::Register("PopupNoInternet", BuildNoInternet);
    PanelTemplates::Register("PopupTutorial", BuildTutorialPopup);
}

}  // namespace lt::app
