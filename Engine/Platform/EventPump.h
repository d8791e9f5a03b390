// Platform events into the game: mouse, touch and keys into Engine/Input, game pads to their
// handler, the window's focus, size and minimising, and a quit. The same SDL events on both
// backends; a debug overlay's filter sees each event first.
#pragma once

#include <set>

namespace Engine {

class Application;

class EventPump {
public:
    // Handles every event waiting.
    static void Poll(Application& app);
    // Forgets the fingers down (focus lost: their lifts may never come).
    static void ReleaseFingers() { fingers_.clear(); }

private:
    // Touch is the held screen: held while any finger is down.
    static inline std::set<long long> fingers_;
};

} // namespace Engine
