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
    // A plain mesh with what the list works out from it: one added frame after frame is
    // measured and digested once.
    struct Made {
        Made(const std::vector<SDL_Vertex>& from, const std::vector<int>& corners,
             const std::optional<SDL_Rect>& covered) {
            Set(from, corners, covered);
        }
        // Made anew in the memory it holds.
        void Set(const std::vector<SDL_Vertex>& from, const std::vector<int>& corners,
                 const std::optional<SDL_Rect>& covered);

        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_Rect bounds{0, 0, 0, 0};  // on the target
        SDL_Rect cover{0, 0, 0, 0};   // empty unless opaque
        bool opaque = false;
        std::uint64_t own = 0;
    };

    // `version` tells the texture's pixels apart when new ones went into the same texture.
    // `cover`, a box of the target that an opaque plain mesh paints wholly, hides what lies
    // under it.
    void Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
             const std::vector<int>& indices, std::uint64_t version = 0,
             const std::optional<SDL_Rect>& cover = std::nullopt);
    void Add(const Made& mesh);
    // The whole texture over `box`, turned by `degrees` clockwise about `center` (relative to
    // the box): a software renderer turns a picture far cheaper than it draws its meshes.
    void AddTurned(SDL_Texture* texture, const SDL_Rect& box, SDL_FPoint center, double degrees,
                   std::uint64_t version);
    // An opaque colour over a box of the target, under every mesh: one plain fill costs a
    // software renderer a small part of what a mesh over the same pixels does. Meshes
    // added after it that lie wholly outside the box are left out.
    void SetGround(SDL_Color color, SDL_Rect box) { ground_ = Ground{color, box}; }
    // Something the meshes do not show that changes the picture, such as new pixels in a
    // texture they use.
    void Note(std::uint64_t value) { noted_ = noted_ * 1099511628211u + value; }
    // The meshes added from now on lie over the rest as an overlay that changes more often
    // than what it covers (falling snow, sweeping lights). The first mark of a frame counts.
    void MarkOverlay() {
        if (!overlay_) {
            overlay_ = pieces_.size();
        }
    }
    // The overlay's first piece, or pieces() when the frame has none.
    std::size_t overlayFrom() const { return overlay_.value_or(pieces_.size()); }
    // Who adds the meshes from now on, so a changed piece can be traced to what drew it.
    void SetOwner(const void* owner) { owner_ = owner; }
    const void* OwnerOf(std::size_t piece) const {
        return piece < pieces_.size() ? pieces_[piece].owner : nullptr;
    }
    void Submit(SDL_Renderer* renderer) const;
    // The ground alone, then the meshes added from `first` up to `end`, as Submit draws them.
    // With `within`, the renderer's clip, what lies wholly outside it is left out: a software
    // renderer pays for every triangle it is handed, drawn or clipped.
    void SubmitGround(SDL_Renderer* renderer) const;
    void SubmitPieces(SDL_Renderer* renderer, std::size_t first, std::size_t end,
                      const SDL_Rect* within = nullptr) const;
    // Meshes added (a piece each, whatever batch it joined).
    std::size_t pieces() const { return pieces_.size(); }
    // Equal for pieces that draw the same, and where on the target they draw.
    std::uint64_t PieceDigest(std::size_t piece) const { return pieces_[piece].own; }
    const SDL_Rect& PieceBounds(std::size_t piece) const { return pieces_[piece].bounds; }
    // The box the piece paints opaquely, empty when none is known.
    const SDL_Rect& PieceCover(std::size_t piece) const { return pieces_[piece].cover; }
    bool PieceTextured(std::size_t piece) const {
        return batches_[pieces_[piece].batch].texture != nullptr;
    }
    // Equal for frames whose ground and first `count` pieces draw the same.
    std::uint64_t PrefixDigest(std::size_t count) const;
    // Equal for frames that draw the same; a new picture nearly always differs.
    std::uint64_t Digest() const;
    // Empties the list, keeping its memory for the next frame.
    void Clear();

  private:
    struct Turn {
        SDL_Rect box;
        SDL_FPoint center;
        double degrees;
    };

    struct Batch {
        SDL_Texture* texture = nullptr;
        bool opaque = false;       // untextured, every vertex fully opaque
        std::optional<Turn> turn;  // a turned copy of the texture in place of meshes
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    struct Ground {
        SDL_Color color;
        SDL_Rect box;
    };

    // One Add's mesh: where its indices lie, and a digest of the ground and every piece up
    // to this one.
    struct Piece {
        std::size_t batch;
        std::size_t firstIndex;
        std::size_t endIndex;
        std::uint64_t prefix;
        std::uint64_t own;  // this piece alone
        SDL_Rect bounds;    // on the target
        SDL_Rect cover;     // on the target, painted opaquely
        const void* owner;
    };

    std::uint64_t GroundDigest() const;
    bool Seen(const SDL_Rect& bounds) const;
    Batch& Open(SDL_Texture* texture, bool opaque, bool joins);
    void Append(SDL_Texture* texture, bool opaque, const std::vector<SDL_Vertex>& vertices,
                const std::vector<int>& indices, std::uint64_t own, const SDL_Rect& bounds,
                const SDL_Rect& cover);
    void AddPiece(std::uint64_t own, const SDL_Rect& bounds, std::size_t firstIndex,
                  const SDL_Rect& cover);
    void Draw(SDL_Renderer* renderer, const Batch& batch, const int* indices, int count) const;
    void SubmitWithin(SDL_Renderer* renderer, std::size_t first, std::size_t end,
                      const SDL_Rect& within) const;

    std::optional<Ground> ground_;
    std::optional<std::size_t> overlay_;
    std::vector<Batch> batches_;
    std::vector<Piece> pieces_;
    std::size_t used_ = 0;
    std::uint64_t noted_ = 0;
    const void* owner_ = nullptr;
    mutable std::vector<int> picked_;  // the indices SubmitWithin hands on
};

}  // namespace engine
