/*
 * Keeps the event, parameter and user-property names as compile-time strings, so that callers
 * share one spelling.
 */
#pragma once
// The vocabulary of the game's own analytics.

namespace lt {

struct AnalyticEvent {
    static constexpr const char* StartLevel = "StartLevel";
    static constexpr const char* RateAction = "RateAction";
    static constexpr const char* PlayAlbum = "PlayAlbum";
    static constexpr const char* FirstPlayAlbum = "FirstPlayAlbum";
    static constexpr const char* PlayCampaign = "PlayCampaign";
    static constexpr const char* WinCampaign = "WinCampaign";
    static constexpr const char* LoseCampaign = "LoseCampaign";
    static constexpr const char* TutorialPass = "TutorialPass";
};

// AnalyticManager passes parameter names on as they are, without the prefix it puts before event
// names.
struct AnalyticParam {
    static constexpr const char* count = "count";
    static constexpr const char* id = "id";
    static constexpr const char* level = "level";
    static constexpr const char* money = "money";
    static constexpr const char* name = "name";
    static constexpr const char* time = "time";
    static constexpr const char* value = "value";
};

// SetAnalyticsUserProperty puts the game's prefix before the name it is given. The constant and
// its text can differ: `gameVersion` stands for "AppVersion", so reports must be searched by the
// text.
struct UserProperties {
    static constexpr const char* playTime = "PlayTime";
    static constexpr const char* gameVersion = "AppVersion";
    static constexpr const char* lastTimeLogin = "LastTimeLogin";
};

}  // namespace lt
