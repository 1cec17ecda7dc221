#pragma once
// The ad network used directly: the player's consent before its SDK may start, and the
// collapsible bottom banner of the main screen. (Its immersive ads are AdmobImmersiveAdLoader's.)
//
// Consent: the consent information is updated; when a form is required (and "GDPR" allows
// it) the form is shown; a player who does not allow ads leaves the SDK unstarted for the run.
// Errors of either step are logged and do not block the start.
#include <functional>
#include <memory>
#include <string>

#include "foundation/singleton.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class BannerView;
}

namespace lt {

class AppOpenAdManager;

class AdmobManager : public Singleton<AdmobManager> {
public:
    AdmobManager();
    ~AdmobManager() override;

    platform::Ref<AppOpenAdManager> aoaManager;  // scene reference; nothing here uses it
    static inline bool enableGdpr = true;        // "GDPR": whether the consent form may be shown

    bool IsBannerLoaded() const { return _isBannerLoaded; }
    bool IsInited() const { return _isInited; }

    // Consent, then the SDK start; `onInitSdk` runs once the start was asked for (or consent
    // forbids ads). Called once by the game manager at start.
    void Init(std::function<void()> onInitSdk);
    // A newly loaded collapsible banner in place of the current one.
    void LoadBannerAd();
    void ShowBanner();
    void HideBanner();
    // Destroys the banner view, if any; the loaded flag is cleared in any case.
    void CloseBanner();
    // The collapsible banner's expanded part, while it is open over the game.
    bool IsBannerExpanded() const;
    void CollapseBanner();

    platform::BannerView* BannerViewForTests() const { return _bannerView.get(); }
    // A random GUID in its 36-character text form (lower-case hex, 8-4-4-4-12).
    static std::string NewGuid();

protected:
    void OnDestroy() override;

private:
    void OnConsentInfoUpdated();
    void StartSdk();

    std::function<void()> _onInitSdk;
    bool _isInited = false;
    bool _isBannerLoaded = false;
    std::unique_ptr<platform::BannerView> _bannerView;
};

}  // namespace lt
