// The interface's place in the frame: pointer events after the frame update, then layout and,
// with a graphics context, drawing as the renderer's overlay pass after the 3D scene (under the
// full-screen fade). Headless runs lay out only in the pointer dispatch and skip the drawing.
#pragma once

#include <functional>

namespace Engine::UI {

class UiMesh;

class UiSystem {
public:
    // Adds the frame hooks; `graphics` when a GL context is current.
    static void Install(bool graphics);
    // Lays out and builds this frame's mesh (what Render draws).
    static const UiMesh& BuildFrame();
    // Draws the interface into the current framebuffer (the overlay pass after the scene).
    static void Render();
    // Drawing added after every canvas each frame (full-screen covers over the interface), in
    // the order added; returns an id for RemoveOverlayPainter.
    static int AddOverlayPainter(std::function<void(UiMesh&)> painter);
    static void RemoveOverlayPainter(int id);
    // Clears the pointer state and the glyph atlas (tests).
    static void Reset();
};

} // namespace Engine::UI
