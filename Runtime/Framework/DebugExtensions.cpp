/*
 * Wraps a message in a colour tag chosen by its type and passes the result to the log.
 */
#include "Runtime/Framework/DebugExtensions.h"

#include "Engine/Core/Log.h"

namespace Corvex::Scripts {

namespace {
const char* ColourOf(MessageType type) {
    switch (type) {
    case MessageType::Log:
        return "white";
    case MessageType::Warning:
        return "yellow";
    case MessageType::Error:
        return "red";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer,
    // which then gets the ordinary message colour.
    return "white";
}
} // namespace

std::string DebugExtensions::Format(std::string_view message, MessageType type) {
    return std::string("<color=") + ColourOf(type) + ">" + std::string(message) + "</color>";
}

void DebugExtensions::DebugMessage(std::string_view message, MessageType type) {
    Engine::Log::Info(Format(message, type));
}

} // namespace Corvex::Scripts
