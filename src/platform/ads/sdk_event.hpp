#pragma once
// A callback list as the ad SDKs expose them ("OnAdLoadedEvent += handler"): the widget event,
// whose handlers run in the order they were added.
#include "platform/ui/ui_event.hpp"

namespace lt::platform {

template <typename... Args>
using SdkEvent = UiEvent<Args...>;

}  // namespace lt::platform
