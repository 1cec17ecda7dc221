// The home screen: the game's name and the coin counter, no-ads and settings buttons across the
// top, and below them a row of album cards that scrolls sideways. The screen is see-through at the
// back so that the home scene's stage shows behind the cards.
#include "app/templates/home_templates.hpp"
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "app/templates/rewards_templates.hpp"
#include "home/main_screen.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

constexpr float kTopBarHeight = 150;
constexpr float kAlbumListHeight = 400;  // the cards and the tag over the playing one

void BuildTopBar(MainScreen* screen, RectTransform* bar) {
    Image* note = kit::NewImage(bar, "LogoNote", kit::Sprite("icon_music"), kit::Palette::gold);
    kit::Place(note->rectTransform(), {0, 0.5f}, {56, -4}, {92, 92}, {0, 0.5f});
    note->raycastTarget = false;
    platform::Text* logo = kit::NewText(bar, "Logo", "Loop Troupe", kit::TextStyle::Display,
                                        platform::TextAnchor::MiddleLeft);
    kit::Place(logo->rectTransform(), {0, 0.5f}, {160, 0}, {760, 130}, {0, 0.5f});
    logo->fontSize = 84;
    logo->wrap = false;

    platform::Ref<MainScreen> ref(screen);
    ZOButton* setting = kit::NewIconButton(bar, "SettingButton", kit::Sprite("icon_settings"),
                                           kit::ButtonStyle::Secondary, {116, 116});
    kit::Place(setting->rectTransform(), {1, 0.5f}, {-56, 0}, {116, 116}, {1, 0.5f});
    setting->onClick.AddListener([ref] {
        if (ref) ref->ShowSetting();
    });
    screen->btnSetting = setting->gameObject();

    ZOButton* noAds = kit::NewIconButton(bar, "NoAdsButton", kit::Sprite("icon_no_ads"),
                                         kit::ButtonStyle::Danger, {116, 116});
    kit::Place(noAds->rectTransform(), {1, 0.5f}, {-192, 0}, {116, 116}, {1, 0.5f});
    noAds->onClick.AddListener([ref] {
        if (ref) ref->ShowNoAds();
    });
    screen->btnNoAds = noAds->gameObject();

    kit::NewCoinCounter(bar);
    if (Transform* counter = bar->Find("CoinCounter"))
        kit::Place(counter->rectTransform(), {1, 0.5f}, {-340, 0}, {300, 92}, {1, 0.5f});
}

// A sideways scrolling list; returns the content that holds the cards.
RectTransform* BuildAlbumList(RectTransform* body) {
    // Along the top of the body: the lower middle of the screen is where the medium-rectangle
    // ad and the banner go.
    RectTransform* list = kit::NewRect(body, "AlbumList");
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, kAlbumListHeight});
    list->SetAnchoredPosition({0, -8});
    auto* scroll = list->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->horizontal = true;
    scroll->vertical = false;
    scroll->movementType = platform::ScrollRect::MovementType::Elastic;

    RectTransform* viewport = kit::NewRect(list, "Viewport");
    kit::Fill(viewport);
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    // Catches drags in the gaps between cards.
    viewport->gameObject()->AddComponent<Image>()->color = Color::Clear();

    RectTransform* content = kit::NewRect(viewport, "Content");
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    auto* row = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->spacing = 44;
    row->padding = {80, 80, 0, 0};
    row->childAlignment = platform::TextAnchor::MiddleLeft;
    row->childControlWidth = true;
    row->childControlHeight = true;
    row->childForceExpandWidth = false;
    row->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;

    scroll->viewport = viewport;
    scroll->content = content;
    return content;
}

}  // namespace

MainScreen* BuildMainScreen(Transform* parent) {
    kit::ScreenParts parts;
    kit::ScreenLook look;
    look.topBarHeight = kTopBarHeight;
    auto* screen = kit::BuildScreen<MainScreen>(parent, look, &parts);
    // Dims the stage behind, darker at the top where the name and the buttons are.
    parts.background->color = Color::FromRgb(0x1d1a2f, 0.38f);
    Image* shade =
        kit::NewImage(parts.topBar, "TopShade", nullptr, Color::FromRgb(0x120c24, 0.45f));
    kit::Fill(shade->rectTransform());
    shade->raycastTarget = false;

    BuildTopBar(screen, parts.topBar);
    screen->listAlbumContainer = BuildAlbumList(parts.body);
    // Along the bottom corners, on either side of the banner and the medium rectangle.
    BuildRewardButtons(parts.body);
    screen->albumCardTemplate = [](Transform* container) { return BuildAlbumCard(container); };
    return screen;
}

}  // namespace lt::app
