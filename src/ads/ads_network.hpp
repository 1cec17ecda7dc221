#pragma once
// The ad sources the facade can drive or show a banner from.
namespace lt {

enum class AdsNetwork { Max = 0, IronSource = 1, Admob = 2 };

const char* AdsNetworkName(AdsNetwork network);  // "Max", "IronSource", "Admob"

}  // namespace lt
