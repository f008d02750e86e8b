#include "engine/ui/DrawList.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace engine {
namespace {

template <class T>
std::uint64_t HashOf(const std::vector<T>& items) {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(T)));
}

std::uint64_t Mixed(std::uint64_t digest, std::uint64_t part) {
    return (digest ^ part) * 1099511628211u;
}

}  // namespace

void DrawList::Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                   const std::vector<int>& indices) {
    if (indices.empty()) {
        return;
    }
    const bool opaque =
        !texture && std::all_of(vertices.begin(), vertices.end(),
                                [](const SDL_Vertex& v) { return v.color.a == 255; });
    if (used_ == 0 || batches_[used_ - 1].texture != texture ||
        batches_[used_ - 1].opaque != opaque) {
        if (used_ == batches_.size()) {
            batches_.emplace_back();
        }
        Batch& fresh = batches_[used_++];
        fresh.texture = texture;
        fresh.opaque = opaque;
        fresh.vertices.clear();
        fresh.indices.clear();
    }
    Batch& batch = batches_[used_ - 1];
    const int first = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (int index : indices) {
        batch.indices.push_back(first + index);
    }
}

void DrawList::Submit(SDL_Renderer* renderer) const {
    if (ground_) {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, ground_->color.r, ground_->color.g, ground_->color.b, 255);
        SDL_RenderFillRect(renderer, &ground_->box);
    }
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        // Meshes without a texture blend by the renderer's draw mode; a software renderer
        // fills opaque ones straight into the target, without blending through a copy.
        SDL_SetRenderDrawBlendMode(renderer,
                                   batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, batch.texture, batch.vertices.data(),
                           static_cast<int>(batch.vertices.size()), batch.indices.data(),
                           static_cast<int>(batch.indices.size()));
    }
}

std::uint64_t DrawList::Digest() const {
    std::uint64_t digest = noted_ ^ used_;
    if (ground_) {
        const auto& [color, box] = *ground_;
        for (int part : {int(color.r), int(color.g), int(color.b), box.x, box.y, box.w, box.h}) {
            digest = Mixed(digest, std::uint64_t(part));
        }
    }
    for (std::size_t i = 0; i < used_; ++i) {
        const Batch& batch = batches_[i];
        for (std::uint64_t part : {std::uint64_t(reinterpret_cast<std::uintptr_t>(batch.texture)),
                                   HashOf(batch.vertices), HashOf(batch.indices)}) {
            digest = Mixed(digest, part);
        }
    }
    return digest;
}

void DrawList::Clear() {
    ground_.reset();
    used_ = 0;
    noted_ = 0;
}

}  // namespace engine
