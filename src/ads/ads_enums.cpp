/*
 * Turns the ad network and ad kind enumerators into fixed display names.
 */
#include "ads/ads_network.hpp"
#include "ads/ads_type.hpp"

namespace lt {

const char* AdsNetworkName(AdsNetwork network) {
    switch (network) {
        case AdsNetwork::Max:
            return "Max";
        case AdsNetwork::IronSource:
            return "IronSource";
        case AdsNetwork::Admob:
            return "Admob";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // switch has no default, so compilers can warn when a new enumerator lacks a case.
    return "Unknown";
}

const char* AdsTypeName(AdsType type) {
    switch (type) {
        case AdsType::Rewarded:
            return "Rewarded";
        case AdsType::Interstitial:
            return "Interstitial";
        case AdsType::Banner:
            return "Banner";
        case AdsType::Aoa:
            return "Aoa";
    }
    return "Unknown";
}

}  // namespace lt
