// The framework fade system's object under the managers holder: the parent of the fade animation
// being played.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Weak.h"
#include "Runtime/Framework/FadeGameSystem/FadeBase.h"

namespace Corvex::Scripts::Systems::FadeGameSystem {

class FadeGameManagerBehaviour : public Engine::Component {
public:
    // The fade animation's object being played, or null.
    Engine::GameObject* FadeObject() const { return fadeObject_.Get(); }
    void Hold(Engine::GameObject* object, FadeBase* fade) {
        fadeObject_ = object;
        fadeBase_ = fade;
    }
    // Destroys the object held, if any, and forgets it.
    void DestroyFadeObject() {
        if (auto* object = fadeObject_.Get()) Engine::Object::Destroy(object);
        fadeObject_.Reset();
        fadeBase_.Reset();
    }

private:
    Engine::Weak<Engine::GameObject> fadeObject_;
    Engine::Weak<FadeBase> fadeBase_;
};

} // namespace Corvex::Scripts::Systems::FadeGameSystem
