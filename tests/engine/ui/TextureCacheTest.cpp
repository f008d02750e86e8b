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
        textures.push_back(GeneratedTexture::FromFunction(1024, 1024, nullptr));
        ASSERT_NE(cache.Generated(renderer_, *textures.back()).texture, nullptr);
        ASSERT_NE(cache.Generated(renderer_, *textures.front()).texture, nullptr);
    }
    EXPECT_LE(cache.bytes(), TextureCache::kByteBudget);
    EXPECT_LT(cache.count(), 16u);
    std::size_t before = cache.count();
    cache.Generated(renderer_, *textures.front());
    EXPECT_EQ(cache.count(), before) << "the first texture, used every time, is still cached";
}

TEST_F(TextureCacheTest, SameTextIsRenderedOnce) {
    TextureCache& cache = TextureCache::Get();
    auto first = cache.Text(renderer_, "Glimbos", 40, false);
    auto again = cache.Text(renderer_, "Glimbos", 40, false);
    auto bold = cache.Text(renderer_, "Glimbos", 40, true);
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_NE(first.texture, bold.texture);
    EXPECT_GT(first.size.x, 0);
    EXPECT_EQ(cache.Text(renderer_, "", 40, false).texture, nullptr);
}

TEST(GeneratedTextureTest, FillsOnceAndRejectsAShortBuffer) {
    int fills = 0;
    auto texture = GeneratedTexture::FromFunction(4, 2, [&](PixelBuffer& pixels) {
        ++fills;
        pixels.Set(3, 1, Color::Rgb(0x00ff00));
        pixels.Set(9, 9, Color::White());  // outside: ignored
    });
    EXPECT_EQ(texture->pixels().Get(3, 1), Color::Rgb(0x00ff00));
    texture->pixels();
    EXPECT_EQ(fills, 1);
    PixelBuffer shortBuffer(4, 4);
    shortBuffer.rgba.resize(10);
    auto blank = GeneratedTexture::FromPixels(shortBuffer);
    EXPECT_EQ(blank->pixels().rgba.size(), 4u * 4 * 4);
    EXPECT_NE(texture->id(), blank->id());
}

}  // namespace
}  // namespace engine
