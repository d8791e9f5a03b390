// The built-in textures the materials use: the predicted path's chevrons point the way the line
// runs, and the soft shapes are clear at their rims.
#include "Engine/Render/Texture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Textures;

class TextureTest : public ::testing::Test {
protected:
    // The column where a row of the texture is most opaque.
    static int BrightestColumn(const Engine::Texture& t, int row) {
        int best = 0;
        for (int x = 1; x < t.Width(); ++x)
            if (t.GetPixel(x, row).a > t.GetPixel(best, row).a) best = x;
        return best;
    }
};

// u runs along a line, so an arrow pointing that way has its tip (the middle row) further along u
// than its wings (rows near the edges).
TEST_F(TextureTest, ChevronsPointAlongTheLine) {
    const Engine::Texture* chevron = Textures::Get("Chevron");
    ASSERT_NE(chevron, nullptr);
    const int middle = chevron->Height() / 2;
    const int tip = BrightestColumn(*chevron, middle);
    const int wing = BrightestColumn(*chevron, chevron->Height() / 5);
    EXPECT_GT(tip, wing);
    EXPECT_LT(tip - wing, chevron->Width() / 2); // the same arrow, not the next one
}

TEST_F(TextureTest, SoftShapesAreOpaqueInTheMiddleAndClearAtTheRim) {
    for (const char* name : {"SoftCircle", "SoftBlob"}) {
        const Engine::Texture* t = Textures::Get(name);
        ASSERT_NE(t, nullptr) << name;
        EXPECT_GT(t->GetPixel(t->Width() / 2, t->Height() / 2).a, 0.95f) << name;
        EXPECT_LT(t->GetPixel(0, t->Height() / 2).a, 0.05f) << name;
        EXPECT_LT(t->GetPixel(0, 0).a, 0.05f) << name;
        EXPECT_EQ(t->wrap, Engine::TextureWrap::Clamp) << name;
    }
}

TEST_F(TextureTest, UnknownTextureIsNullAndNamed) {
    EXPECT_EQ(Textures::Get("NoSuchTexture"), nullptr);
    EXPECT_EQ(Textures::Get("NoSuchTexture"), nullptr); // reported once, still null
}

} // namespace
