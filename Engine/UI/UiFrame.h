// One walk over the interface: lays out every enabled canvas (anchors against the window as it
// is now) and lists the visible elements in drawing order, each with its screen placement and
// the canvas groups' combined settings. Drawing builds its mesh from the list; the pointer
// looks for the last element in it under the pointer (the one drawn on top).
#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UiGeometry.h"

#include <vector>

namespace Engine::UI {

class Graphic;
class UiMesh;

struct DrawnElement {
    Graphic* graphic;
    Affine2 toScreen;
    Rect rect;
    GroupState group;
};

namespace UiFrame {

// Canvases in sorting order, children after their parents, later siblings after earlier ones.
std::vector<DrawnElement> Collect();
void BuildMesh(const std::vector<DrawnElement>& elements, UiMesh& mesh);
// The topmost element under `screenPoint` that catches the pointer, or null.
Graphic* Raycast(const std::vector<DrawnElement>& elements, Vector2 screenPoint);

} // namespace UiFrame
} // namespace Engine::UI
