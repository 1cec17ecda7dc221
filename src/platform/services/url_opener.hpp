#pragma once
// Opening a web address in the player's browser. Only http and https addresses are opened (a bare
// "www." address gets "https://"); anything else — other schemes, local files, addresses with
// spaces or control characters — is refused with a log line, since the text may come from
// content or a server.
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

class UrlOpener {
public:
    // The address that would be opened, or nothing when it is refused.
    static std::optional<std::string> Normalize(std::string_view url);
    // Starts xdg-open with the address (no shell). Returns false when refused or not started.
    static bool OpenUrl(std::string_view url);
};

}  // namespace lt::platform
