#pragma once
// The ad formats whose revenue is reported. The value names form the preference keys of the
// per-format revenue threshold.

namespace OrbelSdk {

enum class AdFormat { interstitial = 0, video_rewarded = 1, banner = 2, app_open_ad = 3 };

// "interstitial", "video_rewarded", "banner", "app_open_ad".
const char* AdFormatName(AdFormat format);

}  // namespace OrbelSdk
