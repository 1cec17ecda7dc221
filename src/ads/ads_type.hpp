#pragma once
// The ad kinds.
namespace lt {

enum class AdsType { Rewarded = 0, Interstitial = 1, Banner = 2, Aoa = 3 };

const char* AdsTypeName(AdsType type);  // "Rewarded", "Interstitial", "Banner", "Aoa"

}  // namespace lt
