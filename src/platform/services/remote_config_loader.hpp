#pragma once
// Reads the values the remote configuration "server" holds: a JSON object of keys to values, from
// a file or an http(s) address. Blocking; the service calls it on its worker thread.
#include <chrono>
#include <map>
#include <string>

namespace lt::platform {

struct RemoteConfigDocument {
    bool ok = false;
    std::map<std::string, std::string> values;  // every value as text, as the service keeps it
    std::string error;                          // what went wrong, when not ok
};

class RemoteConfigLoader {
public:
    // `source` is a path, or an address with the http or https scheme (other schemes are
    // refused). Downloads stop after `timeout` and at 1 MiB.
    static RemoteConfigDocument Load(const std::string& source, std::chrono::seconds timeout);
    // Booleans become "true"/"false", numbers their JSON text, strings themselves; nested objects
    // and arrays their JSON text; null members are left out.
    static RemoteConfigDocument Parse(const std::string& text, const std::string& origin);
};

}  // namespace lt::platform
