// The engine log: information, warning and error lines with an optional context name, a global
// on/off switch, and a sink that tests can capture. Everything runs on the main thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    static void Info(std::string_view message, const Object* context = nullptr);
    static void Warning(std::string_view message, const Object* context = nullptr);
    static void Error(std::string_view message, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view message, const Object* context = nullptr);

    // The debug settings switch every line on or off at once.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Replaces the default (stderr) sink; an empty sink restores it.
    static void SetSink(Sink sink);
    static void Reset();
};

} // namespace Engine
