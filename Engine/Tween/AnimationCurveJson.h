// Authored curves in settings assets: a list of [time, value] keys, joined smoothly unless
// "linear" is asked for:  "fadeCurve": {"keys": [[0, 0], [1, 1]], "interpolation": "linear"}
// or simply "fadeCurve": [[0, 0], [1, 1]].
#pragma once

#include "Engine/Core/AssetReader.h"
#include "Engine/Tween/AnimationCurve.h"

namespace Engine {

template <> struct JsonValue<AnimationCurve> {
    static bool Read(const nlohmann::json& j, AnimationCurve& out) {
        const nlohmann::json* keys = &j;
        auto interpolation = CurveInterpolation::Smooth;
        if (j.is_object()) {
            if (!j.contains("keys")) return false;
            keys = &j["keys"];
            if (j.contains("interpolation")) {
                const auto& kind = j["interpolation"];
                if (kind == "linear")
                    interpolation = CurveInterpolation::Linear;
                else if (kind != "smooth")
                    return false;
            }
        }
        if (!keys->is_array() || keys->empty()) return false;
        std::vector<CurveKey> parsed;
        for (const auto& key : *keys) {
            CurveKey k{};
            if (!key.is_array() || key.size() != 2 || !CheckedJson::ReadNumber(key[0], k.time) ||
                !CheckedJson::ReadNumber(key[1], k.value))
                return false;
            parsed.push_back(k);
        }
        out = AnimationCurve(std::move(parsed), interpolation);
        return true;
    }
};

} // namespace Engine
