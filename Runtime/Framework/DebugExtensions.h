// The framework's coloured debug line: "<color=white>message</color>" and so on, written as an
// information line whatever its type, so the console shows the colour and logging stays one switch.
#pragma once

#include <string>
#include <string_view>

namespace Corvex::Scripts {

enum class MessageType { Log = 0, Warning = 1, Error = 2 };

class DebugExtensions {
public:
    static std::string Format(std::string_view message, MessageType type);
    static void DebugMessage(std::string_view message, MessageType type = MessageType::Log);
};

} // namespace Corvex::Scripts
