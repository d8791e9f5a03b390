// Draws the fades' sized screen covers (a growing or shrinking patch) over the whole interface
// each frame, in creation order: each a flat colour quad around the screen centre. Covers of
// the whole screen are the renderer's fade colour and are not drawn again here.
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
