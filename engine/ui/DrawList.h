#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// What a frame draws: meshes in order, each with its texture (or none), kept so the frame can
// be compared with the one before and handed to the renderer only when it differs. Shapes in a
// row that share a texture form one mesh: a software rasteriser pays for every call, and a
// snowfall is hundreds of little circles.
class DrawList {
  public:
    void Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
             const std::vector<int>& indices);
    // An opaque colour over a box of the target, under every mesh: one plain fill costs a
    // software renderer a small part of what a mesh over the same pixels does.
    void SetGround(SDL_Color color, SDL_Rect box) { ground_ = Ground{color, box}; }
    // Something the meshes do not show that changes the picture, such as new pixels in a
    // texture they use.
    void Note(std::uint64_t value) { noted_ = noted_ * 1099511628211u + value; }
    void Submit(SDL_Renderer* renderer) const;
    // Equal for frames that draw the same; a new picture nearly always differs.
    std::uint64_t Digest() const;
    // Empties the list, keeping its memory for the next frame.
    void Clear();

  private:
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool opaque = false;  // untextured, every vertex fully opaque
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    struct Ground {
        SDL_Color color;
        SDL_Rect box;
    };

    std::optional<Ground> ground_;
    std::vector<Batch> batches_;
    std::size_t used_ = 0;
    std::uint64_t noted_ = 0;
};

}  // namespace engine
