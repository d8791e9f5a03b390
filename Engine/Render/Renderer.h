// The drawing backend (OpenGL 3.3 core through libepoxy). Once a frame, in the frame loop's
// Render phase, it runs the scene prepasses (the interface builds its frame there and may hand
// over a full-screen cover to draw the scene with), then draws from the main camera: the opaque
// meshes near to far (static scenery merged into batches per material and patch of ground, moving
// meshes sharing a mesh and material drawn instanced), the sky gradient into what they left
// empty, then the transparent pass back to front (blob shadows, the predicted path line, wheel
// trails, particles), then the overlay passes (the interface), and last the full-screen fade
// colour. Nothing here runs without a current GL context.
//
// Drawing over the scene: the interface layer either draws in its own Render-phase hook installed
// between InstallFrameHook and InstallFadeHook, or registers a callback with AddOverlayPass, which
// runs after the 3D scene, lowest order first, with the viewport covering the target, depth test
// and face culling off, alpha blending on (src alpha, one minus src alpha) and no program or
// vertex array bound. Either may change any GL state except the bound framebuffer; the renderer
// sets what it needs again.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Render/DynamicResolution.h"

#include <functional>
#include <optional>

namespace Engine {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int staticBatches = 0;  // merged batches of static scenery drawn
    int instancedDraws = 0; // draw calls that drew more than one renderer
    int renderersDrawn = 0; // mesh renderers drawn (static and moving)
    int sceneWidth = 0;     // pixels the 3D scene was drawn at (below the target's at a render scale)
    int sceneHeight = 0;
    bool sceneCovered = false; // drawn with a cover (SetSceneCover)
};

class Renderer {
public:
    // Builds the shaders and buffers; needs a current OpenGL 3.3 core context. False with an
    // error logged when the context cannot run them.
    static bool Initialize();
    // Frees every GL object; call while the context is still current.
    static void Shutdown();
    static bool IsInitialized();

    // Draws one frame into the bound framebuffer, `width` x `height` pixels: RenderScene, then
    // DrawFade. The camera's aspect follows the size, so a resized window keeps its view.
    static void RenderFrame(int width, int height);
    // The 3D scene and the overlay passes.
    static void RenderScene(int width, int height);
    // The fade colour over the whole target (nothing while its alpha is 0).
    static void DrawFade(int width, int height);

    // Registers drawing to do after the 3D scene (see above); returns an id for RemoveOverlayPass.
    static int AddOverlayPass(std::function<void()> pass, int order = 0);
    static void RemoveOverlayPass(int id);
    // Registers work to run at the start of each RenderScene, before anything is drawn: the
    // interface lays out its frame there, to hand a full-screen cover to SetSceneCover.
    static int AddScenePrepass(std::function<void()> pass);
    static void RemoveScenePrepass(int id);
    // For the frame being drawn (a prepass sets it; each frame starts without one): a colour the
    // scene is drawn covered by, as if a full-screen quad of it had been blended over the scene
    // before the overlays, without the cost of blending that quad's pixels (alpha 0: none).
    static void SetSceneCover(Color color);

    // A colour laid over the whole frame, interface included (alpha 0: none). Screen fades set it.
    static void SetFadeColor(Color color);
    static Color FadeColor();

    // The share of the target's width and height, in percent (50-100), that the 3D scene is drawn
    // at before it is scaled up; the interface and the fade are always drawn at full size. With
    // the dynamic mode on, this is the most it returns to.
    static void SetRenderScale(int percent);
    // The scale the next frame is drawn at.
    static int RenderScale();
    // Lowers the scale in steps (never below 50 %) while the frames' busy time stays over
    // `budgetMs`, and raises it back when there is room.
    static void SetDynamicRenderScale(bool enabled, float budgetMs = DynamicResolution::DefaultBudgetMs);
    static bool DynamicRenderScale();
    // One finished frame's busy time (ms) and length (s); the frame hook passes the
    // application's own.
    static void AddFrameBusyTime(float busyMs, float frameSeconds);
    // The busy part (ms) of the last whole frame, swap to swap, as the window measured it; the
    // next drawing steers the dynamic scale by it. None when no window measures frames.
    static void SetLastFrameBusyMs(std::optional<float> busyMs);

    // Figures of the last frame drawn.
    static const RenderStats& Stats();

    // Frame loop hooks at the screen size, starting the renderer on first use: RenderScene first
    // in the Render phase, and DrawFade last, after any interface hooks installed in between.
    static void InstallFrameHook();
    static void InstallFadeHook();
};

} // namespace Engine
