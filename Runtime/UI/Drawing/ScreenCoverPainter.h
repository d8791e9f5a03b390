// Draws the fades' screen covers over the whole interface each frame, in creation order: each
// a flat colour quad around the screen centre (or over the whole screen when it has no size).
#pragma once

#include "Engine/Core/Component.h"

namespace Tarvio::UI {

class ScreenCoverPainter : public Engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    int painter_ = -1;
};

} // namespace Tarvio::UI
