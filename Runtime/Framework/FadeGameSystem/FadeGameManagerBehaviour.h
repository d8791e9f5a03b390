// The framework fade system's object under the managers holder: the parent of the fade animation
// being played.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/FadeGameSystem/FadeBase.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

class FadeGameManagerBehaviour : public Engine::Component {
public:
    Engine::Weak<Engine::GameObject> fadeObject;
    Engine::Weak<FadeBase> fadeBase;
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
