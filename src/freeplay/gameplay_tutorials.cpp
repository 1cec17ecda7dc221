// The free-play hints of GameplayController: drag a track onto a performer (Tut1), swipe a
// performer down to clear it (Tut2) and try the campaign (CampaignTut0). Each is shown once per
// installation through the tutorial overlay; while one is on screen no game-break ad is tried.
#include "foundation/event_global_manager.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "freeplay/play_screen.hpp"
#include "freeplay/track_button.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt {

namespace {
constexpr float kTut1FirstDelay = 0.5f;
constexpr float kTut1Pause = 2.0f;  // between one hint going and the next attempt
const platform::Vec3 kUp{0, 1, 0};

TutorialController* Overlay() {
    GUIManager* gui = GUIManager::Exists() ? GUIManager::Instance() : nullptr;
    return gui ? gui->TutController() : nullptr;
}

bool IsDone(GameManager* gm, TutId id) {
    return !gm || gm->data.user.IsTutExecuted(id);
}

void LogShown(const char* text) {
    platform::Log::Debug(std::string("Free-play hint shown: ") + text);
}
void LogHidden(const char* text) {
    platform::Log::Debug(std::string("Free-play hint hidden: ") + text);
}
}  // namespace

platform::Coroutine GameplayController::TryExecuteTut1Routine() {
    co_await platform::WaitForSeconds(kTut1FirstDelay);
    for (int attempt = 1; attempt <= kTut1Attempts; ++attempt) {
        TryExecuteTut1();
        if (attempt == kTut1Attempts) break;
        co_await platform::WaitUntil([this] { return !_isShowingTut; });
        co_await platform::WaitForSeconds(kTut1Pause);
    }
    // Offered three times in the first free-play scene, never again, followed or not.
    if (GameManager* gm = Gm()) gm->data.user.ExecuteTut(TutId::Tut1);
}

void GameplayController::TryExecuteTut1() {
    if (IsDone(Gm(), TutId::Tut1)) return;
    PlayScreen* screen = PlayScreen::Instance();
    TutorialController* overlay = Overlay();
    if (!screen || !overlay) return;
    TrackButton* button = nullptr;
    for (const auto& b : screen->TrackButtons())
        if (b && !b->IsAssigned() && !b->IsLocked()) {
            button = b.get();
            break;
        }
    PlayableCharacter* performer = nullptr;
    for (const auto& c : characters)
        if (c && c->GetState() == CharacterState::Idle) {
            performer = c.get();
            break;
        }
    if (!button || !performer) return;

    const std::vector<MovingHandTutData> hands{
        {button->transform()->position(), performer->transform()->position() + kUp * 2}};
    const std::vector<platform::SortingGroup*> renderers{performer->SortingGroup()};
    const std::vector<platform::Canvas*> canvases{button->canvas.get()};
    overlay->ShowTutorial(hands, kTut1Text, &renderers, &canvases);
    LogShown(kTut1Text);
    _isShowingTut = true;
    _onSetTrack.AddListener(this, &GameplayController::HideTut1);
}

void GameplayController::HideTut1() {
    if (TutorialController* overlay = Overlay()) overlay->HideTutorial();
    _onSetTrack.RemoveListener(this, &GameplayController::HideTut1);
    _isShowingTut = false;
    LogHidden(kTut1Text);
}

void GameplayController::TryExecuteTut2() {
    if (IsDone(Gm(), TutId::Tut2)) return;
    TutorialController* overlay = Overlay();
    if (!overlay || characters.empty() || !characters.front()) return;
    // The last idle performer may just have got its track while the drag hint was up. That hint
    // ends now, before the swipe hint takes the overlay; left to the track-set event that comes
    // next, it would hide the swipe hint at once and leave Tut2 waiting for a clear it never asked
    // for.
    if (_onSetTrack.HasListener(ListenerKey::ForMember(this, &GameplayController::HideTut1)))
        HideTut1();
    PlayableCharacter* performer = characters.front().get();
    const platform::Vec3 at = performer->transform()->position();
    const std::vector<MovingHandTutData> hands{{at + kUp * 2, at - kUp}};
    const std::vector<platform::SortingGroup*> renderers{performer->SortingGroup()};
    overlay->ShowTutorial(hands, kTut2Text, &renderers, nullptr);
    LogShown(kTut2Text);
    _isShowingTut = true;
    _onClearTrack.AddListener(this, &GameplayController::HideTut2);
}

void GameplayController::HideTut2() {
    if (TutorialController* overlay = Overlay()) overlay->HideTutorial();
    if (GameManager* gm = Gm()) gm->data.user.ExecuteTut(TutId::Tut2);
    _onClearTrack.RemoveListener(this, &GameplayController::HideTut2);
    _isShowingTut = false;
    LogHidden(kTut2Text);
}

void GameplayController::TryExecuteCampaignTut0() {
    GameManager* gm = Gm();
    if (!gm || !gm->data.user.IsTutExecuted(TutId::Tut2) ||
        gm->data.user.IsTutExecuted(TutId::CampaignTut0) || _isShowingTut)
        return;
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    if (!remote || !remote->enableCampaign || !remote->enableCampaignTut) return;
    PlayScreen* screen = PlayScreen::Instance();
    TutorialController* overlay = Overlay();
    platform::Canvas* campaign = screen ? screen->CampaignButton() : nullptr;
    if (!overlay || !campaign) return;

    // Marked done when the player opens a campaign, not here; until the scene is left no
    // further hint or game-break ad comes.
    _isShowingTut = true;
    // Its tip at the button's edge: the button sits at the top of a landscape screen, where an
    // arrow a unit above its centre would be drawn off screen.
    const std::vector<platform::RectTransform*> targets{campaign->rectTransform()};
    const std::vector<platform::Canvas*> canvases{campaign};
    overlay->ShowTutorialPointingAt(targets, kCampaignTut0Text, nullptr, &canvases);
    LogShown(kCampaignTut0Text);
    if (auto* hub = Evm())
        hub->OnStartLoadScene.AddListenerOnce(overlay, &TutorialController::HideTutorial);
}

}  // namespace lt
