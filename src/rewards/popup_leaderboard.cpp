/*
 * Runs the leaderboard popup, its rows, the card with the next tier's reward and the button that
 * opens the board. Init draws the board at the saved score, then adds and saves the new points
 * before any climb is shown, so the animation holds nothing that could be lost. A second later
 * Climb moves the player's row and the list to the new rank, and ends in either the way on or an
 * ad offer, which runs Init again with the missing points. Ranks and scores convert through two
 * curves that depend on the saved offset, so the offset must be settled before rows are built.
 */
#include "rewards/popup_leaderboard.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/render/assets.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "rewards/leaderboard_math.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_tween.hpp"
#include "ui/zo_button.hpp"

namespace lt {

namespace {

// Tags for the popup's delayed calls: the climb with its follow-up, and the late refuse button.
// Init and OnDisappear kill both, so a restarted or closed board gets no stale step.
constexpr const char* kClimbId = "LeaderboardClimb";
constexpr const char* kRefuseId = "LeaderboardRefuse";

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// Tiers are held as copies, not as indexes, so two of them count as the same when threshold and
// name both match.
bool SameTier(const TierConfig& x, const TierConfig& y) {
    return x.scoreRequire == y.scoreRequire && x.tierName == y.tierName;
}

// Two yoyo loops of 0.15 s take the scale up to 1.05 and back. Null is accepted because callers
// pass it when the icon or label is not set.
void Pulse(platform::Transform* t) {
    if (!t) return;
    platform::TweenManager::KillByTarget(t, true);
    UiTween::Scale(t, {1.05f, 1.05f, 1}, 0.15f)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetUpdate(true);
}

}  // namespace

// ---- row ----

void RankItem::RebuildCurves(int scoreOffset) {
    // Both directions come from the same tuning and offset, so they stay counterparts. RankToScore
    // and ScoreToRank read these members, so this must run before them, and again when the offset
    // changes.
    const auto& tuning = RewardBank::Tuning();
    LeaderboardMath::BuildCurves(tuning.rankToScoreCurve, tuning.a, tuning.b, scoreOffset,
                                 _rankToScoreCurve, _scoreToRankCurve);
}

int RankItem::RankToScore(int r) const {
    return LeaderboardMath::RankToScore(_rankToScoreCurve, r);
}

int RankItem::ScoreToRank(int s) const {
    return LeaderboardMath::ScoreToRank(_scoreToRankCurve, s);
}

void RankItem::InitByRank(int initRank, int scoreOffset, bool isPlayer) {
    // A rank of zero or less makes a blank row: it is transparent but keeps its rank and its place
    // in the list. Its curves, score and texts are left as they were.
    if (initRank <= 0) {
        if (canvasGroup) canvasGroup->alpha = 0;
        rank = initRank;
        return;
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    RebuildCurves(scoreOffset);
    rank = initRank;
    score = RankToScore(initRank);
    Init(isPlayer);
}

// Works the other way round from InitByRank: the score is given and the rank is read off the
// curve. The curves must be built before that lookup, and Init comes last because it prints both
// fields.
void RankItem::InitByScore(int initScore, int scoreOffset, bool isPlayer) {
    if (canvasGroup) canvasGroup->alpha = 1;
    RebuildCurves(scoreOffset);
    score = initScore;
    rank = ScoreToRank(initScore);
    Init(isPlayer);
}

void RankItem::SetTexts(int shownRank, int shownScore) {
    if (rankText) rankText->text = "#" + Utils::ToFormatString(shownRank);
    if (scoreText) scoreText->text = Utils::ToFormatString(shownScore);
}

// Expects rank and score to be set already. Simulated players have no stored name here; theirs is
// looked up by rank.
void RankItem::Init(bool isPlayer) {
    _isPlayer = isPlayer;
    SetTexts(rank, score);
    if (nameText) {
        auto* gm = Gm();
        nameText->text = isPlayer ? (gm ? gm->data.user.name : std::string("Player"))
                                  : Utils::GetNameByRank(rank);
    }
}

// Plays a chain: the row swells, the rank and score texts count together, then the row shrinks
// back and onComplete runs. With the popup's values of 1 and 0.3 that takes 0.3 + 1 + 0.3 = 1.6 s.
// Only the texts change; the rank and score fields keep their starting values.
void RankItem::AnimateToScore(int updatedScore, float duration, float scaleDuration,
                              std::function<void()> onComplete) {
    platform::Transform* t = transform();
    platform::TweenManager::KillByTarget(t);
    const int fromRank = rank, toRank = ScoreToRank(updatedScore);
    const int fromScore = score;
    // The callbacks hold a Ref and test it, since the row may be gone by the time a step ends.
    platform::Ref<RankItem> self(this);
    UiTween::Scale(t, {1.1f, 1.1f, 1}, scaleDuration)
        .SetUpdate(true)
        .SetLink(LifeToken())
        .OnComplete([self, t, fromRank, toRank, fromScore, updatedScore, duration, scaleDuration,
                     onComplete] {
            if (!self) return;
            platform::TweenManager::VirtualInt(fromRank, toRank, duration,
                                               [self](int r) {
                                                   if (self && self->rankText)
                                                       self->rankText->text =
                                                           "#" + Utils::ToFormatString(r);
                                               })
                .SetUpdate(true)
                .SetLink(self->LifeToken());
            // Both counts last equally long, so the closing step can hang on this one alone.
            platform::TweenManager::VirtualInt(fromScore, updatedScore, duration,
                                               [self](int s) {
                                                   if (self && self->scoreText)
                                                       self->scoreText->text =
                                                           Utils::ToFormatString(s);
                                               })
                .SetUpdate(true)
                .SetLink(self->LifeToken())
                .OnComplete([self, t, scaleDuration, onComplete] {
                    if (!self) return;
                    UiTween::Scale(t, {1, 1, 1}, scaleDuration)
                        .SetUpdate(true)
                        .SetLink(self->LifeToken())
                        .OnComplete([onComplete] {
                            if (onComplete) onComplete();
                        });
                });
        });
}

// ---- tier reward ----

void TierReward::InitCoin(int coinValue) {
    // The card remembers the kind and amount it shows, so ClaimReward can pay them later without
    // looking the tier up again.
    _rewardType = RewardType::Coin;
    SetShown(coin, true);
    SetShown(gift, false);
    if (valueLabel) valueLabel->text = Utils::ToFormatString(coinValue);
    _coinValue = coinValue;
}

void TierReward::InitGift() {
    _rewardType = RewardType::Gift;
    SetShown(coin, false);
    SetShown(gift, true);
    if (valueLabel) valueLabel->text = RewardBank::GiftText(RewardBank::Tuning().tierGift);
}

void TierReward::ClaimReward() {
    if (_rewardType == RewardType::Coin)
        RewardBank::PayCoins(_coinValue, "TierReward");
    else
        RewardBank::PayGift(RewardBank::Tuning().tierGift, "TierRewardGift");
}

void TierReward::ShowPaid(bool on) {
    SetShown(paid, on);
}

// ---- popup ----

void PopupLeaderboard::Show(int lvScore) {
    // Without a GUI manager or a panel Instance is not set, which is how ShowWithScore learns that
    // nothing opened.
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupLeaderboard>(UiPanelType::PopupLeaderboard);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear(lvScore);
}

void PopupLeaderboard::ShowWithScore(int points, std::function<void()> onClosed) {
    // A board already open (a second way-on tap) keeps its own showing.
    if (Instance) {
        if (onClosed) onClosed();
        return;
    }
    // Negative points are raised to zero. If no board came up, onClosed runs at once so that the
    // caller's flow goes on; otherwise it waits for OnDisappear.
    Show(std::max(0, points));
    if (Instance)
        Instance->_onClosed = std::move(onClosed);
    else if (onClosed)
        onClosed();
}

void PopupLeaderboard::OnAppear(int lvScore) {
    // A repeated call on a panel already set up must do nothing: it would call PopupOpened a
    // second time against a single PopupClosed and restart the showing.
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init(lvScore);
}

void PopupLeaderboard::OnDisappear() {
    platform::TweenManager::KillById(kClimbId);
    platform::TweenManager::KillById(kRefuseId);
    // Left before the climb: the points still count.
    AddScore();
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
    // The callback is moved out and the member cleared before it runs, because a moved-from
    // std::function has no specified content. Instance is empty by now, so the callback can open a
    // new board.
    if (auto onClosed = std::move(_onClosed)) {
        _onClosed = nullptr;
        onClosed();
    }
}

void PopupLeaderboard::ApplyOfflineRise() {
    auto* gm = RewardBank::Manager();
    if (!gm) return;
    const auto& tuning = RewardBank::Tuning();
    auto& user = gm->data.user;
    const platform::DateTime now = platform::DateTime::Now();
    const int rise = LeaderboardMath::OfflineRise(
        user.lastTimeLogOut, now, tuning.minDecreaseRankOfflineTime,
        tuning.decreaseRankTimeInterval, tuning.decreaseRankScoreOffset);
    if (rise >= 1) {
        user.totalScoreOffset += rise;
        platform::Trace::Emit("leaderboard_rise",
                              {{"rise", rise}, {"offset", user.totalScoreOffset}});
    }
    // Stamped even when nothing rose: the next call measures from here, so the same stretch of
    // time is not counted twice and short absences do not add up.
    user.lastTimeLogOut = now;
    RewardBank::Save();
}

// Walks the tiers from the highest threshold down and takes the first one the score reaches;
// equality counts. With thresholds 0, 100 and 300, a score of 150 fails 300, stops at 100, sets
// next to the 300 tier and returns false, while a score of 300 returns true as the top. When the
// result is true, next is not written, so callers must check the result before using it.
bool PopupLeaderboard::FindTier(int score, TierConfig& current, TierConfig* next) {
    // Sorting a copy leaves the tuning's own order alone, and the stable sort keeps tiers with
    // equal thresholds in that order.
    std::vector<TierConfig> tiers = RewardBank::Tuning().tierConfigs;
    // With no tiers a default one stands in and counts as the top, so nothing is offered or paid
    // for a next tier.
    if (tiers.empty()) {
        current = TierConfig{};
        return true;
    }
    std::stable_sort(tiers.begin(), tiers.end(), [](const TierConfig& x, const TierConfig& y) {
        return x.scoreRequire > y.scoreRequire;
    });
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (score < tiers[i].scoreRequire) continue;
        current = tiers[i];
        if (i == 0) return true;
        if (next) *next = tiers[i - 1];
        return false;
    }
    current = tiers.front();
    return true;
}

bool PopupLeaderboard::GetTierConfig() {
    auto* gm = Gm();
    const int score = gm ? gm->data.user.score : 0;
    const bool highest = FindTier(score, _currentTierConfig, &_nextTierConfig);
    // At the top _nextTierConfig may still hold an older tier; this flag says whether it counts.
    _hasNextTier = !highest;
    return highest;
}

// Returns whether the tier differs from the previous refresh. Init clears _hasTier first, so the
// refresh that opens a showing returns false and the one after the climb reports a tier reached.
bool PopupLeaderboard::RefreshTier() {
    const TierConfig before = _currentTierConfig;
    const bool hadTier = _hasTier;
    GetTierConfig();
    _hasTier = true;
    for (auto& object : maxScores) SetShown(object, _hasNextTier);
    // The top tier has no upper bound, so its threshold gets a leading ">" and the objects for the
    // maximum are hidden.
    if (tierMinScoreLabel)
        tierMinScoreLabel->text = std::string(_hasNextTier ? "" : ">") +
                                  Utils::ToFormatString(_currentTierConfig.scoreRequire);
    if (_hasNextTier && tierMaxScoreLabel)
        tierMaxScoreLabel->text = Utils::ToFormatString(_nextTierConfig.scoreRequire);
    if (tierIcon && !_currentTierConfig.icon.empty())
        tierIcon->sprite = platform::Assets::LoadSprite(_currentTierConfig.icon);
    if (tierLabel) tierLabel->text = _currentTierConfig.tierName + " Tier";
    return hadTier && !SameTier(before, _currentTierConfig);
}

void PopupLeaderboard::RefreshTierReward() {
    SetShown(nextTierReward, _hasNextTier);
    if (!_hasNextTier || !tierReward) return;
    // The card shows the reward of the tier above, which is what AddScore pays when that tier is
    // reached. A paid mark left from an earlier showing is cleared.
    tierReward->ShowPaid(false);
    if (_nextTierConfig.rewardType == RewardType::Gift)
        tierReward->InitGift();
    else
        tierReward->InitCoin(_nextTierConfig.coinRewardValue);
}

// Starts a showing, on opening and again after a watched ad. The tier, the reward card and the
// player's row are taken from the score before the new points; otherwise AddScore could not tell
// that a tier was crossed and the climb would have no starting point.
void PopupLeaderboard::Init(int lvScore) {
    platform::TweenManager::KillById(kClimbId);
    platform::TweenManager::KillById(kRefuseId);
    if (continueButton) continueButton->Hide(true);
    if (addRankButton) addRankButton->Hide(true);
    if (refuseAddRankButton) refuseAddRankButton->Hide(true);
    _hasTier = false;
    RefreshTier();
    RefreshTierReward();
    _rankItems.clear();
    _levelScore = std::max(0, lvScore);
    _scoreAdded = false;
    _tierPaid = false;

    // Must come before the offset is read, because it may raise it, and the player's row and the
    // list rows have to share one offset.
    ApplyOfflineRise();
    auto* gm = Gm();
    if (!gm) return;
    const int offset = gm->data.user.totalScoreOffset;
    // c is the rank before the points and a the rank after them; both stay 1 without a player row.
    int c = 1, a = 1;
    if (playerRank) {
        playerRank->InitByScore(gm->data.user.score, offset, true);
        c = playerRank->rank;
        a = playerRank->ScoreToRank(gm->data.user.score + _levelScore);
    }

    if (rankItemContainer) {
        platform::RectTransform* container = rankItemContainer.get();
        Utils::DestroyChildren(container);
        // Old rows still attached are detached so that they do not mix with the new ones. The loop
        // runs over a copy, because detaching a child changes the container's own list.
        auto children = container->children();
        for (platform::Transform* child : children) child->SetParent(nullptr, false);
        const std::vector<int> ranks = LeaderboardMath::RowRanks(c, a);
        float y = 0;
        for (int r : ranks) {
            RankItem* row = rankItemTemplate ? rankItemTemplate(container) : nullptr;
            if (!row) continue;
            // Rows hang from the container's top edge. At a rowHeight of 96 the first centre lies
            // at -48 and the second at -144, and each row is 88 high, which leaves 8 between
            // neighbours.
            if (auto* rt = row->transform()->rectTransform()) {
                rt->SetAnchors({0, 1}, {1, 1});
                rt->SetPivot({0.5f, 0.5f});
                rt->SetSizeDelta({0, rowHeight - 8});
                rt->SetAnchoredPosition({0, -y - rowHeight / 2});
            }
            y += rowHeight;
            row->InitByRank(r, offset, false);
            _rankItems.emplace_back(row);
        }
        container->SetSizeDelta({container->sizeDelta().x, y});
        // Jumps without animation to the row of the old rank, where the climb begins.
        for (auto& row : _rankItems)
            if (row && row->rank == c) {
                Utils::SnapTo(scrollRect.get(), row->transform()->rectTransform(), 0, 0, nullptr);
                break;
            }
    }
    // Counted and saved now; the climb that follows only shows it.
    AddScore();
    platform::Ref<PopupLeaderboard> self(this);
    platform::TweenManager::DelayedCall(
        1,
        [self] {
            if (self) self->Climb();
        },
        true)
        .SetId(kClimbId)
        .SetLink(LifeToken());
}

// Adds the points once per showing: the flag goes up first, so the calls from Climb and
// OnDisappear do nothing after Init's. It starts out true, so a panel closed before Init adds
// nothing.
void PopupLeaderboard::AddScore() {
    if (_scoreAdded) return;
    _scoreAdded = true;
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.score += _levelScore;
    // With tiers at 100 and 300, a score of 290 and 15 new points, the board opened in the 100
    // tier; 305 now finds the 300 tier, so the reward on the card is paid.
    TierConfig reached;
    FindTier(gm->data.user.score, reached, nullptr);
    platform::Trace::Emit("leaderboard_score",
                          {{"added", _levelScore}, {"score", gm->data.user.score}});
    // A tier reached is paid with the score, in one save: the reward shown when the board
    // opened, once, whatever happens to the game before the climb has been shown.
    if (_hasTier && _hasNextTier && !SameTier(reached, _currentTierConfig) && tierReward) {
        _tierPaid = true;
        tierReward->ClaimReward();
    } else {
        RewardBank::Save();
    }
}

void PopupLeaderboard::Climb() {
    AddScore();
    auto* gm = Gm();
    if (!gm) return;
    const int score = gm->data.user.score;
    if (playerRank) playerRank->AnimateToScore(score, 1, 0.3f, nullptr);
    // Same curves and score as in Init, so this is the rank the list of rows was chosen for.
    const int target = playerRank ? playerRank->ScoreToRank(score) : 1;
    platform::RectTransform* row = nullptr;
    for (auto& item : _rankItems)
        if (item && item->rank == target) {
            row = item->transform()->rectTransform();
            break;
        }
    platform::Ref<PopupLeaderboard> self(this);
    // Runs when the list has arrived. A changed tier is celebrated and leads straight to the
    // continue button; otherwise Offer decides.
    auto done = [self] {
        if (!self) return;
        if (self->RefreshTier()) {
            Pulse(self->tierIcon ? self->tierIcon->transform() : nullptr);
            Pulse(self->tierLabel ? self->tierLabel->transform() : nullptr);
            // The card has not been refreshed since Init, so it still shows the reward that
            // AddScore paid.
            if (self->tierReward) self->tierReward->ShowPaid(self->_tierPaid);
            // The reward is paid: the player goes on from here.
            if (self->continueButton) self->continueButton->Show(false);
            return;
        }
        self->Offer();
    };
    // Without a row or a scroll view the same step follows after 1.3 s, the time the player's row
    // needs to swell (0.3) and count (1).
    if (row && scrollRect)
        Utils::SnapTo(scrollRect.get(), row, 1, 0.3f, done);
    else
        platform::TweenManager::DelayedCall(1.3f, done, true).SetId(kClimbId).SetLink(LifeToken());
}

// With the next tier at 300, a score of 292 leaves a gap of 8 and brings the ad offer; 289 leaves
// 11, over the limit, and goes straight to the continue button.
void PopupLeaderboard::Offer() {
    auto* gm = Gm();
    const int score = gm ? gm->data.user.score : 0;
    const int gap = _nextTierConfig.scoreRequire - score;
    if (_hasNextTier && gap > 0 && gap <= MaximumRankDiffToOfferNextTier) {
        if (addRankButton) addRankButton->Show(false);
        if (addRankLabel) addRankLabel->text = "+" + std::to_string(gap) + " scores";
        platform::Ref<PopupLeaderboard> self(this);
        // The way to refuse appears two seconds after the offer. Its own tag lets Init cancel it
        // when the offer is taken first.
        platform::TweenManager::DelayedCall(
            2,
            [self] {
                if (self && self->refuseAddRankButton) self->refuseAddRankButton->Show(false);
            },
            true)
            .SetId(kRefuseId)
            .SetLink(LifeToken());
        return;
    }
    if (continueButton) continueButton->Show(false);
}

// Checks the gap again instead of relying on the button being visible, since the score may have
// changed since the offer.
void PopupLeaderboard::AddRank() {
    auto* gm = Gm();
    if (!gm || !_hasNextTier) return;
    const int gap = _nextTierConfig.scoreRequire - gm->data.user.score;
    if (gap <= 0 || gap > MaximumRankDiffToOfferNextTier) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    platform::Ref<PopupLeaderboard> self(this);
    ads->ShowRewardedAds(kAddRankPlacement, [self, gap] {
        if (!self || !self->gameObject()->activeInHierarchy()) return;
        // The offer is for this gap only: a score that moved meanwhile gets no lift.
        auto* manager = RewardBank::Manager();
        if (!manager || self->_nextTierConfig.scoreRequire - manager->data.user.score != gap)
            return;
        // Replays the board with the gap as its points. The score lands exactly on the threshold,
        // which counts as reached, so AddScore pays the tier in the usual way.
        self->Init(gap);
    });
}

// ---- opening control ----

void LeaderboardButton::OnEnable() {
    if (auto* hub = Evm()) hub->OnEverySecondTick.AddListener(this, &LeaderboardButton::Refresh);
    Refresh();
}

void LeaderboardButton::OnDisable() {
    // The hub may already be gone when the button is disabled, so its existence is checked before
    // the listener is removed.
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnEverySecondTick.RemoveListener(
            this, &LeaderboardButton::Refresh);
}

void LeaderboardButton::Refresh() {
    auto* gm = RewardBank::Manager();
    if (!gm || !rankLabel) return;
    const auto& tuning = RewardBank::Tuning();
    // No row exists here to hold curves, so they are built afresh from the saved offset on each
    // tick. The offset is only read; the offline rise is left to ApplyOfflineRise.
    platform::AnimationCurve toScore, toRank;
    LeaderboardMath::BuildCurves(tuning.rankToScoreCurve, tuning.a, tuning.b,
                                 gm->data.user.totalScoreOffset, toScore, toRank);
    rankLabel->text =
        "#" + Utils::ToFormatString(LeaderboardMath::ScoreToRank(toRank, gm->data.user.score));
}

void LeaderboardButton::OpenPopup() {
    if (PopupLeaderboard::Instance) return;
    // Zero points still run the whole showing: the climb stays at the same rank, and an ad offer
    // can follow if the next tier is close.
    PopupLeaderboard::Show(0);
}

}  // namespace lt
