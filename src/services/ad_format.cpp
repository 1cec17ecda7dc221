/*
 * Turns an ad format into its text name; a value outside the enum, possible through a cast, falls
 * past the switch and yields "interstitial".
 */
#include "services/ad_format.hpp"

namespace OrbelSdk {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::interstitial:
            return "interstitial";
        case AdFormat::video_rewarded:
            return "video_rewarded";
        case AdFormat::banner:
            return "banner";
        case AdFormat::app_open_ad:
            return "app_open_ad";
    }
    return "interstitial";
}

}  // namespace OrbelSdk
