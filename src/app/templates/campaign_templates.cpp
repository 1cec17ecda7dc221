// The campaign's panels: the play screen over the stage (score pill, settings, the way back to
// free play, and a row of track buttons whose ring fills towards the due beat), the grade
// notice, the revive popup with its countdown ring, and the result with stars, score, best
// score and the neighbouring albums.
#include "app/templates/campaign_templates.hpp"

#include <cmath>

#include "ads/banner_padding_adapter.hpp"
#include "app/templates/home_templates.hpp"
#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "campaign/campaign_album_card.hpp"
#include "campaign/campaign_play_screen.hpp"
#include "campaign/campaign_track_button.hpp"
#include "campaign/popup_campaign_complete.hpp"
#include "campaign/popup_campaign_revive.hpp"
#include "campaign/score_notif.hpp"
#include "home/album_select_ui.hpp"
#include "home/popup_setting.hpp"
#include "platform/game_object.hpp"
#include "platform/render/procedural_sprites.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/content_size_fitter.hpp"
#include "platform/ui/horizontal_layout_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "ui/panel_templates.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Color;
using platform::Image;
using platform::RectTransform;
using platform::Transform;
using platform::Vec2;

namespace {

constexpr float kTopBarHeight = 170;
// The row's padding takes 70 units above and 16 below, which leaves 150 for slots that are 124
// high.
constexpr float kTrackRowHeight = 236;
constexpr Vec2 kSlotSize{124, 124};
constexpr Vec2 kIconSize{86, 86};
constexpr float kRingInset = 0;
// A slot is 62 units from centre to edge, so the mark, 28 wide and centred at 54, reaches 6 units
// past it.
constexpr float kRingRadius = 54;  // of the due mark's centre from the slot's centre

// The sprite is made on the first call and then shared by the track buttons and the revive dial,
// so a change to it shows in both.
platform::SpritePtr Ring() {
    static platform::SpritePtr ring = platform::ProceduralSprites::Ring(192, 20);
    return ring;
}

// Text for a single line: it never wraps, and it lets taps through to the button or panel under
// it. The size given here replaces the one that comes with the style.
platform::Text* Label(Transform* parent, const std::string& name, const std::string& text,
                      kit::TextStyle style, int size) {
    platform::Text* label = kit::NewText(parent, name, text, style);
    label->fontSize = size;
    label->raycastTarget = false;
    label->wrap = false;
    return label;
}

// The home screen's album card behind the result's card interface.
class ResultAlbumCard : public platform::Component, public CampaignAlbumCard {
public:
    // May be empty or outlive its target, so each method tests it first: the actions then do
    // nothing and the questions answer false.
    platform::Ref<AlbumSelectUI> card;

    // The home card reports a preview with itself as the argument. The result popup knows only the
    // interface, so the lambda drops that argument and passes this wrapper on. It holds a checked
    // reference to the wrapper, since the home card keeps the callback and may call it later.
    void InitCard(const AlbumConfig& album,
                  std::function<void(CampaignAlbumCard*)> onPreview) override {
        if (!card) return;
        platform::Ref<ResultAlbumCard> self(this);
        card->Init(album, [self, onPreview](AlbumSelectUI*) {
            if (self && onPreview) onPreview(self.get());
        });
    }
    bool PlayCampaign() override { return card && card->PlayCampaign(); }
    void StopPreviewing() override {
        if (card) card->StopPreview();
    }
    bool IsPreviewing() const override { return card && card->IsPreviewing(); }
    // This component sits on the whole column, so the object returned includes the heading above
    // the card. Hiding it hides both.
    platform::GameObject* CardObject() const override { return gameObject(); }
};

// --- play screen --------------------------------------------------------------------------------

Transform* BuildTrackRow(Transform* parent) {
    // Returns the inner content and not the row itself, because the track buttons must become
    // children of the object that carries the layout group.
    RectTransform* row = kit::NewRect(parent, "TrackRow");
    // Stretched along the parent's bottom edge: with a width delta of 0 the row is as wide as its
    // parent, and its height is fixed.
    row->SetAnchors({0, 0}, {1, 0});
    row->SetPivot({0.5f, 0});
    row->SetSizeDelta({0, kTrackRowHeight});
    row->SetAnchoredPosition({0, 0});
    Image* shelf = kit::NewPicture(row, "Shelf", kit::Rounded(), Color::FromRgb(0x120c24, 0.55f));
    kit::Fill(shelf->rectTransform(), 16, 10, 16, 60);

    RectTransform* content = kit::NewRect(row, "Content");
    // Anchored to the middle with no width of its own. The fitter below sets the width from the
    // layout, and the centred pivot keeps the buttons in the middle for any number of tracks.
    // Three buttons need 12 + 3 * 124 + 2 * 12 + 12 = 420 units.
    content->SetAnchors({0.5f, 0}, {0.5f, 1});
    content->SetPivot({0.5f, 0.5f});
    content->SetSizeDelta({0, 0});
    auto* layout = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    layout->spacing = 12;
    layout->padding = {12, 12, 70, 16};  // room above for the labels
    layout->childAlignment = platform::TextAnchor::MiddleCenter;
    // The layout places the buttons but leaves their size alone, so each keeps the slot size set
    // by its builder and the ring stays round.
    layout->childControlWidth = false;
    layout->childControlHeight = false;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    auto* fitter = content->gameObject()->AddComponent<platform::ContentSizeFitter>();
    fitter->horizontalFit = platform::ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

// The score pill in the top bar's middle.
platform::Text* BuildScorePill(Transform* topBar) {
    // Returns the number's text, the one part the play screen has to update. The pill hangs 26
    // units below the top of the bar and is 124 high, so 20 of the bar's 170 units remain under
    // it.
    Image* pill = kit::NewImage(topBar, "ScorePill", kit::Rounded(), kit::Palette::plum);
    kit::Place(pill->rectTransform(), {0.5f, 1}, {0, -26}, {420, 124}, {0.5f, 1});
    pill->raycastTarget = false;
    Image* trophy = kit::NewPicture(pill->transform(), "Trophy", kit::Sprite("icon_trophy"));
    kit::Place(trophy->rectTransform(), {0, 0.5f}, {22, 2}, {80, 80}, {0, 0.5f});
    platform::Text* caption =
        Label(pill->transform(), "ScoreCaption", "SCORE", kit::TextStyle::Counter, 24);
    caption->color = kit::Palette::gold;
    // Caption and number both start at 118, which is 16 units past the trophy's right edge at 22 +
    // 80. The caption takes the upper 44 units of the pill and the number the lower 80, together
    // exactly its height of 124.
    kit::Place(caption->rectTransform(), {0, 1}, {118, -10}, {280, 34}, {0, 1});
    caption->alignment = platform::TextAnchor::MiddleLeft;
    platform::Text* score = Label(pill->transform(), "ScoreText", "0", kit::TextStyle::Counter, 52);
    kit::Place(score->rectTransform(), {0, 0}, {118, 10}, {280, 70}, {0, 0});
    score->alignment = platform::TextAnchor::MiddleLeft;
    return score;
}

ScoreNotif* BuildScoreNotifObject(Transform* parent) {
    RectTransform* rt = kit::NewRect(parent, "ScoreNotif");
    rt->SetSizeDelta({380, 112});
    // The notices lie over the track buttons, so the whole group lets taps through. Without this a
    // notice would block the button for the next beat. The same group is handed to the component
    // as canvasGroup.
    auto* group = rt->gameObject()->AddComponent<platform::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    Image* image = kit::NewPicture(rt, "ScoreImage", kit::Sprite("grade_perfect"));
    image->rectTransform()->SetSizeDelta({380, 112});
    // A child of the grade picture, so it follows any movement or scaling of that picture.
    platform::Text* streak = Label(image->transform(), "Streak", "X2", kit::TextStyle::Counter, 46);
    streak->color = kit::Palette::gold;
    kit::Place(streak->rectTransform(), {1, 1}, {30, 18}, {130, 64}, {1, 1});
    streak->rectTransform()->SetLocalRotation(-10);

    auto* notif = rt->gameObject()->AddComponent<ScoreNotif>();
    notif->scoreImage = image;
    notif->streak = streak;
    notif->canvasGroup = group;
    // One sprite for each grade that can be shown. A grade added to ScoreType needs its entry here
    // as well.
    notif->scoreSpriteMap[ScoreType::Perfect] = kit::Sprite("grade_perfect");
    notif->scoreSpriteMap[ScoreType::Great] = kit::Sprite("grade_great");
    notif->scoreSpriteMap[ScoreType::Good] = kit::Sprite("grade_good");
    notif->scoreSpriteMap[ScoreType::Miss] = kit::Sprite("grade_miss");
    return notif;
}

}  // namespace

// Builds one slot of the track row from back to front: face, the two icons, then the indicator
// with its rings, due mark and tag. The button component gets references to the parts it changes;
// the sprites of the icons are left null here and belong to the track it is set up with.
CampaignTrackButton* BuildCampaignTrackButton(Transform* parent) {
    RectTransform* rt = kit::NewRect(parent, "CampaignTrackButton");
    rt->SetSizeDelta(kSlotSize);
    auto* canvas = rt->gameObject()->AddComponent<platform::Canvas>();  // lifted by the hints

    Image* face = kit::NewImage(rt, "Face", kit::Disc(), Color{1, 1, 1, 0.14f});
    kit::Fill(face->rectTransform(), 10, 10, 10, 10);
    Image* iconOn = kit::NewPicture(rt, "IconOn", nullptr);
    kit::Place(iconOn->rectTransform(), {0.5f, 0.5f}, {0, 0}, kIconSize);
    iconOn->preserveAspect = true;
    Image* iconOff = kit::NewPicture(rt, "IconOff", nullptr);
    kit::Place(iconOff->rectTransform(), {0.5f, 0.5f}, {0, 0}, kIconSize);
    iconOff->preserveAspect = true;

    // Groups the rings, the due mark and the tag under one object, so that a single SetActive
    // shows or hides all of them while the icon stays.
    RectTransform* indicator = kit::NewRect(rt, "Indicator");
    kit::Fill(indicator);
    Image* track = kit::NewPicture(indicator, "Track", Ring(), Color{1, 1, 1, 0.25f});
    kit::Fill(track->rectTransform(), kRingInset, kRingInset, kRingInset, kRingInset);
    Image* fill = kit::NewPicture(indicator, "Fill", Ring(), kit::Palette::gold);
    kit::Fill(fill->rectTransform(), kRingInset, kRingInset, kRingInset, kRingInset);
    // The gold ring is drawn over the faint one and grows clockwise from the top. It starts empty,
    // and it reaches the due mark at a fill amount of 7 / 8.5, about 0.82. Origin and direction
    // must match the angle used for the mark.
    fill->type = Image::Type::Filled;
    fill->fillMethod = platform::FillMethod::Radial360;
    fill->fillOrigin = 2;  // top
    fill->fillClockwise = true;
    fill->fillAmount = 0;
    // The due point, 7 / 8.5 of the way round from the top.
    const float angle = 2.0f * 3.14159265f * (7.0f / 8.5f);
    // The angle runs clockwise from the top, so x takes the sine and y the cosine. At about 296
    // degrees this gives x = -48 and y = 24, on the upper left of the ring. The mark is created
    // after the fill so that the fill passes under it.
    Image* due = kit::NewPicture(indicator, "PerfectIndicator", kit::Disc(), kit::Palette::white);
    kit::Place(due->rectTransform(), {0.5f, 0.5f},
               {kRingRadius * std::sin(angle), kRingRadius * std::cos(angle)}, {28, 28});
    Image* dueCore = kit::NewPicture(due->transform(), "Core", kit::Disc(), kit::Palette::coral);
    kit::Place(dueCore->rectTransform(), {0.5f, 0.5f}, {0, 0}, {16, 16});

    Image* tag = kit::NewPicture(indicator, "Tag", kit::Rounded(), kit::Palette::plum);
    // Its top edge is 56 units above the slot and it is 50 high, so it ends 6 units above the
    // slot. It must fit into the 70 units of padding that the row keeps free at the top.
    kit::Place(tag->rectTransform(), {0.5f, 1}, {0, 56}, {124, 50}, {0.5f, 1});
    platform::Text* label =
        Label(tag->transform(), "IndicatorLabel", "Wait", kit::TextStyle::Button, 30);
    kit::Fill(label->rectTransform());

    auto* btn = rt->gameObject()->AddComponent<platform::Button>();
    btn->targetGraphic = face;
    kit::AddPressFeedback(rt->gameObject());

    auto* button = rt->gameObject()->AddComponent<CampaignTrackButton>();
    button->iconOn = iconOn;
    button->iconOff = iconOff;
    button->indicator = indicator->gameObject();
    button->perfectIndicator = due->gameObject();
    button->indicatorFill = fill;
    // The three phases share one ring and differ by colour alone: mint for start, sky for wait,
    // gold for tap.
    button->indicatorStart = Ring();
    button->indicatorWait = Ring();
    button->indicatorTap = Ring();
    button->colorStart = kit::Palette::mint;
    button->colorWait = kit::Palette::sky;
    button->colorTap = kit::Palette::gold;
    button->indicatorLabel = label;
    button->btn = btn;
    button->canvas = canvas;
    // The click goes through a checked reference, so a click that comes after the component is
    // gone has no effect.
    platform::Ref<CampaignTrackButton> ref(button);
    btn->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return button;
}

// Builds the fixed parts of the play screen and gives it builders for the rest. Track buttons and
// grade notices are not created here: the screen gets functions that make one under a given
// parent, and the containers to put them in.
CampaignPlayScreen* BuildCampaignPlayScreen(Transform* parent) {
    kit::ScreenParts parts;
    auto* screen =
        kit::BuildScreen<CampaignPlayScreen>(parent, {.topBarHeight = kTopBarHeight}, &parts);
    parts.background->gameObject()->SetActive(false);  // the stage shows through

    platform::Text* score = BuildScorePill(parts.topBar);
    ZOButton* freePlay = kit::NewButton(parts.topBar, "FreePlayButton", kit::ButtonStyle::Secondary,
                                        "Free Play", {300, 124});
    kit::Place(freePlay->rectTransform(), {0, 1}, {40, -26}, {300, 124}, {0, 1});
    ZOButton* setting =
        kit::NewIconButton(parts.topBar, "SettingButton", kit::Sprite("icon_settings"),
                           kit::ButtonStyle::Secondary, {134, 124});
    kit::Place(setting->rectTransform(), {1, 1}, {-40, -26}, {134, 124}, {1, 1});

    parts.body->gameObject()->AddComponent<BannerPaddingAdapter>();
    Transform* container = BuildTrackRow(parts.body);

    // Created after the bar and the body, so the notices appear in front of the track row. It
    // covers the whole screen, which leaves the notices free to appear anywhere on it.
    RectTransform* notices = kit::NewRect(parts.object->transform(), "ScoreNotifs");
    kit::Fill(notices);

    // From a Miss until the revive: catches every tap on the screen.
    Image* block =
        kit::NewImage(parts.object->transform(), "Block", nullptr, Color::FromRgb(0x120c24, 0.35f));
    // It has to be the last child of the screen: that puts it over the top bar, the track row and
    // the notices, so no tap reaches them while it is active. It starts inactive, or the screen
    // could not be played.
    kit::Fill(block->rectTransform());
    block->gameObject()->SetActive(false);

    screen->scoreText = score;
    screen->trackButtonContainer = container;
    screen->trackButtonTemplate = [](Transform* p) { return BuildCampaignTrackButton(p); };
    screen->scoreNotifContainer = notices;
    // The template pairs the pool's name with the function that builds a new notice. The name
    // comes from ScoreNotif itself, so both sides use the same pool.
    screen->scoreNotifTemplate = {
        ScoreNotif::kPoolName, [](Transform* p) { return BuildScoreNotifObject(p)->gameObject(); }};
    screen->block = block->gameObject();
    screen->missSound = kit::Sound("grade_miss");
    // Both top bar buttons share this reference and test it before they call the screen.
    platform::Ref<CampaignPlayScreen> ref(screen);
    setting->onClick.AddListener([ref] {
        if (ref) ref->ShowSetting();
    });
    freePlay->onClick.AddListener([ref] {
        if (ref) ref->StopLive();
    });
    return screen;
}

// --- revive ------------------------------------------------------------------------------------

PopupCampaignRevive* BuildPopupCampaignRevive(Transform* parent) {
    // The popup has no close button, so the ways out are the continue button and the end of the
    // countdown, which the component handles through the ring and the number it is given.
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Keep Playing?";
    look.size = {960, 720};
    look.closeButton = false;  // the countdown decides
    auto* popup = kit::BuildPopup<PopupCampaignRevive>(parent, look, &parts);

    RectTransform* dial = kit::NewRect(parts.body, "Countdown");
    kit::Place(dial, {0.5f, 1}, {0, -20}, {230, 230}, {0.5f, 1});
    Image* disc = kit::NewPicture(dial, "Disc", kit::Disc(), kit::Palette::plum);
    kit::Fill(disc->rectTransform());
    Image* track = kit::NewPicture(dial, "Track", Ring(), Color{1, 1, 1, 0.2f});
    kit::Fill(track->rectTransform());
    Image* fill = kit::NewPicture(dial, "CountdownFill", Ring(), kit::Palette::gold);
    kit::Fill(fill->rectTransform());
    fill->type = Image::Type::Filled;
    fill->fillMethod = platform::FillMethod::Radial360;
    fill->fillOrigin = 2;
    // The filled part runs against the clock from the top, opposite to the track buttons. As the
    // amount falls, the gap therefore opens clockwise: at 0.75 the upper right quarter is empty.
    fill->fillClockwise = false;
    platform::Text* seconds = Label(dial, "CountdownText", "5", kit::TextStyle::Display, 110);
    kit::Fill(seconds->rectTransform());

    platform::Text* message =
        kit::NewText(parts.body, "Message",
                     "Missed a beat! Watch a short video to carry on "
                     "with your score and streak.",
                     kit::TextStyle::Body, platform::TextAnchor::MiddleCenter);
    kit::Place(message->rectTransform(), {0.5f, 1}, {0, -270}, {780, 110}, {0.5f, 1});
    message->wrap = true;

    // Created with an empty caption, because the button carries two faces of its own further down.
    ZOButton* button =
        kit::NewButton(parts.body, "ContinueButton", kit::ButtonStyle::Primary, "", {440, 128});
    kit::Place(button->rectTransform(), {0.5f, 0}, {0, 14}, {440, 128}, {0.5f, 0});
    // The stock label is looked up by name and switched off. This must come before the faces are
    // added, since they contain children called "Label" too.
    if (Transform* stock = button->transform()->Find("Label"))
        stock->gameObject()->SetActive(false);
    // The two faces fill the same button, one plain and one with the ad icon. The popup gets both
    // as continueBtn and continueBtnAds and has to show one at a time, as they overlap. The click
    // handler sits on the button under them, so both lead to Continue.
    RectTransform* plain = kit::NewRect(button->transform(), "Plain");
    kit::Fill(plain);
    kit::Fill(Label(plain, "Label", "Continue", kit::TextStyle::Button, 44)->rectTransform());
    RectTransform* withAd = kit::NewRect(button->transform(), "WithAd");
    kit::Fill(withAd);
    Image* adIcon = kit::NewPicture(withAd, "AdIcon", kit::Sprite("icon_ad"));
    kit::Place(adIcon->rectTransform(), {0, 0.5f}, {34, 2}, {72, 72}, {0, 0.5f});
    platform::Text* adLabel = Label(withAd, "Label", "Continue", kit::TextStyle::Button, 44);
    kit::Fill(adLabel->rectTransform(), 96, 0, 10, 0);

    popup->countdownFill = fill;
    popup->countdownText = seconds;
    popup->continueBtn = plain->gameObject();
    popup->continueBtnAds = withAd->gameObject();
    platform::Ref<PopupCampaignRevive> ref(popup);
    button->onClick.AddListener([ref] {
        if (ref) ref->Continue();
    });
    return popup;
}

// --- result ------------------------------------------------------------------------------------

PopupCampaignComplete* BuildPopupCampaignComplete(Transform* parent) {
    // Lays the result out in three columns: the result in the middle and an album card on either
    // side. Parts that depend on the outcome are all created here and handed to the popup, which
    // picks the ones to show.
    kit::PopupParts parts;
    kit::PopupLook look;
    look.size = {1720, 790};
    look.position = {0, 66};   // clear of the bottom banner
    look.closeButton = false;  // one of the three ways on
    auto* popup = kit::BuildPopup<PopupCampaignComplete>(parent, look, &parts);
    RectTransform* body = parts.body;

    RectTransform* middle = kit::NewRect(body, "Result");
    middle->SetAnchors({0.5f, 0}, {0.5f, 1});
    middle->SetPivot({0.5f, 0.5f});
    // The middle column is 820 wide and ends at 410 on each side. The album columns, 420 wide and
    // centred at 640, begin at 430 and end at 850. That leaves 20 units between them and keeps
    // them within the panel's half width of 860, so these widths must change together.
    middle->SetSizeDelta({820, 0});
    middle->SetAnchoredPosition({0, 0});

    platform::Text* won = Label(middle, "Congrat", "Campaign Complete!", kit::TextStyle::Title, 64);
    won->color = kit::Palette::gold;
    won->outlineColor = kit::Palette::outline;
    kit::Place(won->rectTransform(), {0.5f, 1}, {0, -6}, {820, 90}, {0.5f, 1});
    // Takes exactly the same place as the title for a win. The popup gets both, as congrat and
    // lostTitle, and must hide one of them.
    platform::Text* lost = Label(middle, "TryAgain", "So Close!", kit::TextStyle::Title, 64);
    lost->color = kit::Palette::coral;
    lost->outlineColor = kit::Palette::outline;
    kit::Place(lost->rectTransform(), {0.5f, 1}, {0, -6}, {820, 90}, {0.5f, 1});

    // Three stars, the middle one raised and larger.
    RectTransform* starRow = kit::NewRect(middle, "Stars");
    kit::Place(starRow, {0.5f, 1}, {0, -90}, {640, 200}, {0.5f, 1});
    const float xs[3] = {-200, 0, 200};
    const float ys[3] = {-30, 10, -30};
    const float sizes[3] = {150, 190, 150};
    for (int k = 0; k < 3; ++k) {
        Image* star = kit::NewPicture(starRow, "Star", kit::Sprite("star_empty"));
        kit::Place(star->rectTransform(), {0.5f, 0.5f}, {xs[k], ys[k]}, {sizes[k], sizes[k]});
        star->preserveAspect = true;
        // The stars are added from left to right, so index 0 is the left one and index 1 the
        // raised one in the middle.
        popup->stars.emplace_back(star);
    }
    // The stars start with the empty sprite; the popup swaps between these two to show the rating.
    popup->starOn = kit::Sprite("star_full");
    popup->starOff = kit::Sprite("star_empty");

    platform::Text* caption = Label(middle, "ScoreCaption", "SCORE", kit::TextStyle::Caption, 30);
    // The blocks are placed by their distance from the top: title 6 to 96, stars 90 to 290,
    // caption 284 to 324, score 316 to 426, best pill 428 to 498. They do not flow, so a taller
    // block means moving those below it.
    kit::Place(caption->rectTransform(), {0.5f, 1}, {0, -284}, {400, 40}, {0.5f, 1});
    platform::Text* score = Label(middle, "ScoreText", "0", kit::TextStyle::Heading, 96);
    score->font = kit::Fonts::display;
    kit::Place(score->rectTransform(), {0.5f, 1}, {0, -316}, {700, 110}, {0.5f, 1});

    Image* bestPill =
        kit::NewImage(middle, "BestPill", kit::Rounded(), Color::FromRgb(0x3b2a66, 0.1f));
    bestPill->raycastTarget = false;
    kit::Place(bestPill->rectTransform(), {0.5f, 1}, {0, -428}, {460, 70}, {0.5f, 1});
    platform::Text* bestCaption =
        Label(bestPill->transform(), "BestCaption", "BEST", kit::TextStyle::Caption, 28);
    kit::Place(bestCaption->rectTransform(), {0, 0.5f}, {30, 0}, {110, 60}, {0, 0.5f});
    platform::Text* best =
        Label(bestPill->transform(), "BestScoreText", "0", kit::TextStyle::Heading, 44);
    kit::Place(best->rectTransform(), {1, 0.5f}, {-30, 0}, {300, 60}, {1, 0.5f});
    best->alignment = platform::TextAnchor::MiddleRight;
    // The badge for a new record is a child of the pill and sits on its top right corner. It is
    // handed over as its own object, so it can be hidden while the best score stays.
    Image* record = kit::NewBadge(bestPill->transform(), kit::Badge::New);
    kit::Place(record->rectTransform(), {1, 1}, {40, 26}, {110, 50}, {1, 1});

    // Home, Replay and Next along the bottom.
    ZOButton* home = kit::NewIconButton(middle, "HomeButton", kit::Sprite("icon_home"),
                                        kit::ButtonStyle::Secondary, {140, 128});
    // The x values are centres: the buttons cover -370 to -230, -200 to -60 and -20 to 320, so a
    // wider button needs its neighbours moved.
    kit::Place(home->rectTransform(), {0.5f, 0}, {-300, 16}, {140, 128}, {0.5f, 0});
    ZOButton* replay = kit::NewIconButton(middle, "ReplayButton", kit::Sprite("icon_replay"),
                                          kit::ButtonStyle::Primary, {140, 128});
    kit::Place(replay->rectTransform(), {0.5f, 0}, {-130, 16}, {140, 128}, {0.5f, 0});
    ZOButton* next =
        kit::NewButton(middle, "NextButton", kit::ButtonStyle::Warning, "Next", {340, 128});
    kit::Place(next->rectTransform(), {0.5f, 0}, {150, 16}, {340, 128}, {0.5f, 0});
    // Lies on the Next button but is given to the popup separately, so the ad mark can go while
    // the button stays.
    Image* nextAd = kit::NewBadge(next->transform(), kit::Badge::Ad);
    kit::Place(nextAd->rectTransform(), {1, 1}, {14, 16}, {84, 40}, {1, 1});

    // The neighbouring albums on either side.
    auto card = [&](const std::string& name, float x, const std::string& heading) {
        // Builds one side column at the given x: a heading of 60 units at the top and a card of
        // 336 at the bottom, which leaves 64 between them in the height of 460.
        RectTransform* column = kit::NewRect(body, name);
        kit::Place(column, {0.5f, 0.5f}, {x, -10}, {420, 460});
        platform::Text* title = Label(column, "Heading", heading, kit::TextStyle::Heading, 38);
        kit::Place(title->rectTransform(), {0.5f, 1}, {0, 0}, {420, 60}, {0.5f, 1});
        RectTransform* slot = kit::NewRect(column, "Card");
        kit::Place(slot, {0.5f, 0}, {0, 0}, {400, 336}, {0.5f, 0});
        AlbumSelectUI* album = BuildAlbumCard(slot);
        // The wrapper goes on the column, not on the card, so that CardObject covers the heading
        // as well.
        auto* wrapper = column->gameObject()->AddComponent<ResultAlbumCard>();
        wrapper->card = album;
        // The wrapper has two bases; the cast picks the card interface, the one type the popup
        // works with.
        return static_cast<CampaignAlbumCard*>(wrapper);
    };
    popup->prevAlbum = card("PreviousAlbum", -640, "Try This");
    popup->nextAlbum = card("NextAlbum", 640, "Up Next");

    popup->congrat = won->gameObject();
    popup->lostTitle = lost->gameObject();
    popup->nextButton = next->gameObject();
    popup->nextButtonAds = nextAd->gameObject();
    popup->scoreText = score;
    popup->bestScoreText = best;
    popup->newRecordMark = record->gameObject();
    popup->winSound = kit::Sound("reward");
    popup->countingScoreSound = kit::Sound("coin");
    popup->newRecordSound = kit::Sound("grade_perfect");
    // Each of the three handlers copies this reference and tests it before the call.
    platform::Ref<PopupCampaignComplete> ref(popup);
    home->onClick.AddListener([ref] {
        if (ref) ref->Home();
    });
    replay->onClick.AddListener([ref] {
        if (ref) ref->Replay();
    });
    next->onClick.AddListener([ref] {
        if (ref) ref->NextAlbum();
    });
    return popup;
}

void RegisterCampaignTemplates() {
    // The lambda turns the builder's own return type into the UIPanel pointer that the registry's
    // builders return.
    PanelTemplates::Register("CampaignPlayScreen", [](Transform* parent) -> UIPanel* {
        return BuildCampaignPlayScreen(parent);
    });
    PanelTemplates::Register("PopupCampaignRevive", [](Transform* parent) -> UIPanel* {
        return BuildPopupCampaignRevive(parent);
    });
    PanelTemplates::Register("PopupCampaignComplete", [](Transform* parent) -> UIPanel* {
        return BuildPopupCampaignComplete(parent);
    });
    // The play screen opens the settings through this function, so the link to the home screen's
    // popup is made here and not in the campaign code.
    CampaignPlayScreen::SetSettingOpener(
        [](std::function<void()> onShow, std::function<void()> onClose) {
            // While a settings popup is already up, the request is dropped and neither callback
            // runs. The callbacks are used at most once, so they can be moved.
            if (!PopupSetting::Instance)
                PopupSetting::Show(true, std::move(onShow), std::move(onClose));
        });
}

}  // namespace lt::app
