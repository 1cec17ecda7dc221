#pragma once
// The root of the running application: owns the saved data, starts the services in order,
// switches scenes and keeps the coin balance.
#include <functional>
#include <string>
#include <string_view>

#include "content/zo_game_setting.hpp"
#include "foundation/singleton.hpp"
#include "player/game_data.hpp"

namespace lt {

struct AlbumConfig;

enum class SceneIndex { None = -1, Logo = 0, Splash = 1, Main = 2, Gameplay = 3, Campaign = 4 };
const char* SceneIndexName(SceneIndex index);

class GameManager : public Singleton<GameManager> {
public:
    GameData data;
    ZOGameSetting gameSetting;

    void LoadGameData();
    void SetupPushNotification();
    void SetupRemindOfflinePushNotification();
    void LoadHome();
    void PlayAlbum(const AlbumConfig& albumConfig);
    void PlayAlbumCampaign(const AlbumConfig& albumConfig);
    // `source` names what paid or was bought, for the trace.
    void AddMoney(int value, std::string_view source = {});
    bool SpendMoney(int value, std::string_view source = {});
    void UpdateGraphicSetting();
    void Logout();
    std::string GameVersion() const;

    // Ad permissions, evaluated afresh at every call.
    static bool EnableAds();
    static bool EnableRewardAds();
    static bool NetworkAvailable();

    float lastClaimOnlineGiftTime = 0;
    // The album the free-play or campaign scene being loaded is for.
    const AlbumConfig* PlayingAlbum() const { return _playingAlbum; }
    int SecondToRemindComeback() const { return _secondToRemindComeback; }
    int SelectAlbumCount() const { return _selectAlbumCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    // True (with a warning) while a scene load runs: a second album is not opened beside it.
    static bool SceneLoadRunning();
    int _secondToRemindComeback = 0;
    int _selectAlbumCount = 0;
    const AlbumConfig* _playingAlbum = nullptr;
};

}  // namespace lt
