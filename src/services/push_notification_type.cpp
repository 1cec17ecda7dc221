/*
 * Converts reminder kinds to their names and back; parsing compares against the same name
 * function, so the two directions cannot drift apart.
 */
#include "services/push_notification_type.hpp"

namespace lt {

const char* PushNotificationTypeName(PushNotificationType type) {
    switch (type) {
        case PushNotificationType::None:
            return "None";
        case PushNotificationType::RemindComeback:
            return "RemindComeback";
        case PushNotificationType::Total:
            return "Total";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

std::optional<PushNotificationType> ParsePushNotificationType(std::string_view name) {
    // The match is exact and case-sensitive. A new enumerator must be added to this list as well
    // as to the switch, or its name will not parse.
    for (auto type : {PushNotificationType::None, PushNotificationType::RemindComeback,
                      PushNotificationType::Total})
        if (name == PushNotificationTypeName(type)) return type;
    return std::nullopt;
}

}  // namespace lt
