// The music fade of the end-of-game screens: the volume it reaches each way, how long it takes and
// its eases.
#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Tween/AnimationCurve.h"

namespace Tarvio::Runtime::Systems::Audio {

class AudioClipVolumeAnimationSo : public Engine::Asset {
public:
    void Load(const Engine::AssetReader& reader) override;

    float startPercent = 1.f;
    float endPercent = 0.5f;
    float animDuration = 1.f;
    Engine::AnimationCurve forwardCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve backwardCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
};

} // namespace Tarvio::Runtime::Systems::Audio
