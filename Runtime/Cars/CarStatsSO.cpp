/*
 * Fills the car's tuning from its asset file, then refuses the values that the movement code
 * cannot work with.
 */
#include "Runtime/Cars/CarStatsSO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

namespace Tarvio::Cars {

TARVIO_REGISTER_ASSET(CarStatsSO);

void CarStatsSO::Load(const Engine::AssetReader& reader) {
    reader.Read("maxSpeed", maxSpeed);
    reader.Read("acceleration", acceleration);
    reader.Read("brake", brake);
    reader.Read("minSpeed", minSpeed);
    reader.Read("machineHandling", machineHandling);
    reader.Read("sidewaysFriction", sidewaysFriction);
    reader.Read("raceLineFollowingInertialOffsetCoefficient", raceLineFollowingInertialOffsetCoefficient);
    reader.Read("speedDistanceLookCoefficient", speedDistanceLookCoefficient);
    // The force step divides by the friction and the body turn by the top speed.
    if (!(maxSpeed > 0.f)) reader.Fail("maxSpeed", "must be above 0");
    // The negated comparison refuses NaN too, which a plain "at or below 0" test would let
    // through.
    if (!(sidewaysFriction > 0.f)) reader.Fail("sidewaysFriction", "must be above 0");
    // Equal speeds pass, for example 50 and 50; the drift car then reports a speed percent of 0.
    if (minSpeed < 0.f || minSpeed > maxSpeed) reader.Fail("minSpeed", "must lie between 0 and maxSpeed");
    // The speed step multiplies the gap to the wanted speed by this rate, so a negative one would
    // drive the speed away from it.
    if (acceleration < 0.f) reader.Fail("acceleration", "must not be negative");
    if (brake < 0.f) reader.Fail("brake", "must not be negative");
    if (speedDistanceLookCoefficient < 0.f)
        reader.Fail("speedDistanceLookCoefficient", "must not be negative");
}

} // namespace Tarvio::Cars
