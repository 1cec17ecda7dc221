#pragma once
// The simulated leaderboard: every rank has a score from the tuning's rank-to-score curve, the
// player's rank is read off its inverse, and while the player is away the simulated scores rise.
// Opened with points to add, the board climbs the player's row to its new rank, pays a tier
// reached, offers an ad lift into a tier at most 10 points away, then lets the player go on.
#include <functional>
#include <vector>

#include "content/content_enums.hpp"
#include "content/tier_config.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/animation_curve.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class ZOButton;

class RankItem : public ZOBehaviour {
public:
    platform::Ref<platform::Text> rankText;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> scoreText;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    int rank = 0;
    int score = 0;

    void InitByRank(int initRank, int scoreOffset, bool isPlayer);
    void InitByScore(int initScore, int scoreOffset, bool isPlayer);
    void Init(bool isPlayer);
    int RankToScore(int r) const;
    int ScoreToRank(int s) const;
    void RebuildCurves(int scoreOffset);
    void AnimateToScore(int updatedScore, float duration, float scaleDuration,
                        std::function<void()> onComplete);

private:
    void SetTexts(int shownRank, int shownScore);
    bool _isPlayer = false;
    platform::AnimationCurve _rankToScoreCurve;
    platform::AnimationCurve _scoreToRankCurve;
};

class TierReward : public ZOBehaviour {
public:
    platform::Ref<platform::GameObject> coin;
    platform::Ref<platform::GameObject> gift;
    platform::Ref<platform::Text> valueLabel;
    // Shown once the reward has been paid.
    platform::Ref<platform::GameObject> paid;

    void InitCoin(int coinValue);
    void InitGift();
    void ClaimReward();
    void ShowPaid(bool on);

private:
    RewardType _rewardType = RewardType::Coin;
    int _coinValue = 0;
};

class PopupLeaderboard : public UIPanel {
public:
    platform::Ref<platform::Image> tierIcon;
    platform::Ref<platform::Text> tierLabel;
    platform::Ref<platform::Text> tierMinScoreLabel;
    platform::Ref<platform::Text> tierMaxScoreLabel;
    std::vector<platform::Ref<platform::GameObject>> maxScores;
    platform::Ref<platform::GameObject> nextTierReward;
    platform::Ref<TierReward> tierReward;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> rankItemContainer;
    platform::Ref<RankItem> playerRank;
    // Builds one list row under the container.
    std::function<RankItem*(platform::Transform* parent)> rankItemTemplate;
    float rowHeight = 96;
    platform::Ref<ZOButton> continueButton;
    platform::Ref<ZOButton> addRankButton;
    platform::Ref<platform::Text> addRankLabel;
    platform::Ref<ZOButton> refuseAddRankButton;

    static inline platform::Ref<PopupLeaderboard> Instance;
    static constexpr int MaximumRankDiffToOfferNextTier = 10;
    static constexpr const char* kAddRankPlacement = "UpRankToNextTier";

    static void Show(int lvScore);
    // Opens the board, adds the points with the climb, pays any tier reached, and runs
    // onClosed once when the player leaves the board.
    static void ShowWithScore(int points, std::function<void()> onClosed);
    // The rise of the simulated scores for the time since the player was last seen: added to
    // the saved offset, and the player counts as seen now (saved at once).
    static void ApplyOfflineRise();
    // The tier of a score among the tuning's tiers and the one above it (none at the top).
    static bool FindTier(int score, TierConfig& current, TierConfig* next);

    UiPanelType GetId() const override { return UiPanelType::PopupLeaderboard; }
    using UIPanel::OnAppear;
    void OnAppear(int lvScore);
    void OnDisappear() override;

    void Init(int lvScore);
    void Climb();
    bool RefreshTier();
    void RefreshTierReward();
    bool GetTierConfig();
    void AddRank();
    const std::vector<platform::Ref<RankItem>>& RankItems() const { return _rankItems; }

private:
    void AddScore();
    void Offer();
    TierConfig _currentTierConfig;
    TierConfig _nextTierConfig;
    bool _hasNextTier = false;
    bool _hasTier = false;
    int _levelScore = 0;
    // The score of this showing was added (and saved); the climb only shows it.
    bool _scoreAdded = true;
    bool _tierPaid = false;
    std::vector<platform::Ref<RankItem>> _rankItems;
    std::function<void()> _onClosed;
};

class LeaderboardButton : public ZOBehaviour {
public:
    platform::Ref<platform::Text> rankLabel;

    void Refresh();
    // Opens the board to look, with no score to add.
    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
