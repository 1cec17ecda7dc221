#pragma once
// Pays the rewards of the reward popups and keeps the chest-room keys. Every payment is written
// to the saved game at once, so that a claim survives the application being killed right after
// it; every coin payment names its source in the trace.
#include <string>
#include <string_view>

#include "content/extra_feature_config.hpp"
#include "foundation/event_relay.hpp"

namespace lt {

class GameManager;

class RewardBank {
public:
    // Adds coins (when above 0) and saves.
    static void PayCoins(int coins, std::string_view source);
    // Adds the gift's coins and keys and saves.
    static void PayGift(const GiftContent& gift, std::string_view source);
    // Adds keys (KeyCount keeps 0 to 3), saves and announces the new count.
    static void AddKeys(int count);
    // Takes one key (none below 0), saves and announces the new count.
    static void TakeKey();
    static int KeyCount();
    // Writes the saved game now.
    static void Save();
    // "1,000 + 1 key" / "2 keys" / "600".
    static std::string GiftText(const GiftContent& gift);
    // Raised after every change of the key count.
    static EventRelay<>& OnKeysChanged();
    // The game manager when there is one (asking for the instance would make one).
    static GameManager* Manager();
    // The extra-feature tuning (a default one without configuration).
    static const ExtraFeatureConfig& Tuning();
};

// The medium-rectangle ad of the home screen stands in the middle of the screen, where the reward
// popups have their content: it is put away while one of them is open and back once the last
// one has closed over the main screen.
class RewardAdSpace {
public:
    static void PopupOpened();
    static void PopupClosed();
};

}  // namespace lt
