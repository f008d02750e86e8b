/*
 * Keeps a frame as pieces, one for each mesh or turned texture added, whose triangles lie in
 * batches that share a texture and a blend mode. Adding drops what misses the ground's box, hashes
 * the rest, puts it in the last batch or a new one, and chains its digest onto the piece before,
 * so frames can be compared without drawing. Submitting paints the ground, then the pieces in the
 * order they were added, whole or only where they meet a box. The ground has to be set before the
 * first piece.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

constexpr std::uint64_t kOddA = 0x9E3779B97F4A7C15u;
constexpr std::uint64_t kOddB = 0xC2B2AE3D27D4EB4Fu;

// A product carries bits only upward, so the rotation brings the high ones down before the second
// product spreads them again.
std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
    return std::rotl(lane + word * kOddB, 31) * kOddA;
}

// Sixteen bytes a step in two lanes the processor works on side by side, then mixed so that
// every bit counts: the general byte hash was a fifth of recording a frame.
template <class T>
std::uint64_t HashOf(const std::vector<T>& items) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    const std::size_t size = items.size() * sizeof(T);
    // The size seeds the lanes because the last bytes are padded with zeros: without it, a list
    // and the same list with a zero added could hash alike.
    std::uint64_t a = size, b = ~size;
    std::size_t k = 0;
    for (; k + 16 <= size; k += 16) {
        std::uint64_t words[2];
        std::memcpy(words, bytes + k, 16);
        a = Round(a, words[0]);
        b = Round(b, words[1]);
    }
    // Up to 15 bytes are left over: 40 bytes take two steps and leave 8, which fill rest[0] while
    // rest[1] stays zero.
    std::uint64_t rest[2] = {0, 0};
    std::memcpy(rest, bytes + k, size - k);
    std::uint64_t h = Round(a, rest[0]) ^ std::rotl(Round(b, rest[1]), 27);
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDu;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53u;
    return h ^ (h >> 33);
}

template <class T>
std::uint64_t BitsOf(T value) {
    // Cleared first, as a float fills only half of the word; AddTurned packs two floats into one
    // word and relies on that.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

std::uint64_t Mixed(std::uint64_t digest, std::uint64_t part) {
    // Multiplying after each part makes the order count, and as the factor is odd it never brings
    // two different digests together: once two chains differ, the same parts added to both leave
    // them different.
    return (digest ^ part) * 1099511628211u;
}

// The vertices' upright bounding box, out to whole pixels.
SDL_Rect BoundsOf(const std::vector<SDL_Vertex>& vertices) {
    // Needs at least one vertex, which callers see to. Edges at 2.3 and 5.1 give x 2 and width 4,
    // from floor 2 and ceil 6.
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    const int x = int(std::floor(left)), y = int(std::floor(top));
    return {x, y, int(std::ceil(right)) - x, int(std::ceil(bottom)) - y};
}

bool Opaque(const SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices) {
    return !texture && std::all_of(vertices.begin(), vertices.end(),
                                   [](const SDL_Vertex& v) { return v.color.a == 255; });
}

// The version stands beside the texture's address because new pixels in the same texture leave the
// address as it was. The indices are hashed before Append shifts them, so a mesh hashes alike
// wherever it lands in a batch.
std::uint64_t OwnDigest(const SDL_Texture* texture, std::uint64_t version, bool opaque,
                        const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices) {
    std::uint64_t own = 0;
    for (std::uint64_t part : {std::uint64_t(reinterpret_cast<std::uintptr_t>(texture)), version,
                               std::uint64_t(opaque), HashOf(vertices), HashOf(indices)}) {
        own = Mixed(own, part);
    }
    return own;
}

bool Overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    // Boxes that only share an edge do not overlap: one from 0 to 10 and one from 10 to 20 have no
    // pixel in common.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Whether the triangle's upright bounding box, out to whole pixels, meets the box.
bool TriangleMeets(const std::vector<SDL_Vertex>& vertices, const int* corners,
                   const SDL_Rect& box) {
    float left = vertices[corners[0]].position.x, right = left;
    float top = vertices[corners[0]].position.y, bottom = top;
    for (int k = 1; k < 3; ++k) {
        const SDL_FPoint& at = vertices[corners[k]].position;
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    return std::floor(left) < box.x + box.w && box.x < std::ceil(right) &&
           std::floor(top) < box.y + box.h && box.y < std::ceil(bottom);
}

}  // namespace

bool DrawList::Seen(const SDL_Rect& bounds) const {
    return !ground_ || Overlaps(bounds, ground_->box);
}

// The last batch, or a new one where the mesh cannot join it.
DrawList::Batch& DrawList::Open(SDL_Texture* texture, bool opaque, bool joins) {
    // A turned batch is one texture copy and takes nothing more. Opacity splits batches because
    // the blend mode is set once for each draw.
    if (!joins || used_ == 0 || batches_[used_ - 1].texture != texture ||
        batches_[used_ - 1].opaque != opaque || batches_[used_ - 1].turn) {
        if (used_ == batches_.size()) {
            batches_.emplace_back();
        }
        // Batches past used_ are left from earlier frames; clearing their vectors keeps the
        // memory, and the old turn must go or a mesh would be drawn as a turned copy.
        Batch& fresh = batches_[used_++];
        fresh.texture = texture;
        fresh.opaque = opaque;
        fresh.turn.reset();
        fresh.vertices.clear();
        fresh.indices.clear();
    }
    return batches_[used_ - 1];
}

// Called once the piece's indices are in the batch, since their count is taken as its end.
void DrawList::AddPiece(std::uint64_t own, const SDL_Rect& bounds, std::size_t firstIndex,
                        const SDL_Rect& cover) {
    const std::uint64_t prefix =
        Mixed(pieces_.empty() ? GroundDigest() : pieces_.back().prefix, own);
    pieces_.push_back({used_ - 1, firstIndex, batches_[used_ - 1].indices.size(), prefix, own,
                       bounds, cover, owner_});
}

void DrawList::Made::Set(const std::vector<SDL_Vertex>& from, const std::vector<int>& corners,
                         const std::optional<SDL_Rect>& covered) {
    vertices.assign(from.begin(), from.end());
    indices.assign(corners.begin(), corners.end());
    // Reset before the early return, so a mesh set to nothing keeps no box or digest of its last
    // shape.
    bounds = cover = SDL_Rect{0, 0, 0, 0};
    opaque = false;
    own = 0;
    if (vertices.empty() || indices.empty()) {
        return;
    }
    bounds = BoundsOf(vertices);
    opaque = Opaque(nullptr, vertices);
    own = OwnDigest(nullptr, 0, opaque, vertices, indices);
    if (covered && opaque) {
        cover = *covered;
    }
}

// What lies wholly off the canvas is never seen: it neither costs a draw nor changes the
// frame's digest.
void DrawList::Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                   const std::vector<int>& indices, std::uint64_t version,
                   const std::optional<SDL_Rect>& cover) {
    if (indices.empty() || vertices.empty()) {
        return;
    }
    const SDL_Rect bounds = BoundsOf(vertices);
    if (!Seen(bounds)) {
        return;
    }
    const bool opaque = Opaque(texture, vertices);
    // A cover is kept only for an opaque mesh: ChangedArea leaves out changes beneath it, which
    // would show through a translucent one.
    Append(texture, opaque, vertices, indices,
           OwnDigest(texture, version, opaque, vertices, indices), bounds,
           cover && opaque ? *cover : SDL_Rect{0, 0, 0, 0});
}

void DrawList::Add(const Made& mesh) {
    if (!mesh.indices.empty() && !mesh.vertices.empty() && Seen(mesh.bounds)) {
        Append(nullptr, mesh.opaque, mesh.vertices, mesh.indices, mesh.own, mesh.bounds,
               mesh.cover);
    }
}

void DrawList::Append(SDL_Texture* texture, bool opaque, const std::vector<SDL_Vertex>& vertices,
                      const std::vector<int>& indices, std::uint64_t own, const SDL_Rect& bounds,
                      const SDL_Rect& cover) {
    Batch& batch = Open(texture, opaque, true);
    // Counted before the vertices go in: with 4 already there, indices 0, 1, 2 become 4, 5, 6.
    const int first = static_cast<int>(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.indices.resize(firstIndex + indices.size());
    std::transform(indices.begin(), indices.end(), batch.indices.begin() + firstIndex,
                   [first](int index) { return first + index; });
    AddPiece(own, bounds, firstIndex, cover);
}

void DrawList::AddTurned(SDL_Texture* texture, const SDL_Rect& box, SDL_FPoint center,
                         double degrees, std::uint64_t version) {
    if (!texture || SDL_RectEmpty(&box)) {
        return;
    }
    // The turned box's corners, and a pixel more for the renderer's rounding.
    const double radians = degrees * std::numbers::pi / 180;
    const float cosine = float(std::cos(radians)), sine = float(std::sin(radians));
    std::vector<SDL_Vertex> corners;
    for (const SDL_FPoint corner :
         {SDL_FPoint{0, 0}, SDL_FPoint{float(box.w), 0}, SDL_FPoint{float(box.w), float(box.h)},
          SDL_FPoint{0, float(box.h)}}) {
        // The centre is measured from the box's top-left corner, and as y points down, positive
        // degrees turn clockwise, as SDL does. A 40 x 20 box at (100, 100), turned 90 degrees
        // about (20, 10), has its first corner at (-20, -10) from the centre, which lands on (130,
        // 90).
        const float x = corner.x - center.x, y = corner.y - center.y;
        corners.push_back(
            {{box.x + center.x + x * cosine - y * sine, box.y + center.y + x * sine + y * cosine},
             {},
             {}});
    }
    SDL_Rect bounds = BoundsOf(corners);
    bounds = {bounds.x - 1, bounds.y - 1, bounds.w + 2, bounds.h + 2};
    if (!Seen(bounds)) {
        return;
    }
    Batch& batch = Open(texture, false, false);
    batch.turn = Turn{box, center, degrees};
    std::uint64_t own = 0;
    for (std::uint64_t part :
         {std::uint64_t(reinterpret_cast<std::uintptr_t>(texture)), version, std::uint64_t(box.x),
          std::uint64_t(box.y), std::uint64_t(box.w), std::uint64_t(box.h),
          BitsOf(center.x) | BitsOf(center.y) << 32, BitsOf(degrees)}) {
        own = Mixed(own, part);
    }
    AddPiece(own, bounds, 0, SDL_Rect{0, 0, 0, 0});
}

void DrawList::Draw(SDL_Renderer* renderer, const Batch& batch, const int* indices,
                    int count) const {
    if (batch.turn) {
        const auto& [box, center, degrees] = *batch.turn;
        const SDL_FRect to{float(box.x), float(box.y), float(box.w), float(box.h)};
        SDL_RenderCopyExF(renderer, batch.texture, nullptr, &to, degrees, &center, SDL_FLIP_NONE);
        return;
    }
    // Meshes without a texture blend by the renderer's draw mode; a software renderer
    // fills opaque ones straight into the target, without blending through a copy.
    SDL_SetRenderDrawBlendMode(renderer, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(),
                       static_cast<int>(batch.vertices.size()), indices, count);
}

void DrawList::SubmitGround(SDL_Renderer* renderer) const {
    if (ground_) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ground_->color.r, ground_->color.g, ground_->color.b, 255);
        SDL_RenderFillRect(renderer, &ground_->box);
    }
}

void DrawList::SubmitPieces(SDL_Renderer* renderer, std::size_t first, std::size_t end,
                            const SDL_Rect* within) const {
    end = std::min(end, pieces_.size());
    if (within) {
        SubmitWithin(renderer, first, end, *within);
        return;
    }
    // Runs of pieces in one batch go in one call.
    for (std::size_t k = first; k < end;) {
        // Pieces of a batch lie end to end in its indices, so the first one's start to the last
        // one's end is just this run: 0 to 6 and 6 to 18 go as 18 indices.
        const Piece& start = pieces_[k];
        std::size_t last = k;
        while (last + 1 < end && pieces_[last + 1].batch == start.batch) {
            ++last;
        }
        const Batch& batch = batches_[start.batch];
        Draw(renderer, batch, batch.indices.data() + start.firstIndex,
             static_cast<int>(pieces_[last].endIndex - start.firstIndex));
        k = last + 1;
    }
}

// Pieces outside the box are left out, and so are the plain meshes' triangles outside it; a
// textured piece goes whole, as the renderer may copy a textured quad in one go.
void DrawList::SubmitWithin(SDL_Renderer* renderer, std::size_t first, std::size_t end,
                            const SDL_Rect& within) const {
    // Picks are gathered batch by batch in piece order, so what overlaps keeps its order. Nothing
    // is clipped here: a triangle or texture reaching over the box's edge paints past it, so a
    // caller that wants the box alone needs a clip of its own.
    for (std::size_t k = first; k < end;) {
        const std::size_t batchOf = pieces_[k].batch;
        const Batch& batch = batches_[batchOf];
        picked_.clear();
        for (; k < end && pieces_[k].batch == batchOf; ++k) {
            const Piece& piece = pieces_[k];
            if (!Overlaps(piece.bounds, within)) {
                continue;
            }
            if (batch.turn) {
                Draw(renderer, batch, nullptr, 0);
                continue;
            }
            const int* indices = batch.indices.data();
            SDL_Rect common;
            if (batch.texture || (SDL_IntersectRect(&piece.bounds, &within, &common) &&
                                  SDL_RectEquals(&common, &piece.bounds))) {
                picked_.insert(picked_.end(), indices + piece.firstIndex, indices + piece.endIndex);
                continue;
            }
            for (std::size_t i = piece.firstIndex; i + 2 < piece.endIndex; i += 3) {
                if (TriangleMeets(batch.vertices, indices + i, within)) {
                    picked_.insert(picked_.end(), indices + i, indices + i + 3);
                }
            }
        }
        // A turned batch has already been drawn above and picks nothing.
        if (!picked_.empty()) {
            Draw(renderer, batch, picked_.data(), static_cast<int>(picked_.size()));
        }
    }
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    SubmitGround(renderer);
    SubmitPieces(renderer, 0, pieces_.size());
}

std::uint64_t DrawList::GroundDigest() const {
    std::uint64_t digest = 0;
    if (ground_) {
        const auto& [color, box] = *ground_;
        // Alpha is left out, as SubmitGround paints with 255 whatever it holds.
        for (int part : {int(color.r), int(color.g), int(color.b), box.x, box.y, box.w, box.h}) {
            digest = Mixed(digest, std::uint64_t(part));
        }
    }
    return digest;
}

std::uint64_t DrawList::PrefixDigest(std::size_t count) const {
    // Each piece holds the digest of everything up to it, so PrefixDigest(3) just reads
    // pieces_[2].prefix when there are that many.
    return count == 0 ? GroundDigest() : pieces_[std::min(count, pieces_.size()) - 1].prefix;
}

std::uint64_t DrawList::Digest() const {
    return Mixed(PrefixDigest(pieces_.size()), noted_) ^ pieces_.size();
}

void DrawList::Clear() {
    pieces_.clear();
    ground_.reset();
    overlay_.reset();
    // The batches stay with their memory; Open empties each one as it takes it again.
    used_ = 0;
    noted_ = 0;
    owner_ = nullptr;
}

}  // namespace engine
