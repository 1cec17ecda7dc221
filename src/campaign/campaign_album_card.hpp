#pragma once
// An album card as the campaign result shows it (previous and next album). The card itself is
// the home screen's; app wraps it in this interface, so the campaign does not depend on home.
#include <functional>

namespace lt::platform {
class GameObject;
}

namespace lt {

struct AlbumConfig;

class CampaignAlbumCard {
public:
    virtual ~CampaignAlbumCard() = default;
    // Fills the card; `onPreview` runs when the player starts its preview.
    virtual void InitCard(const AlbumConfig& album,
                          std::function<void(CampaignAlbumCard*)> onPreview) = 0;
    // Starts the album's campaign (through the unlock ad when it is locked). True when it was
    // started or the ad was shown.
    virtual bool PlayCampaign() = 0;
    // Previewing off, its look refreshed, its preview sound let fade out.
    virtual void StopPreviewing() = 0;
    virtual bool IsPreviewing() const = 0;
    virtual platform::GameObject* CardObject() const = 0;
};

}  // namespace lt
