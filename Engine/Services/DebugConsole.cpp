#include "Engine/Services/DebugConsole.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/StateRegistry.h"

#include <utility>

namespace Engine::Services {

void DebugConsole::AddAction(const std::string& name, std::function<void()> action) {
    for (Action& a : actions_)
        if (a.name == name) {
            // Replaced in place, so the action keeps its position in the list.
            a.run = std::move(action);
            return;
        }
    actions_.push_back({name, std::move(action)});
}

void DebugConsole::AddIntVariable(const std::string& name, int value, std::function<void(int)> onChanged) {
    if (Variable* v = Find(name)) {
        *v = {name, value, std::move(onChanged)};
        return;
    }
    variables_.push_back({name, value, std::move(onChanged)});
}

std::vector<std::string> DebugConsole::ActionNames() {
    std::vector<std::string> names;
    for (const Action& a : actions_)
        names.push_back(a.name);
    return names;
}

std::vector<std::string> DebugConsole::VariableNames() {
    std::vector<std::string> names;
    for (const Variable& v : variables_)
        names.push_back(v.name);
    return names;
}

bool DebugConsole::RunAction(const std::string& name) {
    for (const Action& a : actions_)
        if (a.name == name) {
            // A copy: the action may add or replace actions.
            auto run = a.run;
            // An action with no function still counts as found.
            if (run) run();
            return true;
        }
    return false;
}

// The pointer goes into the vector, so adding a variable can invalidate it.
DebugConsole::Variable* DebugConsole::Find(const std::string& name) {
    for (Variable& v : variables_)
        if (v.name == name) return &v;
    return nullptr;
}

int DebugConsole::IntVariable(const std::string& name) {
    const Variable* v = Find(name);
    return v ? v->value : 0;
}

void DebugConsole::SetIntVariable(const std::string& name, int value) {
    if (Variable* v = Find(name)) v->value = value;
}

void DebugConsole::ChangeIntVariable(const std::string& name, int value) {
    Variable* v = Find(name);
    if (!v) {
        Log::Warning("The debug console has no variable \"" + name + "\"");
        return;
    }
    v->value = value;
    // Copied first: a handler that adds variables may reallocate the list and leave v dangling.
    auto onChanged = v->onChanged;
    if (onChanged) onChanged(value);
}

void DebugConsole::Reset() {
    actions_.clear();
    variables_.clear();
    report_.clear();
    open_ = false;
    frameRateCounterVisible_ = false;
}

} // namespace Engine::Services

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::GameFlow, 680,
                                           "Engine::Services::DebugConsole",
                                           &Engine::Services::DebugConsole::Reset};
} // namespace
