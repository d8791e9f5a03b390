#include "Runtime/Cars/CarStatsSO.h"

#include "Engine/Core/AssetDatabase.h"
#include "Engine/Core/AssetReader.h"

namespace Tarvio::Cars {

TARVIO_REGISTER_ASSET(CarStatsSO);

void CarStatsSO::Load(const Engine::AssetReader& reader) {
    reader.Read("maxSpeed", _maxSpeed);
    reader.Read("acceleration", _acceleration);
    reader.Read("brake", _brake);
    reader.Read("minSpeed", _minSpeed);
    reader.Read("machineHandling", machineHandling);
    reader.Read("sidewaysFriction", sidewaysFriction);
    reader.Read("raceLineFollowingInertialOffsetCoefficient", raceLineFollowingInertialOffsetCoefficient);
    reader.Read("speedDistanceLookCoefficient", speedDistanceLookCoefficient);
    // The force step divides by the friction and the body turn by the top speed.
    if (!(_maxSpeed > 0.f)) reader.Fail("maxSpeed", "must be above 0");
    if (!(sidewaysFriction > 0.f)) reader.Fail("sidewaysFriction", "must be above 0");
    if (_minSpeed < 0.f || _minSpeed > _maxSpeed) reader.Fail("minSpeed", "must lie between 0 and maxSpeed");
    if (_acceleration < 0.f) reader.Fail("acceleration", "must not be negative");
    if (_brake < 0.f) reader.Fail("brake", "must not be negative");
    if (speedDistanceLookCoefficient < 0.f)
        reader.Fail("speedDistanceLookCoefficient", "must not be negative");
}

} // namespace Tarvio::Cars
