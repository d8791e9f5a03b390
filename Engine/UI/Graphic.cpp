/*
 * Looks up the rectangle beside this graphic on the same object, on demand.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

RectTransform* Graphic::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

} // namespace Engine::UI
