/*
 * Echoes a log line to stdout or stderr when its level reaches the echo level, then hands it to
 * every registered sink whatever its level. The echo settings, the sinks and the next id sit in
 * one shared state, created on first use.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    LogLevel echoLevel = LogLevel::Warning;
    bool echoToStdout = false;
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
};

LogState& Logging() {
    static LogState state;
    return state;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = Logging();
    if (level >= state.echoLevel) {
        FILE* out = state.echoToStdout ? stdout : stderr;
        // The length is passed explicitly because a string_view need not end in a zero byte.
        std::fprintf(out, "[%s] %.*s\n", LevelName(level).data(), static_cast<int>(line.size()),
                     line.data());
        std::fflush(out);
    }
    // Sinks run in the order they were added, as ids only grow and the map sorts by id. A sink
    // must not remove itself here: that would erase the entry this loop stands on.
    for (auto& [id, sink] : state.sinks) {
        sink(level, line);
    }
}

void Log::SetEcho(LogLevel level, bool toStdout) {
    Logging().echoLevel = level;
    Logging().echoToStdout = toStdout;
}

int Log::AddSink(Sink sink) {
    LogState& state = Logging();
    state.sinks.emplace(state.nextId, std::move(sink));
    // Ids are not reused, so removing an old id twice cannot take out a later sink.
    return state.nextId++;
}

void Log::RemoveSink(int id) {
    Logging().sinks.erase(id);
}

}  // namespace engine
