#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/DrawList.h"

struct SDL_Renderer;

namespace engine {

// Draws the canvas: its background and every live Graphic, bottom to top in DrawOrder, onto
// the renderer's current target through the view (by default a 1080 x 1920 target).
class CanvasRenderer {
  public:
    static void Draw(SDL_Renderer* renderer, CanvasView view = {});
    // The same frame kept in a list, for a caller that hands it over only when it changed.
    static void Record(SDL_Renderer* renderer, CanvasView view, DrawList& list);
    // Writes the current target's pixels to a PNG file; returns why it could not, or an empty
    // string.
    static std::string SavePng(SDL_Renderer* renderer, const std::string& path);
    // Frees the textures made for the renderer; call before destroying it.
    static void ReleaseTextures();

    static Color background() { return background_; }
    static void SetBackground(Color color) { background_ = color; }

  private:
    static inline Color background_ = Color::Rgb(0x1d2b3a);
};

}  // namespace engine
