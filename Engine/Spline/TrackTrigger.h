// A trigger at a percent of a track spline: tracers that cross it in a matching direction (and
// have trigger firing on) raise its event with themselves as the argument.
#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Engine {

class TrackTracer;

struct TrackTrigger {
    enum class Type { Double, Forward, Backward };

    std::string name;
    double position = 0.0;
    Type type = Type::Double;
    bool enabled = true;
    Event<TrackTracer*> onCross;

    // True when moving from `from` to `to` passes the trigger in a direction it reacts to. The
    // start is exclusive and the end inclusive, so a tracer resting on a trigger fires it once.
    bool IsCrossed(double from, double to) const {
        if (!enabled || from == to) return false;
        if (to > from) return type != Type::Backward && from < position && position <= to;
        return type != Type::Forward && from > position && position >= to;
    }
};

} // namespace Engine
