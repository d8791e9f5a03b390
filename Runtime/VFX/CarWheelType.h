// Which corner of the car a wheel sits on.
#pragma once

#include <cstdint>

namespace Tarvio::VFX {

enum class CarWheelType : int32_t { ForwardRight = 0, ForwardLeft = 1, RearRight = 2, RearLeft = 3 };

} // namespace Tarvio::VFX
