// Input scripts from arbitrary text: each is refused naming the file and line, or parsed into
// events that, written back line by line, read as the same events.
#include "Engine/Input/InputScript.h"

#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

bool Same(const Engine::InputScript::Event& a, const Engine::InputScript::Event& b) {
    return a.frame == b.frame && a.action == b.action && a.position.has_value() == b.position.has_value() &&
           (!a.position || (a.position->x == b.position->x && a.position->y == b.position->y)) &&
           a.width == b.width && a.height == b.height && a.focused == b.focused;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Engine::InputScript script;
    try {
        script = Engine::InputScript::Parse(text, "fuzz.txt");
    } catch (const std::runtime_error& e) {
        if (std::string(e.what()).rfind("fuzz.txt", 0) != 0) std::abort(); // the file is named
        return 0;
    }
    std::string written;
    for (const auto& event : script.Events())
        written += Engine::InputScript::Format(event) + "\n";
    const Engine::InputScript again = Engine::InputScript::Parse(written, "fuzz-again.txt");
    if (again.Events().size() != script.Events().size()) std::abort();
    for (size_t i = 0; i < script.Events().size(); ++i)
        if (!Same(script.Events()[i], again.Events()[i])) std::abort();
    return 0;
}
