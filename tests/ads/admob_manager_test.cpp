// The ad network used directly: consent before its start, the collapsible banner, immersive ads.
#include "ads/admob_manager.hpp"

#include <gtest/gtest.h>

#include <regex>

#include "ads/admob_immersive_ad_loader.hpp"
#include "ads_world.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/banner_view.hpp"
#include "platform/ads/consent_information.hpp"
#include "platform/ads/house_banner_view.hpp"
#include "platform/ads/immersive_ad.hpp"
#include "platform/ads/mobile_ads.hpp"
#include "platform/date_time.hpp"
#include "platform/game_object.hpp"
#include "platform/log.hpp"
#include "platform/object_path.hpp"
#include "platform/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "player/game_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

bool HasLineStartingWith(const platform::LogCapture& log, const std::string& prefix) {
    for (const auto& line : log.Lines())
        if (line.text.rfind(prefix, 0) == 0) return true;
    return false;
}

class AdmobManagerTest : public AdsWorld {
protected:
    AdmobManager* Admob() { return AdmobManager::Instance(); }
    // A new run of the ad network: not started, consent not yet asked in this run.
    void FreshNetwork() {
        AdmobManager::ResetForTests();
        platform::MobileAds::ResetForTests();
        // The player's answer outlives this call, as it would outlive a restart: the form test
        // relies on it being remembered. Only ConsentInformation::Reset drops it too.
        platform::ConsentInformation::ResetForTests();
        // Values given through Sim are lost here, so a test calls Sim after FreshNetwork, not
        // before.
        platform::AdSimSettings::Reset();
        platform::GameObject::Create("Admob")->AddComponent<AdmobManager>();
    }
    // Starts the ad network with its consent step; counts the start callback.
    void Start() {
        Admob()->Init([this] { ++started; });
        // The result comes over several frames: the consent step has to end before the SDK starts
        // and the callback runs.
        Step(4);
    }
    int started = 0;
};

TEST_F(AdmobManagerTest, ConsentDecidesWhetherTheSdkStarts) {
    struct Case {
        const char* name;
        nlohmann::json consent;
        bool gdpr;
        bool inited;
    };
    // Only a denial that was really asked for stops the start. With enableGdpr off the same "deny"
    // answer has no effect, and an update or form error is logged but the network starts all the
    // same.
    for (const Case& c : {
             Case{"not required", {{"required", false}}, true, true},
             Case{"allowed", {{"required", true}, {"answer", "allow"}}, true, true},
             Case{"denied", {{"required", true}, {"answer", "deny"}}, true, false},
             Case{"denied, but no form allowed",
                  {{"required", true}, {"answer", "deny"}},
                  false,
                  true},
             Case{"update error", {{"updateError", true}}, true, true},
             Case{"form error", {{"required", true}, {"formError", true}}, true, true},
         }) {
        SCOPED_TRACE(c.name);
        FreshNetwork();
        // Without this the answer "allow" of one case would still be stored in the next, and the
        // denied case would start the SDK.
        platform::ConsentInformation::Reset();
        Sim({{"consent", c.consent}});
        AdmobManager::enableGdpr = c.gdpr;
        started = 0;
        platform::LogCapture log;
        Start();
        EXPECT_EQ(Admob()->IsInited(), c.inited);
        EXPECT_EQ(started, 1);  // also when consent forbids ads
        bool errorLogged = false;
        for (const auto& line : log.Lines()) errorLogged |= line.level == platform::LogLevel::Error;
        // Errors are expected exactly for the two cases that simulate one. A denial is a normal
        // outcome and must not be logged as an error.
        EXPECT_EQ(errorLogged,
                  c.consent.contains("updateError") || c.consent.contains("formError"));
        // Without a start no banner ever loads.
        Admob()->LoadBannerAd();
        Step(2);
        EXPECT_EQ(Admob()->IsBannerLoaded(), c.inited);
    }
}

TEST_F(AdmobManagerTest, TheConsentFormWaitsForThePlayersAnswerAndIsAskedOnce) {
    // With no "answer" value the simulated form stays open until a button is tapped, unlike in the
    // table of cases above.
    Sim({{"consent", {{"required", true}}}});
    Start();
    ASSERT_NE(Find("ConsentForm"), nullptr);
    EXPECT_FALSE(Admob()->IsInited());
    // The callback is held back while the form is open. A denial does call it, so a count of 0
    // means undecided, not refused.
    EXPECT_EQ(started, 0);
    Tap("ConsentForm/**/ConsentAllowButton");
    Step(3);
    EXPECT_TRUE(Admob()->IsInited());
    EXPECT_EQ(started, 1);

    // The next run remembers the answer.
    FreshNetwork();
    // Again no answer is simulated. If the stored one were ignored, the form would open and the
    // network would still be waiting after Start.
    Sim({{"consent", {{"required", true}}}});
    Start();
    EXPECT_TRUE(Admob()->IsInited());
    EXPECT_TRUE(platform::ObjectPath::FindAll("ConsentForm").empty());
}

TEST_F(AdmobManagerTest, EveryBannerLoadReplacesTheViewAndCarriesAFreshRequestId) {
    Start();
    ASSERT_TRUE(Admob()->IsInited());
    std::vector<std::string> ids;
    platform::LogCapture log;
    Admob()->LoadBannerAd();
    platform::BannerView* first = Admob()->BannerViewForTests();
    ASSERT_NE(first, nullptr);
    // No frame passes between the two loads, so the second replaces a view that has not yet
    // reported its result. The single banner object found below shows that the first view leaves
    // nothing on screen.
    Admob()->LoadBannerAd();
    platform::BannerView* second = Admob()->BannerViewForTests();
    ASSERT_NE(second, nullptr);
    Step(2);
    EXPECT_TRUE(Admob()->IsBannerLoaded());
    // Only the second view is on screen, expanded above its strip.
    auto banners = platform::ObjectPath::FindAll("AdCollapsibleBanner");
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_NE(Find("AdCollapsibleBanner/**/CollapseButton"), nullptr);
    EXPECT_TRUE(HasLineStartingWith(log, "Banner view loaded an ad with response : {ResponseId: "));

    // Each request carried its own id, a GUID in its 36-character text form.
    std::regex line(
        "^Load collapsible banner test-network-banner \\(collapsible_request_id "
        "([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})\\)$");
    for (const auto& l : log.Lines()) {
        std::smatch m;
        if (std::regex_match(l.text, m, line)) ids.push_back(m[1]);
    }
    // The capture began after the start and the pattern is anchored at both ends, so these are the
    // request lines of the two loads above and nothing else.
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_NE(ids[0], ids[1]);

    // The player collapses it: it stays as a strip.
    Tap("AdCollapsibleBanner/**/CollapseButton");
    Step(2);
    EXPECT_TRUE(platform::ObjectPath::FindAll("AdCollapsibleBanner/**/CollapseButton").empty());
    EXPECT_EQ(platform::ObjectPath::FindAll("AdCollapsibleBanner").size(), 1u);

    // A failed load is a warning and clears the flag.
    Sim({{"networkBanner", {{"fill", 0}}}});
    Admob()->LoadBannerAd();
    Step(2);
    EXPECT_FALSE(Admob()->IsBannerLoaded());
    bool warned = false;
    for (const auto& line : log.Lines())
        warned |= line.level == platform::LogLevel::Warning &&
                  line.text == "Banner view failed to load an ad with error : No fill";
    EXPECT_TRUE(warned);
}

// Adds a loader on an object of its own, beside the parent that receives the ad. They must be
// separate: the loader switches its own object off while it has no ad, and an ad placed below it
// would be hidden too.
class ImmersiveAdTest : public AdmobManagerTest {
protected:
    void SetUp() override {
        AdmobManagerTest::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so this one has to stop
        // by itself before it uses a world that is half built.
        if (HasFatalFailure()) return;
        Start();
        parentObject = platform::GameObject::Create("Feed", Gui()->layerScreen->transform(), true);
        auto* go =
            platform::GameObject::Create("ImmersiveSlot", Gui()->layerScreen->transform(), true);
        loader = go->AddComponent<AdmobImmersiveAdLoader>();
        loader->aspectRatio = {16, 9};
        loader->scale = {0.5f, 0.5f, 1};
        loader->adParent = parentObject->transform();
        loader->onAdLoad.AddListener([this] { ++requested; });
        loader->onAdLoaded.AddListener([this] { ++loaded; });
        loader->onAdLoadFail.AddListener([this] { ++failed; });
    }
    platform::GameObject* parentObject = nullptr;
    AdmobImmersiveAdLoader* loader = nullptr;
    int requested = 0, loaded = 0, failed = 0;
};

TEST_F(ImmersiveAdTest, ALoadedAdIsPlacedInItsParentAndDestroyedOnRequest) {
    loader->RequestImmersiveInGameDisplayAd();
    // Checked before any frame has run: the request itself switches the slot off, and the loaded
    // ad switches it on again.
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    Step(2);
    EXPECT_TRUE(loader->gameObject()->activeSelf());
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(loaded, 1);
    platform::ImmersiveAd* ad = loader->InGameAd();
    ASSERT_NE(ad, nullptr);
    ASSERT_NE(ad->gameObject(), nullptr);
    EXPECT_TRUE(ad->gameObject()->activeSelf());
    EXPECT_EQ(ad->gameObject()->transform()->parent(), parentObject->transform());
    EXPECT_EQ(ad->rectTransform()->pivot(), (platform::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(ad->rectTransform()->anchoredPosition(), (platform::Vec2{0, 0}));
    EXPECT_EQ(ad->gameObject()->transform()->localScale(), (platform::Vec3{0.5f, 0.5f, 1}));

    loader->DestroyAd();
    Step();
    // The ad is read through the pointer taken before DestroyAd. The ad itself is still there, but
    // its game object is gone and reads as null.
    EXPECT_EQ(ad->gameObject(), nullptr);
    loader->DestroyAd();  // again: nothing left to destroy
    Step();
    EXPECT_EQ(parentObject->transform()->childCount(), 0);
}

TEST_F(ImmersiveAdTest, WithAdsOffOrWithoutFillTheLoaderStaysInactive) {
    gm->data.user.noAdsUntil = platform::DateTime::Now().AddSeconds(60);
    loader->RequestImmersiveInGameDisplayAd();
    Step(3);
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    // onAdLoad reports the request, not a load, so it fires even with ads off. Neither result
    // event follows, which the sum of 0 below checks for both at once.
    EXPECT_EQ(requested, 1);
    EXPECT_EQ(loaded + failed, 0);

    // The earliest possible date is long past, so ads are on again and the second request gets as
    // far as the network, which has no fill.
    gm->data.user.noAdsUntil = platform::DateTime::MinValue();
    Sim({{"immersive", {{"fill", 0}}}});
    platform::LogCapture log;
    loader->RequestImmersiveInGameDisplayAd();
    Step(3);
    EXPECT_FALSE(loader->gameObject()->activeSelf());
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(log.Contains("Immersive in-game display ad failed to load: No fill"));
}

}  // namespace
}  // namespace lt::testing
