// Carries new follow settings to the race camera.
#pragma once

#include "Runtime/Architecture/BaseValueChannel.h"
#include "Runtime/Cars/Camera/CameraFollowSettings.h"

namespace Tarvio::Cars::Channels {

class ChangeFollowSettingsSO : public SOArchitecture::BaseValueChannel<CameraFollowSettings> {};

} // namespace Tarvio::Cars::Channels
