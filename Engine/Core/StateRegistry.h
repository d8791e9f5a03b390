// The one place that knows every piece of program-wide (static) state. Each class that keeps
// static state joins the program's registry next to that state, with the function that puts it
// back to a clean start; tests and benchmarks then reset whole scopes at once, so a system added
// tomorrow cannot be left out of a reset list.
//
// Resets run in rank order, lowest first, the same in every build whatever the order in which the
// registrations were constructed. Ranks in use:
//   100..299  Engine scope: scenes, routines, lifecycle, frame loop, time, assets, input, log,
//             tweens, audio, interface, physics, cameras (the engine's own systems)
//   300..399  Engine scope: the game's caches of engine objects (road meshes, car providers,
//             rewarded ads, the inventory database)
//   400..499  Files scope: what was read from the asset and sound folders (textures, models,
//             sound clips, the font)
//   800..899  Platform scope: the screen's size, the device and the network stood in, the
//             fingers down
//   500..799  GameFlow, Services and Saves scopes: the autopilot, the framework core, the
//             services and their stand-ins, the save store, then the framework's managers
// A rank is taken once; joining with a taken rank is a programming error and throws.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Engine {

enum class StateScope {
    Engine,   // what a clean engine means: reset before and after every engine test
    Services, // analytics, advertising and offline services with their stand-ins
    GameFlow, // the framework's managers and the game flow's static services
    Saves,    // the save store: what a new start of the game finds again
    Files,    // files read once and kept for the run; a test starts without them (another folder)
    Platform, // what the window, the device and the network report: kept by a new run in the same
              // process; a test starts from the defaults
};

class StateRegistry {
public:
    using ResetFunction = void (*)();
    struct Entry {
        StateScope scope;
        int rank;
        std::string_view name; // the class that keeps the state, qualified
        ResetFunction reset;
    };

    // Throws std::logic_error when the rank is already taken.
    void Join(const Entry& entry);
    // Resets every joined system of the given scopes, all in one rank order.
    void Reset(std::initializer_list<StateScope> scopes) const;
    // Every entry, in rank order.
    const std::vector<Entry>& Entries() const { return entries_; }

    // The program's registry, which the registrations below join.
    static StateRegistry& Program();

private:
    std::vector<Entry> entries_;
};

// Joins the program's registry; define one next to the static state it resets:
//   const Engine::StateRegistration Registered{Engine::StateScope::Engine, 140, "Engine::Time",
//   &Time::Reset};
class StateRegistration {
public:
    StateRegistration(StateScope scope, int rank, std::string_view name, StateRegistry::ResetFunction reset);
};

} // namespace Engine
