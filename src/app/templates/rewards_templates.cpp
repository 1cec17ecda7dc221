// The reward popups. Every popup is a paper panel of the design kit with a title ribbon; the
// rewards are shown with the atlas's coin, gift, key, chest, wheel and tier pictures, and every
// control a player acts on has a stable name (DailyRewardItem, SpinButton, ClaimButton, ...).
// The medium-rectangle ad is put away while a reward popup is open; the bottom edge, where the
// banner is, holds nothing to press.
#include "app/templates/rewards_templates.hpp"

#include <string>

#include "app/templates/kit_panels.hpp"
#include "app/templates/kit_widgets.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_mask_2d.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "rewards/popup_chest_room.hpp"
#include "rewards/popup_daily_reward.hpp"
#include "rewards/popup_leaderboard.hpp"
#include "rewards/popup_lucky_wheel.hpp"
#include "rewards/popup_online_reward.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/panel_templates.hpp"
#include "ui/zo_button.hpp"

namespace lt::app {

using platform::Color;
using platform::GameObject;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::TextAnchor;
using platform::Transform;
using platform::Vec2;

namespace {

// Builds a picture that only decorates. Its size is a box to fit in, since the sprite keeps its
// own proportions, and it takes no raycasts, so a press on it reaches the button or card beneath.
// A picture that must be pressed has to be built another way, as the chest and the day cards are.
Image* Picture(Transform* parent, const std::string& name, const char* sprite, Vec2 anchor,
               Vec2 position, Vec2 size, Color color = Color::White()) {
    Image* image = kit::NewImage(parent, name, kit::Sprite(sprite), color);
    kit::Place(image->rectTransform(), anchor, position, size);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// Builds a single line of text that shrinks to fit its box, so the size passed in matters as much
// as the font size. A fontSize of 0 keeps the size that the style gives.
Text* Label(Transform* parent, const std::string& name, const std::string& text,
            kit::TextStyle style, Vec2 anchor, Vec2 position, Vec2 size, int fontSize = 0,
            TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = kit::NewText(parent, name, text, style, align);
    kit::Place(t->rectTransform(), anchor, position, size);
    if (fontSize > 0) t->fontSize = fontSize;
    t->resizeTextForBestFit = true;
    // Read after the override above, so the range follows the final size: a font size of 42 may
    // shrink as far as 20, while one of 16 gives a range of 16 to 16 and stays fixed.
    t->resizeTextMaxSize = t->fontSize;
    t->resizeTextMinSize = std::min(20, t->fontSize);
    t->wrap = false;
    return t;
}

// Unlike Picture, a plate does not keep the sprite's proportions, so it stretches to the size
// given. It returns the rect rather than the image because callers hang their labels and pictures
// on it.
RectTransform* Plate(Transform* parent, const std::string& name, Vec2 anchor, Vec2 position,
                     Vec2 size, const char* sprite = "card", Color color = Color::White()) {
    Image* plate = kit::NewImage(parent, name, kit::Sprite(sprite), color);
    kit::Place(plate->rectTransform(), anchor, position, size);
    plate->raycastTarget = false;
    return plate->rectTransform();
}

// A group covers its whole parent and draws nothing itself. Anchors inside it therefore behave as
// if they were set on the parent, and one SetActive on its object shows or hides a complete state
// of a popup or card.
RectTransform* Group(Transform* parent, const std::string& name) {
    RectTransform* rt = kit::NewRect(parent, name);
    kit::Fill(rt);
    return rt;
}

// A button with the AD badge in its top right corner.
ZOButton* AdButton(Transform* parent, const std::string& name, const std::string& label,
                   Vec2 size) {
    ZOButton* button = kit::NewButton(parent, name, kit::ButtonStyle::Warning, label, size);
    Image* badge = kit::NewBadge(button->transform(), kit::Badge::Ad);
    // Anchor and pivot are both the top right corner, so the badge's own corner sits 6 units left
    // of the button's corner and 6 above it, whatever the button's size.
    kit::Place(badge->rectTransform(), {1, 1}, {-6, 6}, {84, 52}, {1, 1});
    return button;
}

// A coin picture with an amount beside it.
Text* CoinAmount(Transform* parent, Vec2 anchor, Vec2 position, float height, int fontSize) {
    RectTransform* row = kit::NewRect(parent, "CoinAmount");
    kit::Place(row, anchor, position, {height * 4.2f, height});
    Picture(row, "Coin", "coin", {0, 0.5f}, {height / 2, 0}, {height, height});
    // Positions are centres, so the text is placed at its left edge, 1.1 heights, plus half of its
    // 3 height width. For a height of 96 the coin spans 0 to 96 and the text 105.6 to 393.6,
    // inside a row 403.2 wide.
    Text* value = Label(row, "Value", "0", kit::TextStyle::Heading, {0, 0.5f},
                        {height * 1.1f + height * 1.5f, 0}, {height * 3, height}, fontSize,
                        TextAnchor::MiddleLeft);
    return value;
}

// "600 coins" / "600 + 1 key".
std::string GiftCaption(const GiftContent& gift) {
    // The unit is added only when the gift has no keys; a caption that already ends in keys would
    // read wrongly with "coins" after it.
    return RewardBank::GiftText(gift) + (gift.keys > 0 ? "" : " coins");
}

// Adds a listener and replaces none, so binding the same button twice runs both actions. The
// handlers given here capture a platform::Ref by value and test it before the call, instead of
// holding a bare pointer to the panel or card.
void Bind(ZOButton* button, std::function<void()> action) {
    button->onClick.AddListener(std::move(action));
}

// ---- daily reward ----

constexpr int kDays = 7;

// Builds one card as a stack of layers, where later siblings draw over earlier ones: today's
// highlight, the day label, the coin and gift displays, then the claimed cover. Every card gets
// both a coin and a gift display, and the item receives each layer's object so that it can switch
// them.
DailyRewardItem* DayCard(Transform* row, int day, Vec2 position, Vec2 size, bool isGift) {
    Image* face = kit::NewImage(row, "DailyRewardItem", kit::Sprite("card"));
    // Anchor and pivot are both the top left corner, so position is the card's own top left
    // corner. The caller relies on this when it adds up widths and gaps to lay out the row.
    kit::Place(face->rectTransform(), {0, 1}, position, size, {0, 1});
    auto* button = face->gameObject()->AddComponent<ZOButton>();
    button->targetGraphic = face;
    // The face keeps its raycasts because the whole card is the button. The button's own
    // transition is off, which leaves the press effect to AddPressFeedback.
    button->transition = platform::Selectable::Transition::None;
    kit::AddPressFeedback(face->gameObject());
    auto* item = face->gameObject()->AddComponent<DailyRewardItem>();
    item->button = button;
    Transform* t = face->transform();

    // Today's card glows gold behind its picture.
    RectTransform* today = Group(t, "Claimable");
    Image* glow = Picture(today, "Glow", "glow", {0.5f, 0.5f}, {0, 10},
                          {size.x * 1.1f, size.x * 1.1f}, Color{1, 0.85f, 0.3f, 0.9f});
    (void)glow;
    Image* rim = kit::NewImage(today, "Rim", kit::Sprite("card"), kit::Palette::gold);
    // The negative margins push the rim 8 units beyond the card on each side, so a gold edge shows
    // around it.
    kit::Fill(rim->rectTransform(), -8, -8, -8, -8);
    rim->raycastTarget = false;
    // The rim is made after the glow but moved to the front of the sibling order, so it draws
    // first. Without this the gold card would cover the glow.
    rim->transform()->SetAsFirstSibling();
    item->claimable = today->gameObject();

    Label(t, "Day", "Day " + std::to_string(day), kit::TextStyle::Heading, {0.5f, 1}, {0, -36},
          {size.x - 20, 52}, 36);
    RectTransform* coin = Group(t, "Coin");
    // Days 1 to 3 show a single coin and later days a stack. The picture scales with the card's
    // width, about 107 units on a card 172 wide.
    Picture(coin, "Coins", day < 4 ? "coin" : "coin_stack", {0.5f, 0.5f}, {0, 4},
            {size.x * 0.62f, size.x * 0.62f});
    item->coinVal = Label(coin, "Value", "0", kit::TextStyle::Heading, {0.5f, 0}, {0, 44},
                          {size.x - 16, 56}, 42);
    item->coin = coin->gameObject();
    RectTransform* gift = Group(t, "Gift");
    // Sized from the height, not the width, so the gift is 165 units on both card sizes and still
    // fits the narrow one, which is 172 wide.
    Picture(gift, "GiftIcon", "gift", {0.5f, 0.5f}, {0, 10}, {size.y * 0.5f, size.y * 0.5f});
    item->giftVal = Label(gift, "Value", "", kit::TextStyle::Heading, {0.5f, 0}, {0, 44},
                          {size.x - 16, 56}, 36);
    item->gift = gift->gameObject();
    (void)isGift;

    // Built last so that the dim layer covers the picture, the amount and the day label. The check
    // comes after the dim layer and therefore stays bright on top of it.
    RectTransform* done = Group(t, "Claimed");
    Image* dim = kit::NewImage(done, "Dim", kit::Sprite("card"), Color{0.16f, 0.1f, 0.3f, 0.55f});
    kit::Fill(dim->rectTransform());
    dim->raycastTarget = false;
    Picture(done, "Check", "icon_check", {0.5f, 0.5f}, {0, 0}, {110, 110}, kit::Palette::mint);
    item->claimed = done->gameObject();
    return item;
}

// The kit builds the frame and hands back the body; everything below is hung on that body and
// stored in the popup's fields, through which the popup reaches its cards, timer and two states.
PopupDailyReward* BuildPopupDailyReward(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Daily Reward";
    look.size = {1560, 800};
    auto* popup = kit::BuildPopup<PopupDailyReward>(parent, look, &parts);
    platform::Ref<PopupDailyReward> ref(popup);
    RectTransform* body = parts.body;

    // Six coin days and the bigger gift day in one row.
    const Vec2 small{172, 330}, big{300, 330};
    const float gap = 14;
    // Centres the row in a width of 1456. Six small cards take 1032, the big one 300 and the six
    // gaps 84, 1416 in all, so 40 is left over and the first card starts at 20. The seventh starts
    // at 1136 and ends at 1436. Changing a card size or kDays means redoing this sum, which has
    // the six small cards written in.
    float x = (1456 - (6 * small.x + big.x + 6 * gap)) / 2;
    for (int i = 0; i < kDays; ++i) {
        const bool gift = i == kDays - 1;
        DailyRewardItem* item = DayCard(body, i + 1, {x, -24}, gift ? big : small, gift);
        // A fresh Ref for each pass, copied into the handler, so each card claims itself and not
        // whichever card was built last.
        platform::Ref<DailyRewardItem> card(item);
        Bind(item->button.get(), [card] {
            if (card) card->Claim();
        });
        // Added in day order, so index 0 is day 1 and index 6 the gift day.
        popup->dailyRewardItems.emplace_back(item);
        x += (gift ? big.x : small.x) + gap;
    }

    // This group and NotClaimablePart below both cover the body and are both left active here. The
    // popup gets them as claimable and notClaimable, so each state can be switched as a whole.
    RectTransform* now = Group(body, "ClaimablePart");
    Label(now, "Hint", "Your reward is ready - tap today's card!", kit::TextStyle::Heading,
          {0.5f, 1}, {0, -400}, {1200, 64}, 44);
    popup->claimable = now->gameObject();

    RectTransform* later = Group(body, "NotClaimablePart");
    RectTransform* timerPlate = Plate(later, "TimerPlate", {0.5f, 0}, {-470, 60}, {440, 150});
    Label(timerPlate, "Caption", "Next reward in", kit::TextStyle::Caption, {0.5f, 1}, {0, -32},
          {400, 40}, 30);
    popup->timer =
        Label(timerPlate, "Timer", "", kit::TextStyle::Heading, {0.5f, 0}, {0, 46}, {500, 64}, 52);
    ZOButton* skip = AdButton(later, "SkipButton", "Skip day", {380, 124});
    // AdButton has set the size but not the place. The centre at 73 with half the height, 62, puts
    // the top edge at 135, level with the top of the timer plate at 60 + 75.
    kit::Place(skip->rectTransform(), {0.5f, 0}, {460, 73}, {380, 124});
    Bind(skip, [ref] {
        if (ref) ref->SkipDay();
    });
    popup->notClaimable = later->gameObject();
    return popup;
}

// ---- lucky wheel ----

constexpr float kWheelSize = 620;

// A slot is a tiny rect at the hub of the wheel, and its contents sit straight above it at a
// distance. Turning the slot carries them round the hub, so no sine or cosine is needed and each
// icon also points outwards.
WheelItem* WheelSlot(Transform* wheel, int index) {
    RectTransform* slot = kit::NewRect(wheel, "WheelItem");
    kit::Place(slot, {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Eight slots at 45 degrees make the full circle: index 2 stands at 90 degrees and index 7 at
    // 315. The step must change together with the number of slots the popup builds.
    slot->SetLocalRotation(45.0f * static_cast<float>(index));
    auto* item = slot->gameObject()->AddComponent<WheelItem>();
    RectTransform* coin = kit::NewRect(slot, "Coin");
    // The content is centred 186 units from the hub, 0.3 of the wheel's 620. The gift below uses
    // the same rect, as the two take turns in one place.
    kit::Place(coin, {0.5f, 0.5f}, {0, kWheelSize * 0.3f}, {140, 160});
    Picture(coin, "Icon", "coin", {0.5f, 1}, {0, -34}, {76, 76});
    item->coin = coin->gameObject();
    RectTransform* gift = kit::NewRect(slot, "Gift");
    kit::Place(gift, {0.5f, 0.5f}, {0, kWheelSize * 0.3f}, {140, 160});
    Picture(gift, "Icon", "gift", {0.5f, 1}, {0, -36}, {86, 86});
    item->gift = gift->gameObject();
    // The value hangs on the slot and not on the coin or the gift, so it stays visible whichever
    // of the two is shown. It sits 128 units from the hub, on the inner side of the icon.
    Text* value = Label(slot, "Value", "0", kit::TextStyle::Counter, {0.5f, 0.5f},
                        {0, kWheelSize * 0.3f - 58}, {136, 44}, 32);
    value->resizeTextMinSize = 16;  // the gift's "800 + 1 key" fits its slice
    item->valueText = value;
    return item;
}

PopupLuckyWheel* BuildPopupLuckyWheel(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Lucky Wheel";
    look.size = {1500, 880};
    auto* popup = kit::BuildPopup<PopupLuckyWheel>(parent, look, &parts);
    platform::Ref<PopupLuckyWheel> ref(popup);
    RectTransform* body = parts.body;

    // The wheel on the left, the pointer over its top.
    RectTransform* stand = kit::NewRect(body, "WheelStand");
    // The centre is half a wheel beyond the margin, at 350, which puts the wheel's left edge at
    // 40.
    kit::Place(stand, {0, 0.5f}, {40 + kWheelSize / 2, -12}, {kWheelSize, kWheelSize});
    Picture(stand, "Glow", "glow", {0.5f, 0.5f}, {0, 0}, {kWheelSize * 1.18f, kWheelSize * 1.18f},
            Color{1, 0.8f, 0.4f, 0.7f});
    Image* wheel = Picture(stand, "Wheel", "wheel", {0.5f, 0.5f}, {0, 0}, {kWheelSize, kWheelSize});
    // The popup is given the wheel's transform to turn. The slots are children of the wheel and go
    // round with it, while the glow and the pointer belong to the stand and keep still.
    popup->spin = wheel->transform();
    // The slots are added in index order, so wheelItems[i] is the slice at 45 * i degrees.
    // Reordering the list would break that link between a prize and its angle.
    for (int i = 0; i < 8; ++i) popup->wheelItems.emplace_back(WheelSlot(wheel->transform(), i));
    Picture(stand, "Pointer", "wheel_pointer", {0.5f, 1}, {0, 30}, {84, 112});

    // The controls and the progress on the right.
    const float right = 40 + kWheelSize + 60;
    RectTransform* side = kit::NewRect(body, "Side");
    // With the anchors on the body's corners the offsets below are margins: 720 from the left and
    // 20 from the right. The column therefore follows the width of the body.
    side->SetAnchors({0, 0}, {1, 1});
    side->SetPivot({0, 0.5f});
    side->SetOffsetMin({right, 0});
    side->SetOffsetMax({-20, 0});
    Label(side, "Hint", "Spin for coins and gifts!", kit::TextStyle::Heading, {0.5f, 1}, {0, -40},
          {620, 60}, 44);

    ZOButton* spinButton =
        kit::NewButton(side, "SpinButton", kit::ButtonStyle::Primary, "Spin", {420, 130});
    kit::Place(spinButton->rectTransform(), {0.5f, 1}, {0, -180}, {420, 130});
    popup->spinBtn = spinButton;
    // Relies on the kit naming the button's text child "Label". The result of Find is used without
    // a test, so renaming that child would break this line at run time.
    popup->spinBtnLabel = spinButton->transform()->Find("Label")->GetComponent<Text>();
    Bind(spinButton, [ref] {
        if (ref) ref->FreeSpin();
    });
    ZOButton* adSpin = AdButton(side, "SpinAdsButton", "Spin again", {420, 130});
    // Both spin buttons have a place of their own, one under the other: the first covers 115 to
    // 245 below the top and this one 265 to 395, which leaves a gap of 20.
    kit::Place(adSpin->rectTransform(), {0.5f, 1}, {0, -330}, {420, 130});
    popup->spinAdsBtn = adSpin;
    Bind(adSpin, [ref] {
        if (ref) ref->SpinAds();
    });

    RectTransform* progressPlate = Plate(side, "ProgressPlate", {0.5f, 0}, {0, 150}, {640, 270});
    auto* progress = progressPlate->gameObject()->AddComponent<LuckyWheelProgress>();
    progress->progressTxt = Label(progressPlate, "ProgressText", "Progress: 0/10",
                                  kit::TextStyle::Heading, {0.5f, 1}, {0, -40}, {560, 50}, 36);
    platform::Slider* bar = kit::NewSlider(progressPlate, "ProgressBar", 540, false);
    kit::Place(bar->transform()->rectTransform(), {0.5f, 1}, {0, -104}, {540, 60});
    // The bar runs from 0 to the cycle length, so its value is the progress count itself and not a
    // fraction. The milestone chips below are spaced with the same constant and must stay in step
    // with it.
    bar->maxValue = PopupLuckyWheel::kProgressCycle;
    bar->minValue = 0;
    progress->progressSlider = bar;
    const auto& tuning = RewardBank::Tuning();
    for (std::size_t i = 0; i < tuning.luckyWheelMilestones.size(); ++i) {
        const int key = tuning.luckyWheelMilestones[i];
        // The coin amounts are a separate list matched by index. If it is shorter than the list of
        // milestones, the extra milestones show and pay 0 instead of reading past its end.
        const int coins =
            i < tuning.luckyWheelMilestoneCoins.size() ? tuning.luckyWheelMilestoneCoins[i] : 0;
        // Turns a milestone into a place along the bar, whose left end is at -270 and whose length
        // is 540. A milestone at half the cycle gives 0, the middle, and one at the full cycle
        // gives 270.
        const float fx = -270 + 540.0f * static_cast<float>(key) / PopupLuckyWheel::kProgressCycle;
        RectTransform* chip = kit::NewRect(progressPlate, "LuckyWheelProgressReward");
        // The chip stands 30 units left of its point on the bar. For the last milestone this puts
        // it at 240, so its right edge is at 295 and stays inside the plate's half width of 320;
        // without the shift it would reach 325.
        kit::Place(chip, {0.5f, 0}, {fx - 30, 58}, {110, 96});
        auto* reward = chip->gameObject()->AddComponent<LuckyWheelProgressReward>();
        // The coins and the value share a box that is separate from the tick, so the box can be
        // hidden or faded while the tick stays.
        RectTransform* box = kit::NewRect(chip, "Reward");
        kit::Fill(box);
        Picture(box, "Coins", "coin_stack", {0.5f, 1}, {0, -4}, {60, 60});
        Label(box, "Value", Utils::ToFormatString(coins), kit::TextStyle::Body, {0.5f, 0}, {0, 8},
              {110, 32}, 28);
        reward->rewardContainer = box;
        Image* tick =
            Picture(chip, "Claimed", "icon_check", {1, 1}, {-8, -8}, {44, 44}, kit::Palette::mint);
        reward->claimed = tick->gameObject();
        // The amount is captured by value because the loop variable is gone when the claim runs.
        // What is paid is thus the same number that was written on the chip when the popup was
        // built.
        reward->onClaim.push_back([coins] { RewardBank::PayCoins(coins, "LuckyWheelProgress"); });
        // The map is keyed by the milestone's count, so the milestones must differ: with two equal
        // ones the later chip would take the entry and the earlier would stay on the plate
        // unreachable.
        progress->rewardMap[key] = reward;
    }
    popup->luckyWheelProgress = progress;
    return popup;
}

// ---- online and offline gifts ----

// The gift popups keep the bottom middle free: the network's collapsible banner opens
// expanded there on home, where the offline gift greets the player. The gift and its amount
// stand across the top, the two claims in the bottom corners.
constexpr Vec2 kGiftPopupSize{1320, 700};
constexpr Vec2 kClaimSize{330, 124};
// With a width of 330 each claim spans 255 to 585 from the middle. That keeps a strip of 510 free
// between them and leaves 75 to the popup's edge, which is 660 from the middle.
constexpr float kClaimX = 420;  // centres of the claims, either side of the middle

// Draws the top of a gift popup. The alpha fades the picture and the glow together: the waiting
// state's 0.55 gives the glow 0.8 * 0.55 = 0.44.
void GiftHeader(Transform* body, const char* icon, float iconAlpha, const std::string& caption,
                Text** amount) {
    Picture(body, "Glow", "glow", {0.5f, 1}, {-260, -160}, {340, 340},
            Color{1, 0.85f, 0.4f, 0.8f * iconAlpha});
    Picture(body, "GiftIcon", icon, {0.5f, 1}, {-260, -160}, {220, 220}, Color{1, 1, 1, iconAlpha});
    Label(body, "Caption", caption, kit::TextStyle::Body, {0.5f, 1}, {0, -330}, {1100, 48}, 36);
    // A null amount means that no coin row is built. The place right of the gift then stays empty,
    // and the online gift's waiting state puts its timer plate there.
    if (amount) *amount = CoinAmount(body, {0.5f, 1}, {160, -160}, 96, 76);
}

// Both gift popups go through here, so their claims share names and places and differ only in the
// ad label and the two actions. The pivot is at the bottom edge, which makes 24 the gap under the
// buttons.
void ClaimPair(Transform* parent, const std::string& adLabel, std::function<void()> claim,
               std::function<void()> claimAds) {
    ZOButton* plain =
        kit::NewButton(parent, "ClaimButton", kit::ButtonStyle::Primary, "Claim", kClaimSize);
    kit::Place(plain->rectTransform(), {0.5f, 0}, {-kClaimX, 24}, kClaimSize, {0.5f, 0});
    Bind(plain, std::move(claim));
    ZOButton* ad = AdButton(parent, "ClaimAdsButton", adLabel, kClaimSize);
    kit::Place(ad->rectTransform(), {0.5f, 0}, {kClaimX, 24}, kClaimSize, {0.5f, 0});
    Bind(ad, std::move(claimAds));
}

PopupOnlineReward* BuildPopupOnlineReward(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Online Gift";
    look.size = kGiftPopupSize;
    auto* popup = kit::BuildPopup<PopupOnlineReward>(parent, look, &parts);
    platform::Ref<PopupOnlineReward> ref(popup);

    // The popup has two complete states stacked in the body, each with its own header. The claims
    // are inside the ready group, so hiding that group also takes the buttons away.
    RectTransform* ready = Group(parts.body, "ClaimableRoot");
    Text* amount = nullptr;
    GiftHeader(ready, "gift", 1, "Thanks for playing! Your gift is ready.", &amount);
    popup->rewardValueTxt = amount;
    // The "x3" is plain label text and no factor is passed on with it. Changing the label does not
    // change what ClaimAds pays, so the two have to be kept in step by hand.
    ClaimPair(
        ready, "Claim x3",
        [ref] {
            if (ref) ref->Claim();
        },
        [ref] {
            if (ref) ref->ClaimAds();
        });
    popup->claimableRoot = ready;

    RectTransform* waiting = Group(parts.body, "NotClaimableRoot");
    GiftHeader(waiting, "gift", 0.55f, "Keep playing - your gift is on its way!", nullptr);
    // Takes the same centre as the coin amount of the ready state, so the right half of the header
    // stays in place when the states change.
    RectTransform* timerPlate = Plate(waiting, "TimerPlate", {0.5f, 1}, {160, -160}, {420, 150});
    Label(timerPlate, "Caption", "Ready in", kit::TextStyle::Caption, {0.5f, 1}, {0, -30},
          {380, 40}, 30);
    popup->timer =
        Label(timerPlate, "Timer", "", kit::TextStyle::Heading, {0.5f, 0}, {0, 40}, {380, 70}, 60);
    popup->notClaimableRoot = waiting;
    return popup;
}

PopupOfflineReward* BuildPopupOfflineReward(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Welcome Back!";
    look.size = kGiftPopupSize;
    // Taken with one of the two claims: a gift waved away would be lost for good.
    look.closeButton = false;
    // The look has to be complete before this call, since the kit builds the frame from it; a
    // title, size or close button set afterwards would come too late for this popup.
    auto* popup = kit::BuildPopup<PopupOfflineReward>(parent, look, &parts);
    platform::Ref<PopupOfflineReward> ref(popup);
    Text* amount = nullptr;
    // There is no waiting state here, so the header and the claims go straight on the body and not
    // into a group.
    GiftHeader(parts.body, "coin_stack", 1, "The troupe kept the music going while you were away!",
               &amount);
    popup->rewardTxt = amount;
    ClaimPair(
        parts.body, "Claim x2",
        [ref] {
            if (ref) ref->Claim();
        },
        [ref] {
            if (ref) ref->ClaimAds();
        });
    return popup;
}

// ---- chest room ----

ChestItem* ChestSlot(Transform* grid, Vec2 position, Vec2 size) {
    // Builds one chest with its prize already in place behind the closed lid. The closed chest is
    // the last sibling, so it hides the coin and gift displays and takes the press until its
    // object is switched off.
    RectTransform* slot = kit::NewRect(grid, "ChestSlot");
    kit::Place(slot, {0, 1}, position, size, {0, 1});
    auto* chest = slot->gameObject()->AddComponent<ChestItem>();
    // The group is on the slot itself, so its alpha fades the plate, the prize and the chest
    // together.
    chest->canvasGroup = slot->gameObject()->AddComponent<platform::CanvasGroup>();
    Image* base = kit::NewImage(slot, "Plate", kit::Sprite("card"), Color{1, 1, 1, 0.6f});
    kit::Fill(base->rectTransform());
    base->raycastTarget = false;

    RectTransform* coin = kit::NewRect(slot, "Coin");
    kit::Fill(coin);
    Picture(coin, "Open", "chest_open", {0.5f, 0.5f}, {0, 14}, {size.x * 0.7f, size.y * 0.62f});
    Picture(coin, "CoinIcon", "coin", {0.5f, 0}, {-52, 36}, {52, 52});
    // The amount is left-aligned in a box from -13 to 97, just right of the coin picture, which
    // spans -78 to -26.
    chest->coinValue = Label(coin, "Value", "0", kit::TextStyle::Heading, {0.5f, 0}, {42, 36},
                             {110, 50}, 38, TextAnchor::MiddleLeft);
    chest->coin = coin;
    RectTransform* giftRoot = kit::NewRect(slot, "Gift");
    kit::Fill(giftRoot);
    Image* gift = Picture(giftRoot, "GiftIcon", "gift", {0.5f, 0.5f}, {0, 18}, {110, 110});
    (void)gift;
    chest->giftValue = Label(giftRoot, "Value", "", kit::TextStyle::Heading, {0.5f, 0}, {0, 26},
                             {size.x - 16, 44}, 30);
    // giftIcon has to be an Image, but the gift display is a picture with a label. An empty, clear
    // image serves as their parent: its colour does not reach its children, while switching its
    // object off hides them too.
    chest->giftIcon = kit::NewImage(slot, "GiftHolder", nullptr, Color::Clear());
    // The gift display is the whole "Gift" group; the holder only stands for it.
    giftRoot->SetParent(chest->giftIcon->transform(), false);
    // Done after the move, because the gift group stretches to its parent: filling the holder over
    // the slot gives the group the slot's size as well.
    kit::Fill(chest->giftIcon->rectTransform());
    chest->giftIcon->raycastTarget = false;

    Image* closed = kit::NewImage(slot, "ChestItem", kit::Sprite("chest_closed"));
    kit::Place(closed->rectTransform(), {0.5f, 0.5f}, {0, 0}, {size.x * 0.86f, size.y * 0.86f});
    closed->preserveAspect = true;
    // The button sits on the closed chest and not on the slot, so hiding the chest after it opens
    // also removes what could be pressed again.
    auto* button = closed->gameObject()->AddComponent<ZOButton>();
    button->targetGraphic = closed;
    button->transition = platform::Selectable::Transition::None;
    kit::AddPressFeedback(closed->gameObject());
    chest->chestButton = button;
    platform::Ref<ChestItem> ref(chest);
    Bind(button, [ref] {
        if (ref) ref->Claim();
    });
    return chest;
}

PopupChestRoom* BuildPopupChestRoom(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Chest Room";
    look.size = {1500, 880};
    auto* popup = kit::BuildPopup<PopupChestRoom>(parent, look, &parts);
    platform::Ref<PopupChestRoom> ref(popup);
    RectTransform* body = parts.body;

    const Vec2 cell{250, 226};
    const float gap = 16;
    RectTransform* grid = kit::NewRect(body, "Chests");
    // Three cells and two gaps make a grid of 782 by 710, hung from its top left corner.
    kit::Place(grid, {0, 1}, {30, -8}, {3 * cell.x + 2 * gap, 3 * cell.y + 2 * gap}, {0, 1});
    for (int i = 0; i < 9; ++i) {
        // Fills the grid row by row. Index 5 gives row 1 and column 2, which is x = 2 * 266 = 532
        // and y = -242; y is negative because the rows run down from the top.
        const int row = i / 3, col = i % 3;
        popup->chestItems.emplace_back(
            ChestSlot(grid, {col * (cell.x + gap), -row * (cell.y + gap)}, cell));
    }

    RectTransform* side = kit::NewRect(body, "Side");
    side->SetAnchors({0, 0}, {1, 1});
    // Starts 40 units right of the grid: 30 + 782 + 40 = 852.
    side->SetOffsetMin({30 + 3 * cell.x + 2 * gap + 40, 0});
    side->SetOffsetMax({-10, 0});
    Label(side, "Hint", "Pick a chest!", kit::TextStyle::Heading, {0.5f, 1}, {0, -40}, {560, 60},
          48);
    Label(side, "Caption", "Every chest costs one key.", kit::TextStyle::Body, {0.5f, 1}, {0, -104},
          {560, 44}, 32);
    // The key plate and the button for more keys share one centre, so they must not show together.
    // The plate starts visible and the button is switched off below.
    RectTransform* keysPlate = Plate(side, "KeyContainer", {0.5f, 1}, {0, -250}, {440, 150});
    for (int i = 0; i < 3; ++i) {
        Picture(keysPlate, "KeySlot", "key_empty", {0.5f, 0.5f}, {-130.0f + 130.0f * i, 0},
                {104, 104});
        // The full key lies exactly over its empty slot, at -130, 0 and 130. Hiding it uncovers
        // the empty one, so the popup is given the full keys alone.
        Image* key =
            Picture(keysPlate, "Key", "key", {0.5f, 0.5f}, {-130.0f + 130.0f * i, 0}, {104, 104});
        popup->keys.emplace_back(key->gameObject());
    }
    popup->keyContainer = keysPlate->gameObject();
    ZOButton* more = AdButton(side, "GetKeyButton", "Get 3 keys", {420, 130});
    kit::Place(more->rectTransform(), {0.5f, 1}, {0, -250}, {420, 130});
    Bind(more, [ref] {
        if (ref) ref->GetKey();
    });
    popup->getKeyButton = more;
    more->gameObject()->SetActive(false);
    // The caption is composed while the popup is being built, from the same tuning that describes
    // the gift, so the text need not be edited when the amount changes.
    Label(side, "Gifts", "The gift chest holds " + GiftCaption(RewardBank::Tuning().chestGift),
          kit::TextStyle::Caption, {0.5f, 0}, {0, 40}, {560, 40}, 28);
    return popup;
}

// ---- leaderboard ----

RankItem* RankRow(Transform* parent, const std::string& name, bool player) {
    // Makes both the list rows and the player's own row, so the two keep the same columns. The
    // player's version differs in panel, text styles and gold numbers.
    Image* face = kit::NewImage(parent, name, kit::Sprite(player ? "panel_dark" : "card"),
                                player ? Color::White() : Color{1, 1, 1, 0.9f});
    kit::Place(face->rectTransform(), {0.5f, 0.5f}, {0, 0}, {860, 88});
    face->raycastTarget = false;
    // A higher multiplier thins the border of a sliced sprite, which keeps the corners in
    // proportion on a row just 88 high.
    face->pixelsPerUnitMultiplier = 1.3f;
    auto* item = face->gameObject()->AddComponent<RankItem>();
    item->canvasGroup = face->gameObject()->AddComponent<platform::CanvasGroup>();
    const kit::TextStyle style = player ? kit::TextStyle::Counter : kit::TextStyle::Heading;
    Transform* t = face->transform();
    item->rankText =
        Label(t, "Rank", "#1", style, {0, 0.5f}, {110, 0}, {180, 70}, 38, TextAnchor::MiddleLeft);
    // With the pivot in the middle, scaling the rank text leaves it centred where it is.
    item->rankText->rectTransform()->SetPivot({0.5f, 0.5f});
    item->nameText = Label(t, "Name", "", player ? kit::TextStyle::Counter : kit::TextStyle::Body,
                           {0, 0.5f}, {430, 0}, {420, 70}, 36, TextAnchor::MiddleLeft);
    Picture(t, "Star", "star_full", {1, 0.5f}, {-230, 0}, {50, 50});
    item->scoreText =
        Label(t, "Score", "0", style, {1, 0.5f}, {-110, 0}, {200, 70}, 38, TextAnchor::MiddleRight);
    if (player) {
        item->rankText->color = kit::Palette::gold;
        item->scoreText->color = kit::Palette::gold;
    }
    return item;
}

PopupLeaderboard* BuildPopupLeaderboard(Transform* parent) {
    kit::PopupParts parts;
    kit::PopupLook look;
    look.title = "Leaderboard";
    look.size = {1560, 880};
    // Left by Continue (or by declining the lift), once the climb has been shown.
    look.closeButton = false;
    auto* popup = kit::BuildPopup<PopupLeaderboard>(parent, look, &parts);
    platform::Ref<PopupLeaderboard> ref(popup);
    RectTransform* body = parts.body;

    // The tier card on the left.
    RectTransform* tier = Plate(body, "TierCard", {0, 1}, {250, -340}, {480, 660});
    tier->SetPivot({0.5f, 0.5f});
    Image* glow =
        Picture(tier, "Glow", "glow", {0.5f, 1}, {0, -130}, {300, 300}, Color{1, 0.9f, 0.5f, 0.7f});
    (void)glow;
    popup->tierIcon = Picture(tier, "TierIcon", "tier_1", {0.5f, 1}, {0, -130}, {170, 190});
    popup->tierLabel = Label(tier, "TierLabel", "Bronze Tier", kit::TextStyle::Heading, {0.5f, 1},
                             {0, -262}, {440, 60}, 46);
    RectTransform* range = kit::NewRect(tier, "Range");
    kit::Place(range, {0.5f, 1}, {0, -326}, {420, 50});
    popup->tierMinScoreLabel = Label(range, "MinScore", "0", kit::TextStyle::Body, {0, 0.5f},
                                     {70, 0}, {140, 50}, 34, TextAnchor::MiddleLeft);
    Text* dash =
        Label(range, "To", "to", kit::TextStyle::Caption, {0.5f, 0.5f}, {0, 0}, {80, 50}, 30);
    popup->tierMaxScoreLabel = Label(range, "MaxScore", "", kit::TextStyle::Body, {1, 0.5f},
                                     {-70, 0}, {140, 50}, 34, TextAnchor::MiddleRight);
    // The word "to" and the upper score go into one list so that they can be hidden together,
    // which leaves the lower score standing alone without a stray word.
    popup->maxScores.emplace_back(dash->gameObject());
    popup->maxScores.emplace_back(popup->tierMaxScoreLabel->gameObject());

    RectTransform* next =
        Plate(tier, "NextTierReward", {0.5f, 0}, {0, 130}, {420, 220}, "panel_dark");
    Label(next, "Caption", "Next tier reward", kit::TextStyle::Counter, {0.5f, 1}, {0, -40},
          {380, 44}, 32);
    auto* reward = next->gameObject()->AddComponent<TierReward>();
    Image* coins = Picture(next, "Coins", "coin_stack", {0.5f, 0.5f}, {-120, -24}, {96, 96});
    reward->coin = coins->gameObject();
    // The gift has the same place as the coins, so one of the two is to be shown at a time, with
    // the value label beside it serving both.
    Image* gift = Picture(next, "Gift", "gift", {0.5f, 0.5f}, {-120, -24}, {96, 96});
    reward->gift = gift->gameObject();
    reward->valueLabel = Label(next, "Value", "0", kit::TextStyle::Counter, {0.5f, 0.5f}, {60, -24},
                               {240, 60}, 42, TextAnchor::MiddleLeft);
    Image* paid =
        Picture(next, "Paid", "icon_check", {1, 1}, {-26, -26}, {64, 64}, kit::Palette::mint);
    reward->paid = paid->gameObject();
    paid->gameObject()->SetActive(false);
    popup->tierReward = reward;
    popup->nextTierReward = next->gameObject();

    // The list on the right, the player's own row under it.
    RectTransform* list = kit::NewRect(body, "RankList");
    // The list's top is 10 below the body's top and its bottom is at 490. The player's row,
    // centred at 545 and 96 high, begins at 497, just under it.
    kit::Place(list, {1, 1}, {-450, -250}, {880, 480});
    auto* scroll = list->gameObject()->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = platform::ScrollRect::MovementType::Clamped;
    RectTransform* viewport = kit::NewRect(list, "Viewport");
    kit::Fill(viewport);
    viewport->gameObject()->AddComponent<platform::RectMask2D>();
    // The rows take no raycasts, so something behind them must catch the drag. This clear image
    // does that over the whole viewport, even between the rows; without it the list could not be
    // scrolled by touch.
    viewport->gameObject()->AddComponent<Image>()->color = Color::Clear();
    RectTransform* content = kit::NewRect(viewport, "Content");
    // The content spans the viewport's width and hangs from its top edge. With the pivot at the
    // top, added height grows downwards and the first row stays at the top. The height starts at
    // 0, so it has to be set when rows are added or there is nothing to scroll.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    content->SetAnchoredPosition({0, 0});
    scroll->viewport = viewport;
    scroll->content = content;
    popup->scrollRect = scroll;
    popup->rankItemContainer = content;
    // The template is a function that builds a new row at each call, not a hidden row to be
    // copied. It captures nothing, so it does not depend on anything local to this builder.
    popup->rankItemTemplate = [](Transform* container) {
        return RankRow(container, "RankItem", false);
    };

    // The row hangs on the body and not on the list content, so it neither scrolls nor gets
    // clipped. The Place below replaces the position and the 860 by 88 size that RankRow gave it.
    RankItem* mine = RankRow(body, "PlayerRank", true);
    kit::Place(mine->transform()->rectTransform(), {1, 1}, {-450, -545}, {880, 96});
    popup->playerRank = mine;

    // Continue, or the lift with its refusal, under the list.
    ZOButton* go =
        kit::NewButton(body, "ContinueButton", kit::ButtonStyle::Primary, "Continue", {380, 120});
    // Continue spans -640 to -260 from the right edge and overlaps both the lift (-840 to -440)
    // and the refusal (-400 to -60). It is the alternative to that pair and must not show along
    // with it.
    kit::Place(go->rectTransform(), {1, 0}, {-450, 20}, {380, 120}, {0.5f, 0});
    Bind(go, [ref] {
        if (ref) ref->Close();
    });
    popup->continueButton = go;
    ZOButton* lift = AdButton(body, "AddRankButton", "+0 scores", {400, 120});
    kit::Place(lift->rectTransform(), {1, 0}, {-640, 20}, {400, 120}, {0.5f, 0});
    popup->addRankLabel = lift->transform()->Find("Label")->GetComponent<Text>();
    Bind(lift, [ref] {
        if (ref) ref->AddRank();
    });
    popup->addRankButton = lift;
    ZOButton* refuse =
        kit::NewButton(body, "CloseButton", kit::ButtonStyle::Secondary, "No, thanks", {340, 120});
    kit::Place(refuse->rectTransform(), {1, 0}, {-230, 20}, {340, 120}, {0.5f, 0});
    // Refusing runs the same Close as Continue, so there is a single way out of the popup
    // whichever button is pressed.
    Bind(refuse, [ref] {
        if (ref) ref->Close();
    });
    popup->refuseAddRankButton = refuse;
    return popup;
}

// ---- home buttons ----

RectTransform* HomeButton(RectTransform* parent, const std::string& name, const char* icon,
                          Vec2 anchor, Vec2 position, const std::string& caption, Text** label,
                          GameObject** mark) {
    ZOButton* button = kit::NewIconButton(parent, name, kit::Sprite(icon),
                                          kit::ButtonStyle::Secondary, {128, 128});
    RectTransform* rt = button->rectTransform();
    // The pivot is at the bottom edge, so position.y is the height of the button's foot; the pill
    // hangs below it, from 8 to 60 units further down.
    kit::Place(rt, anchor, position, {128, 128}, {0.5f, 0});
    // A missing "Icon" child is tolerated: the glyph then just keeps the kit's own margins.
    if (Transform* glyph = rt->Find("Icon")) kit::Fill(glyph->rectTransform(), 14, 18, 14, 10);
    Image* pill = kit::NewImage(rt, "Caption", kit::Sprite("panel_dark"), Color{1, 1, 1, 0.95f});
    kit::Place(pill->rectTransform(), {0.5f, 0}, {0, -34}, {160, 52});
    pill->raycastTarget = false;
    pill->pixelsPerUnitMultiplier = 2.2f;
    Text* text = Label(pill->transform(), "Text", caption, kit::TextStyle::Counter, {0.5f, 0.5f},
                       {0, 1}, {146, 44}, 28);
    if (label) *label = text;
    Image* dot = kit::NewBadge(rt, kit::Badge::Dot);
    kit::Place(dot->rectTransform(), {1, 1}, {-6, -6}, {40, 40});
    if (mark) *mark = dot->gameObject();
    return rt;
}

}  // namespace

// Each button is made in the same steps: HomeButton builds the visuals, a component takes over the
// label and the dot, and the press opens the popup through that component. The first three count
// from the left edge and the last two from the right, so the middle gives way when the width
// changes.
void BuildRewardButtons(RectTransform* parent) {
    RectTransform* row = kit::NewRect(parent, "RewardButtons");
    kit::Fill(row);
    // A foot at 70 leaves the caption pill, which reaches 60 lower, 10 units above the bottom. A
    // step of 168 keeps 8 between pills that are 160 wide.
    const float y = 70, step = 168;
    // These two are reused for every button, so they must be copied into the component before the
    // next HomeButton call overwrites them.
    Text* label = nullptr;
    GameObject* mark = nullptr;

    RectTransform* daily = HomeButton(row, "DailyRewardButton", "icon_calendar", {0, 0}, {110, y},
                                      "Daily", &label, &mark);
    // This component is not given the label, so the caption "Daily" stays as written, while the
    // wheel, the online gift, the chest room and the leaderboard receive theirs to update.
    auto* dailyButton = daily->gameObject()->AddComponent<DailyRewardButton>();
    dailyButton->notif = mark;
    platform::Ref<DailyRewardButton> dailyRef(dailyButton);
    Bind(daily->gameObject()->GetComponent<ZOButton>(), [dailyRef] {
        if (dailyRef) dailyRef->OpenPopup();
    });

    RectTransform* wheel = HomeButton(row, "LuckyWheelButton", "icon_spin", {0, 0}, {110 + step, y},
                                      "Spin", &label, &mark);
    auto* wheelButton = wheel->gameObject()->AddComponent<LuckyWheelButton>();
    wheelButton->timer = label;
    wheelButton->notif = mark;
    platform::Ref<LuckyWheelButton> wheelRef(wheelButton);
    Bind(wheel->gameObject()->GetComponent<ZOButton>(), [wheelRef] {
        if (wheelRef) wheelRef->OpenPopup();
    });

    RectTransform* online = HomeButton(row, "OnlineRewardButton", "gift", {0, 0},
                                       {110 + 2 * step, y}, "", &label, &mark);
    auto* onlineButton = online->gameObject()->AddComponent<OnlineRewardButton>();
    onlineButton->timer = label;
    onlineButton->notif = mark;
    platform::Ref<OnlineRewardButton> onlineRef(onlineButton);
    Bind(online->gameObject()->GetComponent<ZOButton>(), [onlineRef] {
        if (onlineRef) onlineRef->OpenPopup();
    });

    // Anchored to the right edge with a negative offset of 278, which places it one step left of
    // the leaderboard button.
    RectTransform* chest = HomeButton(row, "ChestRoomButton", "chest_closed", {1, 0},
                                      {-110 - step, y}, "0/3", &label, &mark);
    auto* chestButton = chest->gameObject()->AddComponent<ChestRoomButton>();
    chestButton->counter = label;
    chestButton->notif = mark;
    platform::Ref<ChestRoomButton> chestRef(chestButton);
    Bind(chest->gameObject()->GetComponent<ZOButton>(), [chestRef] {
        if (chestRef) chestRef->OpenPopup();
    });

    RectTransform* board =
        HomeButton(row, "LeaderboardButton", "icon_trophy", {1, 0}, {-110, y}, "#1", &label, &mark);
    // LeaderboardButton is not handed the dot, so nothing would ever turn it off; it is hidden
    // here once.
    mark->SetActive(false);
    auto* boardButton = board->gameObject()->AddComponent<LeaderboardButton>();
    boardButton->rankLabel = label;
    platform::Ref<LeaderboardButton> boardRef(boardButton);
    Bind(board->gameObject()->GetComponent<ZOButton>(), [boardRef] {
        if (boardRef) boardRef->OpenPopup();
    });
}

// Sets no position or size on the pill, so the caller has to place it under its parent.
KeyStatus* BuildKeyStatus(Transform* parent) {
    Image* pill =
        kit::NewImage(parent, "KeyStatus", kit::Sprite("panel_dark"), Color{1, 1, 1, 0.95f});
    pill->raycastTarget = false;
    pill->pixelsPerUnitMultiplier = 1.25f;
    auto* status = pill->gameObject()->AddComponent<KeyStatus>();
    status->canvasGroup = pill->gameObject()->AddComponent<platform::CanvasGroup>();
    // Starts invisible through alpha and not by switching the object off, so the KeyStatus
    // component stays active. Its raycasts are off as well, since a group with alpha 0 could
    // otherwise still block presses.
    status->canvasGroup->alpha = 0;
    status->canvasGroup->blocksRaycasts = false;
    // Each key rests at the centre of its slot, where the flight brings it back.
    for (int i = 0; i < 3; ++i) {
        // The slots are centred at 56, 140 and 224 from the left, which leaves 8 between pictures
        // 76 wide.
        Image* slot = Picture(pill->transform(), "KeySlot", "key_empty", {0, 0.5f},
                              {56.0f + 84.0f * i, 0}, {76, 76});
        // The key is a child of its slot here, unlike in the chest room where they are siblings,
        // so its resting place is simply (0, 0) whatever the slot's position.
        Image* key = Picture(slot->transform(), "Key", "key", {0.5f, 0.5f}, {0, 0}, {76, 76});
        status->keys.emplace_back(key->rectTransform());
    }
    status->countText = Label(pill->transform(), "Count", "0/3", kit::TextStyle::Counter, {1, 0.5f},
                              {-60, 0}, {100, 60}, 36);
    return status;
}

// The popup builders are private to this file, so this registration is how the rest of the program
// reaches them. It has to run before a popup is requested by name, and the names must match the
// ones used to ask for it. The lambdas capture nothing, so they can be kept for the whole run.
void RegisterRewardTemplates() {
    // The declared return type turns the concrete popup pointer into the UIPanel pointer common to
    // all the entries.
    PanelTemplates::Register("PopupDailyReward", [](Transform* parent) -> UIPanel* {
        return BuildPopupDailyReward(parent);
    });
    PanelTemplates::Register("PopupLuckyWheel", [](Transform* parent) -> UIPanel* {
        return BuildPopupLuckyWheel(parent);
    });
    PanelTemplates::Register("PopupOnlineReward", [](Transform* parent) -> UIPanel* {
        return BuildPopupOnlineReward(parent);
    });
    PanelTemplates::Register("PopupOfflineReward", [](Transform* parent) -> UIPanel* {
        return BuildPopupOfflineReward(parent);
    });
    PanelTemplates::Register("PopupChestRoom", [](Transform* parent) -> UIPanel* {
        return BuildPopupChestRoom(parent);
    });
    PanelTemplates::Register("PopupLeaderboard", [](Transform* parent) -> UIPanel* {
        return BuildPopupLeaderboard(parent);
    });
}

}  // namespace lt::app
