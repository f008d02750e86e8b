/*
 * Checks that a mesh's digest follows its contents and that two ways of adding the same mesh
 * agree. Fan and FanIndices build a small mesh, DigestOf adds it to a list of its own and reads
 * the digest of the single piece, and SamePiece compares whole pieces. The test runs this for one
 * to six vertices, changing one field of one vertex at a time and then the index order.
 */
#include "engine/ui/DrawList.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace engine {
namespace {

// A fan of `count` plain vertices, each a little apart in every field.
std::vector<SDL_Vertex> Fan(int count) {
    std::vector<SDL_Vertex> vertices;
    for (int k = 0; k < count; ++k) {
        const float at = float(k);
        vertices.push_back({{10 + at * 7, 20 + at * 3},
                            {Uint8(40 + k), Uint8(80 + k), Uint8(120 + k), 255},
                            {at / 8, at / 9}});
    }
    return vertices;
}

// Triangles that share vertex 0: four vertices give {0, 1, 2, 0, 2, 3}. One or two vertices make
// no triangle, so {0, 0, 0} stands in, which is in range for any mesh with a vertex.
std::vector<int> FanIndices(int count) {
    std::vector<int> indices;
    for (int k = 1; k + 1 < count; ++k) {
        indices.insert(indices.end(), {0, k, k + 1});
    }
    return indices.empty() ? std::vector<int>{0, 0, 0} : indices;
}

std::uint64_t DigestOf(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    DrawList list;
    list.Add(nullptr, vertices, indices);
    return list.PieceDigest(0);
}

// The piece counts come first, so piece 0 is looked up only when both lists hold exactly one.
bool SamePiece(const DrawList& a, const DrawList& b) {
    return a.pieces() == 1 && b.pieces() == 1 && a.PieceDigest(0) == b.PieceDigest(0) &&
           SDL_RectEquals(&a.PieceBounds(0), &b.PieceBounds(0)) &&
           SDL_RectEquals(&a.PieceCover(0), &b.PieceCover(0));
}

// Every byte of every vertex and index counts, wherever it falls in the mesh's bytes, and a
// mesh kept to be added again stands for the same piece as when it was made.
TEST(DrawListTest, AnyChangeToAMeshChangesItsDigest) {
    using Change = std::function<void(SDL_Vertex&)>;
    const Change changes[] = {
        [](SDL_Vertex& v) { v.position.x += 0.25f; }, [](SDL_Vertex& v) { v.position.y -= 1; },
        [](SDL_Vertex& v) { ++v.color.r; },           [](SDL_Vertex& v) { ++v.color.g; },
        [](SDL_Vertex& v) { ++v.color.b; },           [](SDL_Vertex& v) { --v.color.a; },
        [](SDL_Vertex& v) { v.tex_coord.x += 0.5f; }, [](SDL_Vertex& v) { v.tex_coord.y += 0.5f; },
    };
    for (int count = 1; count <= 6; ++count) {
        const std::vector<SDL_Vertex> vertices = Fan(count);
        const std::vector<int> indices = FanIndices(count);
        const std::uint64_t digest = DigestOf(vertices, indices);
        const SDL_Rect cover{12, 21, 2, 1};
        DrawList made, kept;
        made.Add(nullptr, vertices, indices, 0, cover);
        kept.Add(DrawList::Made(vertices, indices, cover));
        EXPECT_TRUE(SamePiece(made, kept)) << count << " vertices";
        for (int k = 0; k < count; ++k) {
            for (const Change& change : changes) {
                // Each change starts from a fresh copy, so a differing digest is down to that one
                // field alone.
                std::vector<SDL_Vertex> changed = vertices;
                change(changed[std::size_t(k)]);
                EXPECT_NE(DigestOf(changed, indices), digest)
                    << count << " vertices, vertex " << k << ", change " << (&change - changes);
            }
        }
        std::vector<int> reordered = indices;
        std::swap(reordered.front(), reordered.back());
        // With one or two vertices the indices are all 0 and the swap changes nothing, so there is
        // no difference to expect; with three, {0, 1, 2} becomes {2, 1, 0}.
        if (reordered != indices) {
            EXPECT_NE(DigestOf(vertices, reordered), digest) << count << " vertices";
        }
    }
}

}  // namespace
}  // namespace engine
