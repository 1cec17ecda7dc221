#include "app/templates/freeplay_templates.hpp"

#include "ads/banner_padding_adapter.hpp"
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/pause_button.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/track_button.hpp"
#include "platform/game_object.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/layout_element.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/panel_templates.hpp"
#include "ui/tutorial_controller.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

constexpr float kTopBarHeight = 170;
constexpr float kTrackRowHeight = 188;
constexpr Vec2 kTrackIconSize{116, 116};
constexpr Vec2 kTrackSlotSize{126, 126};
constexpr float kTrackNameHeight = 46;
constexpr float kPauseSize = 150;
// The pause button is drawn above the screen's dimming while paused.
constexpr int kPauseSortingOrder = 100;

platform::SpritePtr Ring() {
    static platform::SpritePtr ring = platform::ProceduralSprites::Ring(192, 18);
    return ring;
}

lt::PauseButton* BuildPauseButton(Transform* parent) {
    Image* face = kit::NewImage(parent, "PauseButton", kit::Disc(), kit::Palette::plum);
    kit::Place(face->rectTransform(), {0, 1}, {40, -14}, {kPauseSize, kPauseSize}, {0, 1});
    auto* canvas = face->gameObject()->AddComponent<platform::Canvas>();
    canvas->SetSortingLayerName("UI");
    canvas->sortingOrder = kPauseSortingOrder;

    Image* track = kit::NewPicture(face->transform(), "Ring", Ring(), Color{1, 1, 1, 0.22f});
    kit::Fill(track->rectTransform());
    Image* progress = kit::NewPicture(face->transform(), "Progress", Ring(), kit::Palette::gold);
    kit::Fill(progress->rectTransform());
    progress->type = Image::Type::Filled;
    progress->fillMethod = platform::FillMethod::Radial360;
    progress->fillOrigin = 2;  // top
    progress->fillClockwise = true;
    progress->fillAmount = 0;
    Image* pauseIcon = kit::NewPicture(face->transform(), "PauseIcon", kit::Sprite("icon_pause"));
    kit::Place(pauseIcon->rectTransform(), {0.5f, 0.5f}, {0, 0}, {76, 76});
    Image* playIcon = kit::NewPicture(face->transform(), "PlayIcon", kit::Sprite("icon_play"));
    kit::Place(playIcon->rectTransform(), {0.5f, 0.5f}, {6, 0}, {76, 76});

    auto* pause = face->gameObject()->AddComponent<lt::PauseButton>();
    pause->canvas = canvas;
    pause->pause = pauseIcon->gameObject();
    pause->play = playIcon->gameObject();
    pause->progress = progress;

    auto* button = face->gameObject()->AddComponent<ZOButton>();
    button->targetGraphic = face;
    kit::AddPressFeedback(face->gameObject());
    platform::Ref<lt::PauseButton> ref(pause);
    button->onClick.AddListener([ref] {
        if (ref) ref->TogglePause();
    });
    return pause;
}

// The row of track buttons along the bottom edge; returns the container of the buttons.
Transform* BuildTrackRow(Transform* parent) {
    RectTransform* row = kit::NewRect(parent, "TrackRow");
    row->SetAnchors({0, 0}, {1, 0});
    row->SetPivot({0.5f, 0});
    row->SetSizeDelta({0, kTrackRowHeight});
    row->SetAnchoredPosition({0, 0});
    Image* shelf = kit::NewPicture(row, "Shelf", kit::Rounded(), Color::FromRgb(0x120c24, 0.55f));
    kit::Fill(shelf->rectTransform(), 16, 10, 16, 0);

    RectTransform* viewport = kit::NewRect(row, "Viewport");
    kit::Fill(viewport, 24, 0, 24, 0);
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    // Catches drags in the gaps between the buttons, which scroll the row.
    Image* catcher = viewport->gameObject()->AddComponent<Image>();
    catcher->color = Color::Clear();

    RectTransform* content = kit::NewRect(viewport, "Content");
    // Pinned by its centre: a row that fits sits in the middle.
    content->SetAnchors({0.5f, 0}, {0.5f, 1});
    content->SetPivot({0.5f, 0.5f});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    layout->spacing = 10;
    // Room below the slots for the names that hang under them.
    layout->padding = {12, 12, 4, 4 + kTrackNameHeight};
    layout->childAlignment = platform::TextAnchor::MiddleCenter;
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;

    auto* scroll = row->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = platform::ScrollRect::MovementType::Elastic;
    return content;
}

ZOButton* BuildCampaignButton(Transform* parent) {
    ZOButton* button = kit::NewButton(parent, "CampaignButton", kit::ButtonStyle::Warning,
                                      "Challenge", {330, 124});
    kit::Place(button->rectTransform(), {1, 1}, {-194, -26}, {330, 124}, {1, 1});
    if (Transform* label = button->transform()->Find("Label"))
        kit::Fill(label->rectTransform(), 96, 10, 24, 6);
    Image* trophy = kit::NewPicture(button->transform(), "Trophy", kit::Sprite("icon_trophy"));
    kit::Place(trophy->rectTransform(), {0, 0.5f}, {22, 4}, {78, 78}, {0, 0.5f});
    button->gameObject()->AddComponent<platform::Canvas>();  // lifted by the campaign hint
    return button;
}

}  // namespace

TrackButton* BuildTrackButton(Transform* parent) {
    // The button is the icon's slot: the icon rests at its centre (local zero) and comes back
    // there after a drag; the name hangs below it.
    RectTransform* rt = kit::NewRect(parent, "TrackButton");
    rt->SetSizeDelta(kTrackSlotSize);
    auto* canvas = rt->gameObject()->AddComponent<platform::Canvas>();  // lifted by the drag hint

    Image* socket = kit::NewPicture(rt, "Socket", kit::Rounded(), Color{1, 1, 1, 0.16f});
    kit::Fill(socket->rectTransform(), 4, 4, 4, 4);

    RectTransform* item = kit::NewRect(rt, "DragItem");
    kit::Place(item, {0.5f, 0.5f}, {0, 0}, kTrackIconSize);
    Image* iconOn = kit::NewImage(item, "IconOn", nullptr);
    kit::Fill(iconOn->rectTransform());
    iconOn->preserveAspect = true;
    Image* iconOff = kit::NewImage(item, "IconOff", nullptr);
    kit::Fill(iconOff->rectTransform());
    iconOff->preserveAspect = true;
    // The fingertip holds the icon by its lower edge, so the icon stays in view above it.
    RectTransform* tip = kit::NewRect(item, "Pivot");
    kit::Place(tip, {0.5f, 0}, {0, -10}, {0, 0});

    RectTransform* lock = kit::NewRect(rt, "Lock");
    kit::Fill(lock);
    Image* veil = kit::NewPicture(lock, "Veil", kit::Rounded(), Color::FromRgb(0x120c24, 0.45f));
    kit::Fill(veil->rectTransform(), 8, 8, 8, 8);
    Image* padlock = kit::NewPicture(lock, "Padlock", kit::Sprite("icon_lock"));
    kit::Place(padlock->rectTransform(), {0.5f, 0.5f}, {0, 4}, {72, 72});
    Image* ad = kit::NewBadge(lock, kit::Badge::Ad);
    kit::Place(ad->rectTransform(), {1, 1}, {8, 10}, {84, 40}, {1, 1});
    // The coin price beside the ad mark: a tag along the slot's foot that buys the track.
    ZOButton* buy =
        kit::NewButton(lock, "UnlockCoinsButton", kit::ButtonStyle::Warning, "", {118, 44});
    kit::Place(buy->rectTransform(), {0.5f, 0}, {0, -6}, {118, 44}, {0.5f, 0});
    Image* coin = kit::NewPicture(buy->transform(), "Coin", kit::Sprite("coin"));
    kit::Place(coin->rectTransform(), {0, 0.5f}, {4, 1}, {34, 34}, {0, 0.5f});
    platform::Text* price = nullptr;
    if (Transform* label = buy->transform()->Find("Label")) {
        kit::Fill(label->rectTransform(), 38, 6, 8, 3);
        price = label->GetComponent<platform::Text>();
    }

    platform::Text* name = kit::NewText(rt, "Name", "", kit::TextStyle::Caption);
    // No wider than the slot, so that the row's spacing keeps neighbouring names apart; a long
    // name takes two lines rather than shrinking out of reach.
    kit::Place(name->rectTransform(), {0.5f, 0}, {0, -2}, {kTrackSlotSize.x, kTrackNameHeight},
               {0.5f, 1});
    name->raycastTarget = false;
    name->color = kit::Palette::white;
    name->outlineWidth = 2;
    name->outlineColor = kit::Palette::outline;
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = 16;
    name->resizeTextMaxSize = 26;
    name->wrap = true;

    auto* drag = item->gameObject()->AddComponent<DragableItem>();
    drag->pivot = tip;

    auto* button = rt->gameObject()->AddComponent<TrackButton>();
    button->canvas = canvas;
    button->dragItem = drag;
    button->iconOn = iconOn;
    button->iconOff = iconOff;
    button->lockIcon = lock->gameObject();
    button->trackName = name;
    button->unlockPrice = price;
    platform::Ref<TrackButton> buyer(button);
    buy->onClick.AddListener([buyer] {
        if (buyer) buyer->UnlockWithCoins();
    });

    platform::Ref<TrackButton> ref(button);
    drag->onDrag.AddListener([ref](platform::PointerEventData& e) {
        if (ref) ref->OnDrag(e);
    });
    drag->onEndDrag.AddListener([ref](platform::PointerEventData& e) {
        if (ref) ref->OnEndDrag(e);
    });
    drag->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return button;
}

PlayScreen* BuildPlayScreen(Transform* parent) {
    kit::ScreenParts parts;
    auto* screen = kit::BuildScreen<PlayScreen>(parent, {.topBarHeight = kTopBarHeight}, &parts);
    // The stage shows through: the screen has no background of its own.
    parts.background->gameObject()->SetActive(false);

    lt::PauseButton* pause = BuildPauseButton(parts.topBar);
    ZOButton* campaign = BuildCampaignButton(parts.topBar);
    ZOButton* setting =
        kit::NewIconButton(parts.topBar, "SettingButton", kit::Sprite("icon_settings"),
                           kit::ButtonStyle::Secondary, {134, 124});
    kit::Place(setting->rectTransform(), {1, 1}, {-40, -26}, {134, 124}, {1, 1});

    // The track row rides above the bottom banner while ads are on.
    parts.body->gameObject()->AddComponent<BannerPaddingAdapter>();
    Transform* container = BuildTrackRow(parts.body);

    // Dims the screen while paused; above everything of the screen but the pause button.
    Image* fade =
        kit::NewImage(parts.object->transform(), "PauseFade", nullptr, kit::Palette::backdrop);
    kit::Fill(fade->rectTransform());
    fade->gameObject()->AddComponent<platform::Canvas>();  // sorts with the screen unless raised
    platform::Text* paused =
        kit::NewText(fade->transform(), "Paused", "Paused", kit::TextStyle::Display);
    kit::Fill(paused->rectTransform(), 0, 0, 0, 0);
    fade->gameObject()->SetActive(false);
    pause->fade = fade->gameObject();

    // Where a dragged track icon travels, over the whole screen and unclipped. It draws over the
    // stage and over a hint's dimming and what the hint lifted (the drag hint asks for this very
    // drag), under the hint's hand.
    RectTransform* dragLayer = kit::NewRect(parts.object->transform(), "DragLayer");
    kit::Fill(dragLayer);
    auto* dragCanvas = dragLayer->gameObject()->AddComponent<platform::Canvas>();
    dragCanvas->overrideSorting = true;
    dragCanvas->SetSortingLayerName("Tutorial");
    dragCanvas->sortingOrder = TutorialController::kGuideOrder - 1;

    screen->trackButtonContainer = container;
    screen->pauseButton = pause;
    screen->campaignButton = campaign->GetComponent<platform::Canvas>();
    platform::Ref<Transform> layer(dragLayer);
    screen->trackButtonTemplate = [layer](Transform* parent) {
        TrackButton* button = BuildTrackButton(parent);
        if (button && button->dragItem) button->dragItem->dragLayer = layer;
        return button;
    };
    platform::Ref<PlayScreen> ref(screen);
    setting->onClick.AddListener([ref] {
        if (ref) ref->ShowSetting();
    });
    campaign->onClick.AddListener([ref] {
        if (ref) ref->PlayCampaign();
    });
    return screen;
}

void RegisterFreePlayTemplates() {
    PanelTemplates::Register("PlayScreen",
                             [](Transform* parent) -> UIPanel* { return BuildPlayScreen(parent); });
}

}  // namespace lt::app
