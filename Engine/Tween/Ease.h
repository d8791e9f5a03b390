// The standard easing functions: each maps the linear progress t in 0..1 to an eased progress that
// starts at 0 and ends at 1 (Back and Elastic overshoot in between). Names match the ones designers
// write in settings assets ("OutBack", "InOutCubic", ...).
#pragma once

#include <optional>
#include <string_view>

namespace Engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t; t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
// The ease named exactly as EaseName gives it; nothing for an unknown name.
std::optional<Ease> EaseFromName(std::string_view name);

} // namespace Engine
