#pragma once
// Starts the outside services once per run: the analytics platform (and with it remote
// configuration and push messaging) and the attribution service with its ad-revenue connector.
#include <string>

#include "foundation/singleton.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/push_messaging.hpp"

namespace lt {

class GameServices : public Singleton<GameServices> {
public:
    // Empty until the analytics platform's dependency check succeeded.
    platform::AnalyticsApp* analyticsApp = nullptr;
    // The last token of the push messaging service; kept only.
    std::string messagingToken;

    // Called once by the game manager at start, before the ad facade; later calls do nothing.
    void Init();
    bool AnalyticsInited() const { return _analyticsInited && analyticsApp != nullptr; }

    void OnTokenReceived(const platform::TokenReceivedEventArgs& e);
    void OnMessageReceived(const platform::MessageReceivedEventArgs& e);

    // Settings read by the attribution start. The developer key is a secret: read when needed,
    // handed to the service and never kept, logged or written.
    static constexpr const char* kAttributionDevKeySetting = "attribution.devKey";
    static constexpr const char* kAttributionHostSetting = "attribution.host";
    static constexpr const char* kDefaultAttributionHost = "attribution.looptroupe.local";
    static constexpr int kSessionTimeoutMinutes = 30;

protected:
    void OnDestroy() override;

private:
    void InitAnalytics();
    void OnDependenciesChecked(platform::DependencyStatus status);
    void SetupAnalytics();
    void InitAttribution();

    bool _analyticsInited = false;
    bool _initCalled = false;
    int _tokenListener = 0;
    int _messageListener = 0;
};

}  // namespace lt
