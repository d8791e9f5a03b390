// The finish arch's looks: the lap counter ("2/3"), a punch of the arch at every crossing, and
// confetti once the last lap is done. Also hands the gates their confetti.
#pragma once

#include "Engine/Core/Component.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace Tarvio::VFX {
class VFXContainerSo;
}

namespace Tarvio::Race {

class FinishLineController;
class MiniFinishAnimationController;

class FinishVisualController : public Engine::Component {
public:
    void InitializeFinishVisual(FinishLineController* finishLine, int loopsCount, int startLoopNumber);
    void UpdateVisualInformation(int lap);
    // True on the laps from `deltaLoop` before the last one on, once a fifth of the race is done.
    bool IsLastLoop(int deltaLoop) const;

    int CachedCurrentLoopsCount() const { return cachedCurrentLoopsCount_; }
    int LoopsCount() const { return loopsCount_; }
    FinishLineController* FinishLine() const { return finishLineController_; }
    const std::string& LoopsText() const { return loopsText_; }

    struct Wiring {
        VFX::VFXContainerSo* vfxContainer = nullptr;
        std::vector<MiniFinishAnimationController*> miniFinishAnimationControllers;
        std::vector<Engine::Transform*> finishConfettiPoints;
        Engine::Transform* finishGfxTransform = nullptr;
        // Where the lap counter is shown, if anywhere.
        Engine::Optional<Engine::UI::Text*> loopsLabel = nullptr;
    };
    Wiring wiring;

private:
    std::string loopsText_;
    int cachedCurrentLoopsCount_ = 0;
    int loopsCount_ = 0;
    FinishLineController* finishLineController_ = nullptr;
};

} // namespace Tarvio::Race
