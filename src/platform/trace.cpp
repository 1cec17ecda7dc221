/*
 * Turns each event into one JSON line stamped with the Time clocks, flushes it to the trace file
 * and hands it to the observers. File, failure flag and observers live in one static state. Emit
 * and Close both check the stream after flushing; a failed write drops the file, and the failure
 * stays recorded until Close reports it or a new Open succeeds.
 */
#include "platform/trace.hpp"

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/time.hpp"

namespace lt::platform {
namespace {

struct TraceState {
    std::unique_ptr<std::ofstream> file;
    std::string path;
    bool failed = false;
    std::vector<std::pair<int, Trace::Observer>> observers;
    int nextObserver = 1;
};

TraceState& State() {
    static TraceState state;
    return state;
}

// Rounds to whole microseconds: 0.1234567 is written as 0.123457.
double Rounded(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}

}  // namespace

bool Trace::Open(const std::string& path, std::string* error) {
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) {
        if (error) *error = "cannot write the trace file '" + path + "'";
        return false;
    }
    State().file = std::move(file);
    State().path = path;
    State().failed = false;
    return true;
}

namespace {

// A trace that cannot be written (a full disk) stops being written and fails the run.
void CheckWritten(TraceState& state) {
    if (!state.file || *state.file) return;
    state.file.reset();
    state.failed = true;
    Log::Error("The trace file '" + state.path + "' cannot be written; the trace stops here");
}

}  // namespace

bool Trace::Close() {
    auto& state = State();
    if (state.file) {
        state.file->flush();
        CheckWritten(state);
    }
    state.file.reset();
    // Read before the flag is cleared, so a failure is reported by one Close and does not leak
    // into the next trace.
    bool ok = !state.failed;
    state.failed = false;
    return ok;
}

bool Trace::Failed() {
    return State().failed;
}

bool Trace::Enabled() {
    return State().file || !State().observers.empty();
}

void Trace::Emit(std::string_view ev, const nlohmann::json& fields) {
    auto& state = State();
    if (!state.file && state.observers.empty()) return;
    // Keeps insertion order, so t, rt, frame and ev lead the line; a field with one of those names
    // replaces its value in place.
    nlohmann::ordered_json line;
    line["t"] = Rounded(Time::time());
    line["rt"] = Rounded(Time::unscaledTime());
    line["frame"] = Time::frameCount();
    line["ev"] = ev;
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
    if (state.file) {
        *state.file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        state.file->flush();
        CheckWritten(state);
    }
    if (!state.observers.empty()) {
        nlohmann::json plain = nlohmann::json::parse(line.dump());
        // Iterates a copy, because an observer may add or remove observers while it runs.
        auto observers = state.observers;
        for (auto& [id, observer] : observers) observer(plain);
    }
}

int Trace::AddObserver(Observer observer) {
    int id = State().nextObserver++;
    State().observers.emplace_back(id, std::move(observer));
    return id;
}

void Trace::RemoveObserver(int id) {
    std::erase_if(State().observers, [id](const auto& e) { return e.first == id; });
}

}  // namespace lt::platform
