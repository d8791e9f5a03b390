/*
 * Reads the car sound settings from an asset into the public fields that the getters return. The
 * string keys tie the code to the stored data, so renaming a field must not change its key.
 */
#include "Runtime/Audio/CarSoundsSettingsSo.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

namespace Tarvio::Runtime::Systems::Audio {

TARVIO_REGISTER_ASSET(CarSoundsSettingsSo);

void CarSoundsSettingsSo::Load(const Engine::AssetReader& reader) {
    reader.Read("minSoundAngle", minSoundAngle);
    reader.Read("maxSoundAngle", maxSoundAngle);
    reader.Read("minSoundsSpeed", minSoundsSpeed);
    reader.Read("engineSoundCoefficient", engineSoundCoefficient);
    reader.Read("skidmarksSoundCoefficient", skidmarksSoundCoefficient);
}

} // namespace Tarvio::Runtime::Systems::Audio
