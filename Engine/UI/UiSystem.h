// The interface's place in the frame: pointer events after the frame update, then layout and,
// with a graphics context, drawing: the frame is built before the 3D scene (a full-screen dim it
// starts with becomes the scene's cover) and drawn as the renderer's overlay pass after it
// (under the full-screen fade). Headless runs lay out only in the pointer dispatch and skip the
// drawing.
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
    // Builds the frame before the scene is drawn and hands its leading cover, if any, to the
    // renderer (the scene prepass).
    static void Prepare();
    // Draws the interface into the current framebuffer (the overlay pass after the scene): the
    // frame Prepare built, without the cover the scene took, or else a frame built now.
    static void Render();
    // Drawing added after every canvas each frame (full-screen covers over the interface), in
    // the order added; returns an id for RemoveOverlayPainter.
    static int AddOverlayPainter(std::function<void(UiMesh&)> painter);
    static void RemoveOverlayPainter(int id);
    // Clears the pointer state and the glyph atlas (tests).
    static void Reset();
};

} // namespace Engine::UI
