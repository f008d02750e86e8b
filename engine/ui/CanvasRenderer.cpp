/*
 * Turns the frame's objects, in DrawOrder, into a DrawList and hands that to SDL. Record first
 * finds the buttons held down, then walks the objects: one with a live CachedPicture takes
 * everything still to be drawn under it into the picture, and the others draw their Graphics
 * through one shared Painter. Choosing by role rests on RoleOf, which remembers component types
 * for the life of the program. Textures come from the shared TextureCache, whose frame is begun
 * before anything is drawn.
 */
#include "engine/ui/CanvasRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CachedPicture.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Painter.h"
#include "engine/ui/PngFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextureCache.h"

namespace engine {
namespace {

// What a component is to the walk, worked out once for each type of component: a dynamic_cast
// for every component of every object, each frame, cost a tenth of recording one.
enum class WalkRole { Other, Graphic, Picture, Button, Overlay };

WalkRole Classified(const Component& component) {
    // The first match wins, so a type that was both a Graphic and a Button would count as a
    // Graphic alone.
    return dynamic_cast<const Graphic*>(&component)         ? WalkRole::Graphic
           : dynamic_cast<const CachedPicture*>(&component) ? WalkRole::Picture
           : dynamic_cast<const Button*>(&component)        ? WalkRole::Button
           : dynamic_cast<const Overlay*>(&component)       ? WalkRole::Overlay
                                                            : WalkRole::Other;
}

// The types met so far, each in the first free slot from the one its address picks: a game
// has far fewer than the table holds, and none is forgotten, so none is cast again.
WalkRole RoleOf(const Component& component) {
    struct Known {
        const std::type_info* type = nullptr;
        WalkRole role = WalkRole::Other;
    };
    constexpr std::size_t kSlots = 1024;
    static std::array<Known, kSlots> known;
    const std::type_info* type = &typeid(component);
    // The product's top ten bits give a slot from 0 to 1023, so the shift has to change together
    // with kSlots.
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15u) >> 54;
    for (std::size_t tries = 0; tries < kSlots; ++tries, slot = (slot + 1) % kSlots) {
        if (known[slot].type == type) {
            return known[slot].role;
        }
        // A null type marks a free slot, and as entries are never removed, reaching one proves the
        // type is new.
        if (!known[slot].type) {
            known[slot] = {type, Classified(component)};
            return known[slot].role;
        }
    }
    // With the table full, a type not in it is still answered rightly, only by casting each time.
    return Classified(component);
}

// The object's first live component of the role.
Component* WithRole(const GameObject& object, WalkRole role) {
    for (const auto& component : object.components()) {
        if (RoleOf(*component) == role && component->isActiveAndEnabled()) {
            return component.get();
        }
    }
    return nullptr;
}

struct PressedLook {
    const GameObject* button;
    Affine shrink;  // canvas to canvas, about the button's centre
};

// Buttons held down are drawn smaller with everything on them; usually there are none.
PressedLook LookOf(const Button& button) {
    const RectTransform& rect = button.rect();
    Vec2 center = rect.rectMin() + rect.size() * 0.5f;
    float scale = button.drawScale();
    // Read right to left: the centre goes to the origin, the scale is applied there, and the
    // centre goes back. With centre (100, 50) and scale 0.9, the point (200, 50) becomes (100, 0),
    // then (90, 0), then (190, 50).
    Affine aboutCenter = Affine::Translate(center) * Affine::RotateScale(0, {scale, scale}) *
                         Affine::Translate(center * -1);
    Affine toWorld = rect.localToWorld();
    // Undoing toWorld first lets the shrink be applied to points already on the canvas, so one
    // matrix serves whatever lies on the button, however it is placed.
    return {&button.gameObject(), toWorld * aboutCenter * toWorld.Inverse()};
}

// Only the objects drawn can hold a button drawn pressed: the world's other components (sounds,
// timers, hidden panels) are many more.
std::vector<PressedLook> PressedLooks(const std::vector<GameObject*>& order) {
    std::vector<PressedLook> looks;
    for (const GameObject* object : order) {
        for (const auto& component : object->components()) {
            if (RoleOf(*component) != WalkRole::Button) {
                continue;
            }
            const auto& button = static_cast<const Button&>(*component);
            if (button.drawScale() != 1 && button.isActiveAndEnabled()) {
                looks.push_back(LookOf(button));
            }
        }
    }
    return looks;
}

// An object counts as within itself, so a pressed button shrinks its own Graphics too.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) {
            return true;
        }
    }
    return false;
}

Affine DrawTransform(const GameObject& object, const std::vector<PressedLook>& looks) {
    Affine transform = object.rect().localToWorld();
    for (const PressedLook& look : looks) {
        // The shrink goes on the left, to act after localToWorld; a pressed button inside another
        // pressed one gathers both.
        if (IsWithin(&object, look.button)) {
            transform = look.shrink * transform;
        }
    }
    return transform;
}

void DrawGraphics(const GameObject& object, Painter& painter) {
    for (const auto& component : object.components()) {
        if (RoleOf(*component) == WalkRole::Graphic && component->isActiveAndEnabled()) {
            static_cast<Graphic*>(component.get())->Draw(painter);
        }
    }
}

// The picture's object and the objects under it, which are drawn into the picture and
// nowhere else.
void RecordPicture(SDL_Renderer* renderer, const CanvasView& view, DrawList& list,
                   CachedPicture& picture, const std::vector<GameObject*>& order, std::size_t from,
                   std::vector<bool>& taken, const std::vector<PressedLook>& looks) {
    std::vector<GameObject*> members;
    // order[from] is the picture's own object, so it is taken here as well; without the marks,
    // Record's walk would draw these objects a second time, outside the picture. A CachedPicture
    // nested below is taken like any member, so the walk does not record it as a picture of its
    // own.
    for (std::size_t k = from; k < order.size(); ++k) {
        if (!taken[k] && IsWithin(order[k], &picture.gameObject())) {
            members.push_back(order[k]);
            taken[k] = true;
        }
    }
    list.SetOwner(&picture.gameObject());
    picture.Record(
        renderer, view, list, members,
        [&](const GameObject& member) { return DrawTransform(member, looks); }, DrawGraphics);
}

SDL_Color Ground(Color color) {
    return {Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), 255};
}

SDL_Rect GroundBox(const CanvasView& view) {
    Vec2 size = view.size();
    // Sizes are rounded and the offset is cut to whole pixels: a size of 607.5 x 1080 at x 656.25
    // gives a box 608 wide from 656.
    return {int(view.offset.x), int(view.offset.y), int(size.x + 0.5f), int(size.y + 0.5f)};
}

}  // namespace

void CanvasRenderer::Draw(SDL_Renderer* renderer, CanvasView view) {
    if (!renderer) {
        return;
    }
    DrawList list;
    Record(renderer, view, list);
    list.Submit(renderer);
}

void CanvasRenderer::Record(SDL_Renderer* renderer, CanvasView view, DrawList& list) {
    TextureCache& textures = TextureCache::Get();
    textures.BeginFrame();
    Painter painter(renderer, list, view);
    // The ground goes in before any piece: the list drops pieces that miss its box and chains
    // their digests from it.
    list.SetGround(Ground(background_), GroundBox(view));
    const std::vector<GameObject*> order = DrawOrder();
    const std::vector<PressedLook> looks = PressedLooks(order);
    std::vector<bool> taken(order.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        if (taken[k]) {
            continue;
        }
        GameObject* object = order[k];
        if (Component* picture = WithRole(*object, WalkRole::Picture)) {
            RecordPicture(renderer, view, list, static_cast<CachedPicture&>(*picture), order, k,
                          taken, looks);
            continue;
        }
        if (WithRole(*object, WalkRole::Overlay)) {
            list.MarkOverlay();
        }
        painter.SetTransform(DrawTransform(*object, looks));
        list.SetOwner(object);
        DrawGraphics(*object, painter);
    }
    // Read after the walk, so that uploads made while the Graphics drew are counted.
    list.Note(textures.uploads());
}

std::string CanvasRenderer::SavePng(SDL_Renderer* renderer, const std::string& path) {
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        return std::string("no render target: ") + SDL_GetError();
    }
    // The unique_ptr frees the surface on each way out, and the null test below comes before its
    // pixels are touched.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                         surface->pitch) != 0) {
        return std::string("cannot read the canvas: ") + SDL_GetError();
    }
    return PngFile::Write(surface.get(), path);
}

void CanvasRenderer::ReleaseTextures() {
    TextureCache::Get().Clear();
}

}  // namespace engine
