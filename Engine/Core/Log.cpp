/*
 * Sends each log line to a replaceable sink, or to stderr when none is set, with Info, Warning and
 * Error all passing through Write, where the shared on/off switch is checked.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Object.h"
#include "Engine/Core/StateRegistry.h"

#include <cstdio>

namespace Engine {

namespace {
bool g_enabled = true;
Log::Sink g_sink;

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    // Reached only by a value outside the enum, as each named level returns above.
    return "?";
}
} // namespace

void Log::Info(std::string_view message, const Object* context) {
    Write(LogLevel::Info, message, context);
}
void Log::Warning(std::string_view message, const Object* context) {
    Write(LogLevel::Warning, message, context);
}
void Log::Error(std::string_view message, const Object* context) {
    Write(LogLevel::Error, message, context);
}

void Log::Write(LogLevel level, std::string_view message, const Object* context) {
    // Checked before the line is built, so a switched-off log costs no string work and a custom
    // sink hears nothing either.
    if (!g_enabled) return;
    std::string line;
    if (context) line = "[" + context->Name() + "] ";
    line.append(message);
    if (g_sink) {
        // The sink gets the level as a separate value; only the stderr form spells it out, as in
        // "warning: [Car] low fuel" for a context named Car.
        g_sink(level, line);
        return;
    }
    // The message is passed as an argument, not as the format, so percent signs in it print
    // unchanged.
    std::fprintf(stderr, "%s: %s\n", LevelName(level), line.c_str());
}

void Log::SetEnabled(bool enabled) {
    g_enabled = enabled;
}
bool Log::Enabled() {
    return g_enabled;
}
void Log::SetSink(Sink sink) {
    g_sink = std::move(sink);
}

void Log::Reset() {
    g_enabled = true;
    g_sink = nullptr;
}

} // namespace Engine

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 170, "Engine::Log",
                                           &Engine::Log::Reset};
} // namespace
