#pragma once
// Everything of the player that survives a restart: one tree, saved as a whole.
#include <cstddef>
#include <string>
#include <vector>

#include "foundation/serialized_dictionary.hpp"
#include "platform/date_time.hpp"

namespace lt {

struct AlbumConfig;

enum class TutId { Tut1 = 0, Tut2 = 1, CampaignTut0 = 2, CampaignTut1 = 3, CampaignTut2 = 4 };
const char* TutIdName(TutId id);

struct SettingData {
    SerializedDictionary<std::string, int> androidPnIndexes;
    bool enablePn = false;
    bool requestedPn = false;
    bool haptic = true;
    float masterVolume = 1.0f;
    float soundVolume = 1.0f;
    float musicVolume = 1.0f;
    int highPerformance = 1;
    bool iOsTrackingRequested = false;
    // Moves the campaign's due moment later (positive) or earlier, for headphones or speakers
    // that add their own delay; milliseconds, kept within +-300.
    int timingOffsetMs = 0;
};

struct UserData {
    platform::DateTime lastTimeLogOut = platform::DateTime::Now();
    int level = 1;
    int money = 0;
    int score = 0;
    std::string name = "Player";
    int luckyWheelProgress = 0;
    bool isConsentUpdated = false;
    bool isFirstTimeOpen = true;
    platform::DateTime lastFreeSpinTime;
    int dailyRewardClaimedCount = 0;
    platform::DateTime lastDailyRewardClaimTime;
    SerializedDictionary<std::string, bool> tutExecutedMap;
    SerializedDictionary<std::string, int> albumBestScoreMap;
    SerializedDictionary<std::string, bool> albumUnlockedMap;
    platform::DateTime noAdsUntil;
    bool rated = false;
    int totalScoreOffset = 0;
    int sessionPlayed = 0;

    // Chest-room keys, always 0 to 3.
    int KeyCount() const { return _keyCount; }
    void SetKeyCount(int value) { _keyCount = value < 0 ? 0 : (value > 3 ? 3 : value); }

    int GetBestScore(const std::string& albumId) const;
    bool IsTutExecuted(TutId id) const;
    // Marks the tutorial done; the first time only, tells the installed listener (analytics).
    void ExecuteTut(TutId id);
    bool IsAlbumUnlocked(const AlbumConfig& album) const;

private:
    int _keyCount = 0;
};

struct GameData {
    SettingData setting;
    UserData user;
};

// What a saved game may hold: a longer text is not read, a longer map is cut there.
inline constexpr std::size_t kMaxSavedTextBytes = 4u << 20;
inline constexpr std::size_t kMaxSavedMapEntries = 10'000;

// The stored text: compact JSON, members in field order.
std::string SerializeGameData(const GameData& data);
// Starts from defaults and fills in what the text holds. Returns false (data left at the
// defaults) when the text is not a JSON object or too long. A member that is there but cannot
// be read (wrong type, out of range, a map too long) keeps its default and is named in
// `problems`, so that the caller can keep the text before anything is written over it.
bool DeserializeGameData(const std::string& text, GameData& data, std::string* error = nullptr,
                         std::vector<std::string>* problems = nullptr);

}  // namespace lt
