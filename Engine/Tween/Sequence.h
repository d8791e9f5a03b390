// A sequence: a timeline of tweens, intervals and callbacks played as one tween. Build it before it
// first plays; the tweens added to it are then controlled only through the sequence.
//
//   Sequence s = Sequence::Create();
//   s.Append(grow).Join(spin).Insert(0.7f, shrink).AppendCallback([] { ... });
#pragma once

#include "Engine/Tween/Tween.h"

#include <functional>

namespace Engine {

class Sequence : public TweenControls<Sequence> {
public:
    using TweenControls::TweenControls;

    // A new empty sequence; it plays from the next TweenRunner::Tick like any tween.
    static Sequence Create();

    // At the current end.
    Sequence& Append(const Tween& tween);
    // At the start time of the element added last.
    Sequence& Join(const Tween& tween);
    // At `time` seconds from the start; the sequence grows to hold it.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // A sequence is a tween: it can be kept as one or nested in another sequence.
    operator Tween() const { return Tween(Core()); }
};

} // namespace Engine
