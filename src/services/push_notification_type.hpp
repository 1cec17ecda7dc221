#pragma once
// The kinds of local reminder. A value's name is its key in the saved notification ids.
#include <optional>
#include <string_view>

namespace lt {

enum class PushNotificationType { None = 0, RemindComeback = 1, Total = 2 };

const char* PushNotificationTypeName(PushNotificationType type);
std::optional<PushNotificationType> ParsePushNotificationType(std::string_view name);

}  // namespace lt
