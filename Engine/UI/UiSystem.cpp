#include "Engine/UI/UiSystem.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiRenderer.h"

namespace Engine::UI {

namespace {
UiMesh& FrameMesh() {
    static UiMesh mesh;
    return mesh;
}
// Made on the first drawn frame and never destroyed: at exit the GL context is gone before
// statics are, and its objects go with it.
UiRenderer& Renderer() {
    static auto* renderer = new UiRenderer();
    return *renderer;
}
} // namespace

void UiSystem::Install(bool graphics) {
    FrameLoop::AddHook(FramePhase::AfterUpdate, [] { EventSystem::Process(); });
    // Installing again (a restart, tests) replaces the pass rather than drawing twice.
    static int overlayPass = -1;
    if (overlayPass >= 0) Renderer::RemoveOverlayPass(overlayPass);
    overlayPass = -1;
    if (graphics)
        overlayPass = Renderer::AddOverlayPass([] { Render(); });
    else
        FrameLoop::AddHook(FramePhase::AfterLateUpdate, [] { UiFrame::Collect(); });
}

const UiMesh& UiSystem::BuildFrame() {
    GlyphAtlas::Shared().BeginFrame();
    UiMesh& mesh = FrameMesh();
    mesh.Clear();
    UiFrame::BuildMesh(UiFrame::Collect(), mesh);
    return mesh;
}

void UiSystem::Render() {
    const UiMesh& mesh = BuildFrame();
    Renderer().Draw(mesh, Screen::Width(), Screen::Height());
}

void UiSystem::Reset() {
    EventSystem::Reset();
    FrameMesh().Clear();
    GlyphAtlas::Shared().Clear();
}

} // namespace Engine::UI
