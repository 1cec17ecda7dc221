/*
 * Builds one "ad" trace event from the three standard fields plus the caller's extras.
 */
#include "platform/ads/ad_trace.hpp"

#include "platform/trace.hpp"

namespace lt::platform {

void AdTrace::Emit(std::string_view kind, std::string_view placement, std::string_view step,
                   const nlohmann::json& extra) {
    nlohmann::json fields = {{"kind", kind}, {"placement", placement}, {"step", step}};
    // Extras are copied last, so one named "kind", "placement" or "step" replaces the standard
    // field.
    if (extra.is_object())
        for (auto it = extra.begin(); it != extra.end(); ++it) fields[it.key()] = *it;
    Trace::Emit("ad", fields);
}

}  // namespace lt::platform
