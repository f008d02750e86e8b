/*
 * Exercises the texture cache with a real software renderer, using generated images and text.
 * Whether something was reused is judged by the creation counter, the entry count or the texture
 * pointer. Frames matter: BeginFrame marks where a new one starts, and textures used in the
 * current frame are kept even when the budget is exceeded.
 */
#include "engine/ui/TextureCache.h"

#include "engine/ui/GeneratedTexture.h"
#include "tests/engine/ui/UiTest.h"

namespace engine {
namespace {

using TextureCacheTest = CanvasTest;

TEST_F(TextureCacheTest, StaysWithinItsBudgetAndKeepsWhatWasUsedLast) {
    TextureCache& cache = TextureCache::Get();
    std::vector<std::shared_ptr<GeneratedTexture>> textures;
    for (int i = 0; i < 16; ++i) {
        // Each texture gets a frame of its own, which leaves the earlier ones free to be evicted.
        cache.BeginFrame();
        textures.push_back(GeneratedTexture::FromFunction(512, 512, nullptr));
        ASSERT_NE(cache.Generated(renderer_, *textures.back()).texture, nullptr);
        // Asking for the first texture again every frame keeps it the most recently used, although
        // it is the oldest.
        ASSERT_NE(cache.Generated(renderer_, *textures.front()).texture, nullptr);
    }
    EXPECT_LE(cache.bytes(), TextureCache::kByteBudget);
    EXPECT_LT(cache.count(), 16u);
    std::uint64_t before = cache.created();
    cache.Generated(renderer_, *textures.front());
    EXPECT_EQ(cache.created(), before) << "the first texture, used every time, is still cached";
}

TEST_F(TextureCacheTest, WhatOneFrameDrawsStaysEvenOverBudget) {
    TextureCache& cache = TextureCache::Get();
    cache.BeginFrame();
    std::vector<std::shared_ptr<GeneratedTexture>> textures;
    for (int i = 0; i < 12; ++i) {
        textures.push_back(GeneratedTexture::FromFunction(512, 512, nullptr));
        cache.Generated(renderer_, *textures.back());
    }
    // All twelve were used in the same frame, so none may go.
    EXPECT_EQ(cache.count(), 12u) << "evicting would remake them all every frame";
    cache.BeginFrame();
    // In the new frame only this texture and the small one below are in use, so the other eleven
    // can be evicted to get back within the budget.
    cache.Generated(renderer_, *textures.back());
    cache.Generated(renderer_, *GeneratedTexture::FromFunction(4, 4, nullptr));
    EXPECT_LE(cache.bytes(), TextureCache::kByteBudget) << "older frames' textures go";
    std::uint64_t before = cache.created();
    cache.Generated(renderer_, *textures.back());
    EXPECT_EQ(cache.created(), before);
}

TEST_F(TextureCacheTest, ATextPlaceRedrawsIntoItsTextureWhileTheTextFits) {
    TextureCache& cache = TextureCache::Get();
    int owner = 0;
    // The place is identified by an address and a number; the value of the integer is never used.
    const TextureCache::TextPlace counter{&owner, 0};
    auto first = cache.Text(renderer_, counter, "1234", 40, false);
    ASSERT_NE(first.texture, nullptr);
    // These replace one another in the same texture, even "99.99K", which has more characters than
    // the first text. Only uvMax changes, to mark the part in use.
    for (std::string value : {"1235", "1.24K", "99.99K", "1"}) {
        auto next = cache.Text(renderer_, counter, value, 40, false);
        EXPECT_EQ(next.texture, first.texture) << value;
        EXPECT_GT(next.uvMax.x, 0);
        EXPECT_LE(next.uvMax.x, 1);
    }
    auto narrow = cache.Text(renderer_, counter, "1", 40, false);
    EXPECT_LT(narrow.size.x, first.size.x);
    EXPECT_LT(narrow.uvMax.x, first.uvMax.x) << "only the new text's part of the texture shows";

    // This caption needs more room than before, yet the count below stays at 1 because the place's
    // old texture does not linger beside a new one.
    auto wide = cache.Text(renderer_, counter, "a much longer caption than before", 40, false);
    EXPECT_GT(wide.size.x, first.size.x);
    EXPECT_EQ(cache.count(), 1u) << "one texture for the place, whatever it showed";

    auto bold = cache.Text(renderer_, {&owner, 1}, "1", 40, true);
    EXPECT_NE(bold.texture, wide.texture);
    // Empty text has nothing to draw, so it yields no texture.
    EXPECT_EQ(cache.Text(renderer_, {&owner, 2}, "", 40, false).texture, nullptr);
}

TEST(GeneratedTextureTest, FillsOnceAndRejectsAShortBuffer) {
    int fills = 0;
    auto texture = GeneratedTexture::FromFunction(4, 2, [&](PixelBuffer& pixels) {
        ++fills;
        pixels.Set(3, 1, Color::Rgb(0x00ff00));
        pixels.Set(9, 9, Color::White());  // outside: ignored
    });
    EXPECT_EQ(texture->pixels().Get(3, 1), Color::Rgb(0x00ff00));
    // Asked for again only to show that the fill function does not run a second time.
    texture->pixels();
    EXPECT_EQ(fills, 1);
    PixelBuffer shortBuffer(4, 4);
    // A 4 x 4 image needs 64 bytes at four per pixel. With only 10 supplied, the result still has
    // a buffer of the full size.
    shortBuffer.rgba.resize(10);
    auto blank = GeneratedTexture::FromPixels(shortBuffer);
    EXPECT_EQ(blank->pixels().rgba.size(), 4u * 4 * 4);
    EXPECT_NE(texture->id(), blank->id());
}

}  // namespace
}  // namespace engine
