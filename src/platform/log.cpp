/*
 * Hands each log line to stderr, if its level is high enough, and then to the registered sinks.
 * All state sits in one LogState behind one mutex. LogCapture is a sink with a lifetime: it
 * registers itself when built, collects lines, and unregisters when destroyed.
 */
#include "platform/log.hpp"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace lt::platform {
namespace {

struct SinkEntry {
    int id;
    Log::Sink sink;
};

struct LogState {
    std::mutex mutex;
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
};

// Built on first use, so logging works even from the initializers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enum.
    return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
    auto& state = State();
    std::vector<SinkEntry> sinks;
    {
        std::lock_guard lock(state.mutex);
        // Sinks run from this copy after the lock is released. The mutex is not recursive, so a
        // sink that logs or adds or removes sinks would otherwise deadlock.
        sinks = state.sinks;
        if (level >= state.consoleLevel) {
            // The precision argument is needed because a string_view need not end in a zero byte.
            std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()),
                         text.data());
        }
    }
    for (auto& entry : sinks) entry.sink(level, text);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // An unknown id removes nothing.
    std::erase_if(state.sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetConsoleLevel(LogLevel level) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleLevel = level;
}

LogCapture::LogCapture() {
    // The sink holds `this`, so the destructor has to remove it.
    _sinkId = Log::AddSink([this](LogLevel level, std::string_view text) {
        _lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(_sinkId);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

// Counts lines equal to the whole text; a part of a line does not match.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace lt::platform
