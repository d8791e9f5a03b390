#include "Engine/UI/UiSystem.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/StateRegistry.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/GlyphAtlas.h"
#include "Engine/UI/UiFrame.h"
#include "Engine/UI/UiMesh.h"
#include "Engine/UI/UiRenderer.h"

#include <map>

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
// The frame built before the scene was drawn, and whether the scene took its leading cover.
struct PreparedFrame {
    bool built = false;
    bool covered = false;
};
PreparedFrame& Prepared() {
    static PreparedFrame prepared;
    return prepared;
}
std::map<int, std::function<void(UiMesh&)>>& Painters() {
    static std::map<int, std::function<void(UiMesh&)>> painters;
    return painters;
}
} // namespace

int UiSystem::AddOverlayPainter(std::function<void(UiMesh&)> painter) {
    static int nextId = 0;
    Painters().emplace(nextId, std::move(painter));
    return nextId++;
}

void UiSystem::RemoveOverlayPainter(int id) {
    Painters().erase(id);
}

void UiSystem::Install(bool graphics) {
    if (graphics)
        FrameLoop::AddHook(FramePhase::AfterUpdate, [] { EventSystem::Process(); });
    else
        FrameLoop::AddHook(FramePhase::AfterUpdate, [] { EventSystem::ProcessChanges(); });
    FrameLoop::AddHook(FramePhase::AfterUpdate, [] { FocusNavigator::Process(); });
    if (graphics) FocusNavigator::InstallRing();
    // Installing again (a restart, tests) replaces the passes rather than drawing twice.
    static int overlayPass = -1, prepass = -1;
    if (overlayPass >= 0) Renderer::RemoveOverlayPass(overlayPass);
    if (prepass >= 0) Renderer::RemoveScenePrepass(prepass);
    overlayPass = prepass = -1;
    // Headless, the pointer dispatch's own layout walk each frame is the only one needed.
    if (graphics) {
        prepass = Renderer::AddScenePrepass([] { Prepare(); });
        overlayPass = Renderer::AddOverlayPass([] { Render(); });
    }
}

const UiMesh& UiSystem::BuildFrame() {
    GlyphAtlas::Shared().BeginFrame();
    UiMesh& mesh = FrameMesh();
    mesh.Clear();
    UiFrame::BuildMesh(UiFrame::Collect(), mesh);
    for (auto& [id, painter] : Painters())
        painter(mesh);
    return mesh;
}

void UiSystem::Prepare() {
    PreparedFrame& prepared = Prepared();
    const UiMesh& mesh = BuildFrame();
    prepared.built = true;
    // A full-screen dim under a screen is the scene's cover: the scene's own shaders mix it in,
    // rather than blending every pixel of the screen once more.
    Color cover;
    prepared.covered =
        mesh.LeadingCover(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()), cover);
    if (prepared.covered) Renderer::SetSceneCover(cover);
}

void UiSystem::Render() {
    PreparedFrame& prepared = Prepared();
    const UiMesh& mesh = prepared.built ? FrameMesh() : BuildFrame();
    Renderer().Draw(mesh, Screen::Width(), Screen::Height(), prepared.covered ? UiMesh::CoverIndices : 0);
    prepared = {};
}

void UiSystem::Reset() {
    EventSystem::Reset();
    Prepared() = {};
    FrameMesh().Clear();
    GlyphAtlas::Shared().Clear();
}

} // namespace Engine::UI

namespace {
const Engine::StateRegistration Registered{Engine::StateScope::Engine, 200, "Engine::UI::UiSystem",
                                           &Engine::UI::UiSystem::Reset};
} // namespace
