// A headless game draws nothing, so it leaves the blob shadow and the road meshes unbuilt, and
// still plays exactly the race a drawn game plays; once drawing starts, the very next frame has
// the same shadow and road a game drawn from the start has.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawnFrames.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Spline/SplineMeshGenerator.h"
#include "Runtime/Cars/Car.h"
#include "Runtime/VFX/ShadowProjector.h"
#include "Tests/Game/HeadlessGame.h"
#include "Tests/Game/RaceWatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Everything compared between the two games at one frame.
struct Sight {
    std::string state;
    Engine::Vector3 car;
    Engine::Vector3 camera;
    std::vector<Engine::Vector3> shadowVertices;
    std::vector<Engine::Color> shadowColors;
    std::vector<std::vector<Engine::Vector3>> roads; // each generator's vertices, in scene order
    // The HUD as game code reads it: every element's place written by the layout, and the
    // screen rectangles of what it shows.
    std::vector<float> hud;
};

// Bit for bit, not within the vectors' own tolerance.
std::vector<float> Flat(const std::vector<Engine::Vector3>& points) {
    std::vector<float> out;
    for (const Engine::Vector3& p : points)
        out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}
std::vector<float> Flat(const std::vector<Engine::Color>& colors) {
    std::vector<float> out;
    for (const Engine::Color& c : colors)
        out.insert(out.end(), {c.r, c.g, c.b, c.a});
    return out;
}

std::vector<Engine::SplineMeshGenerator*> Generators() {
    std::vector<Engine::SplineMeshGenerator*> out;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i)
        for (auto* root : Engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
            for (auto* generator : root->GetComponentsInChildren<Engine::SplineMeshGenerator>())
                out.push_back(generator);
    return out;
}

const Engine::Mesh* ShadowMesh() {
    auto* shadow = Testing::FindInScenes<Tarvio::VFX::ShadowProjector>();
    auto* renderer = shadow ? shadow->GetComponent<Engine::MeshRenderer>() : nullptr;
    return renderer ? renderer->GetMesh() : nullptr;
}

Sight Look() {
    Sight sight;
    sight.state = Testing::CurrentStateName();
    if (auto* car = Testing::FindInScenes<Tarvio::Cars::Car>()) sight.car = car->GetTransform()->Position();
    if (auto* camera = Engine::Camera::Main()) sight.camera = camera->GetTransform()->Position();
    if (const Engine::Mesh* mesh = ShadowMesh()) {
        sight.shadowVertices = mesh->vertices;
        sight.shadowColors = mesh->colors;
    }
    for (auto* generator : Generators())
        sight.roads.push_back(generator->GeneratedMesh().vertices);
    if (Engine::GameObject* hud = Testing::FindObject("Gameplay HUD View"))
        for (auto* rect : hud->GetComponentsInChildren<Engine::UI::RectTransform>(true)) {
            const Engine::Vector3 p = rect->GetTransform()->LocalPosition();
            sight.hud.insert(sight.hud.end(), {p.x, p.y, p.z});
        }
    for (const Engine::UI::Rect& r : Testing::HudBounds())
        sight.hud.insert(sight.hud.end(), {r.x, r.y, r.width, r.height});
    return sight;
}

void ExpectSame(const Sight& drawn, const Sight& undrawn, int frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    EXPECT_EQ(undrawn.state, drawn.state);
    EXPECT_EQ(Flat({undrawn.car, undrawn.camera}), Flat({drawn.car, drawn.camera}));
    EXPECT_EQ(undrawn.hud, drawn.hud);
}

constexpr int RaceFrames = 240;

TEST(UndrawnFrames, AHeadlessRaceSkipsDrawDataPlaysTheSameAndBuildsItAllWhenDrawingStarts) {
    // The reference: a game drawn from its first frame, watched until a few seconds into the race.
    std::vector<Sight> reference;
    {
        Testing::HeadlessGame game(2, Tarvio::Race::RaceAutopilot::Style::Play);
        Engine::DrawnFrames::Set(true);
        for (int i = 0; i < 1200 && Testing::CurrentStateName() != "Gameplay"; ++i) {
            game.Frame();
            reference.push_back(Look());
        }
        ASSERT_EQ(Testing::CurrentStateName(), "Gameplay");
        for (int i = 0; i < RaceFrames; ++i) {
            game.Frame();
            reference.push_back(Look());
        }
        ASSERT_FALSE(reference.back().shadowVertices.empty());
        ASSERT_FALSE(reference.back().roads.empty());
    }

    Testing::HeadlessGame game(2, Tarvio::Race::RaceAutopilot::Style::Play);
    ASSERT_FALSE(Engine::DrawnFrames::On()) << "a headless game draws nothing";
    uint64_t shadowVersion = 0;
    for (size_t frame = 0; frame + 1 < reference.size(); ++frame) {
        game.Frame();
        const Sight sight = Look();
        ExpectSame(reference[frame], sight, static_cast<int>(frame));
        // Nothing was bent or dropped: every road waits for drawing, the shadow as it was made.
        for (auto* generator : Generators())
            ASSERT_EQ(generator->GeneratedMesh().VertexCount(), 0u) << "frame " << frame;
        if (const Engine::Mesh* mesh = ShadowMesh()) {
            if (!shadowVersion) shadowVersion = mesh->Version();
            ASSERT_EQ(mesh->Version(), shadowVersion) << "frame " << frame;
        }
        if (HasFailure()) return;
    }

    // Drawing starts: the very next frame has everything a drawn game has at that frame.
    Engine::DrawnFrames::Set(true);
    game.Frame();
    const Sight& expected = reference.back();
    const Sight now = Look();
    ExpectSame(expected, now, static_cast<int>(reference.size() - 1));
    ASSERT_NE(shadowVersion, 0u);
    EXPECT_NE(ShadowMesh()->Version(), shadowVersion);
    EXPECT_EQ(Flat(now.shadowVertices), Flat(expected.shadowVertices));
    EXPECT_EQ(Flat(now.shadowColors), Flat(expected.shadowColors));
    ASSERT_EQ(now.roads.size(), expected.roads.size());
    for (size_t i = 0; i < now.roads.size(); ++i)
        EXPECT_EQ(Flat(now.roads[i]), Flat(expected.roads[i])) << "road " << i;
}

} // namespace
