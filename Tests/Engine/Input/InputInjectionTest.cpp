// A synthetic player's pointer takes effect at the start of the next frame, with its edges.
#include "Engine/Input/Input.h"

#include <gtest/gtest.h>

namespace {

TEST(InputInjectionTest, AppliesAtTheNextFrameWithPressAndReleaseEdges) {
    Engine::Input::InjectPointer(true, {640.f, 360.f});
    EXPECT_FALSE(Engine::Input::PointerHeld()); // not before the frame starts
    Engine::Input::BeginFrame();
    EXPECT_TRUE(Engine::Input::PointerHeld());
    EXPECT_TRUE(Engine::Input::PointerPressedThisFrame());
    EXPECT_FLOAT_EQ(Engine::Input::PointerPosition().x, 640.f);
    Engine::Input::BeginFrame();
    EXPECT_TRUE(Engine::Input::PointerHeld());
    EXPECT_FALSE(Engine::Input::PointerPressedThisFrame());
    Engine::Input::InjectPointer(false, {640.f, 360.f});
    Engine::Input::BeginFrame();
    EXPECT_FALSE(Engine::Input::PointerHeld());
    EXPECT_TRUE(Engine::Input::PointerReleasedThisFrame());
}

} // namespace
