// A channel carrying a 4-component vector.
#pragma once

#include "Engine/Math/Vector4.h"
#include "Runtime/Architecture/BaseValueChannel.h"

namespace SOArchitecture::Channels {

class VectorChannelSO : public BaseValueChannel<Engine::Vector4> {};

} // namespace SOArchitecture::Channels
