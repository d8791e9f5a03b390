/*
 * Reads the settings of the music fade. AudioManager fades to endPercent going forward and to
 * startPercent going backward, with the matching curve and one duration for both.
 */
#include "Runtime/Audio/AudioClipVolumeAnimationSo.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Tween/AnimationCurveJson.h"

namespace Tarvio::Runtime::Systems::Audio {

TARVIO_REGISTER_ASSET(AudioClipVolumeAnimationSo);

void AudioClipVolumeAnimationSo::Load(const Engine::AssetReader& reader) {
    reader.Read("startPercent", startPercent);
    reader.Read("endPercent", endPercent);
    reader.Read("animDuration", animDuration);
    reader.Read("forwardCurve", forwardCurve);
    reader.Read("backwardCurve", backwardCurve);
}

} // namespace Tarvio::Runtime::Systems::Audio
