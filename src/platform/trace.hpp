#pragma once
// The automation trace: one JSON object per line with t (game time), rt (unscaled time),
// frame and ev. Cheap to call when no trace file is open.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace lt::platform {

class Trace {
public:
    // Opens (truncates) the trace file. Returns false with a message when it cannot be written.
    static bool Open(const std::string& path, std::string* error = nullptr);
    // Returns false when the trace could not be written in full (the run then fails).
    static bool Close();
    // A write has failed since Open.
    static bool Failed();
    static bool Enabled();

    // Writes {"t":..,"rt":..,"frame":..,"ev":ev, ...fields}. Main thread only.
    static void Emit(std::string_view ev, const nlohmann::json& fields = nlohmann::json::object());

    // Lets tests observe trace events without a file.
    using Observer = std::function<void(const nlohmann::json&)>;
    static int AddObserver(Observer observer);
    static void RemoveObserver(int id);
};

}  // namespace lt::platform
