#pragma once
// Whether the internet can be reached, as the engines report it. On the desktop the answer comes
// from ServiceControl (settings "services.network.available", --offline, the `network` script
// command), so that every service stand-in sees the same network.
namespace lt::platform {

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

class Network {
public:
    static NetworkReachability internetReachability();
};

}  // namespace lt::platform
