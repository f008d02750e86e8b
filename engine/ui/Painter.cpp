#include "engine/ui/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numbers>

#include "engine/ui/GradientStrip.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/SoftwareRenderer.h"

namespace engine {
namespace {

// The anti-aliasing band, in target pixels, lies just outside the edge: GPU renderers sample
// pixel centres and the software one rounds vertices down, and both then fill the shape's
// own pixels fully and the band's pixel half.
constexpr float kFringe = 1.0f;

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    struct {
        Color color;
        float alpha = -1;
        SDL_Color bytes;
    } last;

    static SDL_Color Bytes(Color color, float alpha) {
        return {Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b),
                Color::Byte(color.a * alpha)};
    }
    int Add(Vec2 at, SDL_Color color, Vec2 uv = {}) {
        vertices.push_back({{at.x, at.y}, color, {uv.x, uv.y}});
        return static_cast<int>(vertices.size()) - 1;
    }
    int Add(Vec2 at, Color color, float alpha, Vec2 uv = {}) {
        // Most meshes are of one colour: it is turned to bytes once.
        if (!(color == last.color) || alpha != last.alpha) {
            last = {color, alpha, Bytes(color, alpha)};
        }
        return Add(at, last.bytes, uv);
    }
    void Triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void Quad(int a, int b, int c, int d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
};

}  // namespace

namespace {

// A loop in target pixels with, per point, its colour and the outward offset (a mitred unit
// normal) that moves its edges by one pixel.
struct Outline {
    std::vector<Vec2> points;
    std::vector<Vec2> outward;
    std::vector<Color> colors;

    Vec2 At(std::size_t i, float offset) const { return points[i] + outward[i] * offset; }
    std::size_t size() const { return points.size(); }
};

Vec2 Normalised(Vec2 v) {
    float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{0, 0};
}

float SignedArea(const std::vector<Vec2>& loop) {
    float area = 0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        Vec2 a = loop[i];
        Vec2 b = loop[(i + 1) % loop.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

void ComputeOutward(Outline& outline) {
    const std::size_t n = outline.size();
    const float side = SignedArea(outline.points) > 0 ? 1.0f : -1.0f;
    auto edgeNormal = [&](Vec2 from, Vec2 to) {
        Vec2 d = Normalised(to - from);
        return Vec2{d.y, -d.x} * side;
    };
    outline.outward.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 before = edgeNormal(outline.points[(i + n - 1) % n], outline.points[i]);
        Vec2 after = edgeNormal(outline.points[i], outline.points[(i + 1) % n]);
        Vec2 mid = Normalised(before + after);
        // Sharp spikes would throw the miter far out; cap it.
        float cosine = std::max(mid.x * after.x + mid.y * after.y, 0.25f);
        outline.outward[i] = mid * (1 / cosine);
    }
}

// SDL's own renderer visits every pixel of a triangle's upright bounding box, so a band's long
// slanting edge is cut into pieces of at most this many pixels.
constexpr float kBandPiecePixels = 24;

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// Each band joins the loop moved by `from` pixels to the loop moved by `to` pixels.
void AddBand(Mesh& mesh, const Outline& outline, float from, float alphaFrom, float to,
             float alphaTo) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        const float length = (outline.points[j] - outline.points[i]).Length();
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kBandPiecePixels)));
        const int first = static_cast<int>(mesh.vertices.size());
        // Worked out once an edge: every frame, every shape's rim goes through here.
        const Vec2 fromStart = outline.At(i, from), fromEnd = outline.At(j, from);
        const Vec2 toStart = outline.At(i, to), toEnd = outline.At(j, to);
        const Color start = outline.colors[i], end = outline.colors[j];
        const SDL_Color plainFrom = Mesh::Bytes(start, alphaFrom);
        const SDL_Color plainTo = Mesh::Bytes(start, alphaTo);
        for (int k = 0; k <= pieces; ++k) {
            const float t = float(k) / float(pieces);
            const Vec2 inner = fromStart + (fromEnd - fromStart) * t;
            const Vec2 outer = toStart + (toEnd - toStart) * t;
            if (start == end) {
                mesh.Add(inner, plainFrom);
                mesh.Add(outer, plainTo);
            } else {
                const Color color = Mix(start, end, t);
                mesh.Add(inner, color, alphaFrom);
                mesh.Add(outer, color, alphaTo);
            }
        }
        for (int k = 0; k < pieces; ++k) {
            const int a = first + 2 * k;
            mesh.Quad(a, a + 1, a + 3, a + 2);
        }
    }
}

// The loop in target pixels without repeated points, with the colour of each point, into
// `outline`, whose room is used again.
void PlaceOutline(const std::vector<Vec2>& loop, const std::function<Vec2(Vec2)>& toTarget,
                  const std::function<Color(Vec2)>& colorAt, Outline& outline) {
    outline.points.clear();
    outline.colors.clear();
    auto same = [](Vec2 a, Vec2 b) {
        const Vec2 d = a - b;
        return d.x * d.x + d.y * d.y < 1e-6f;
    };
    for (Vec2 local : loop) {
        Vec2 target = toTarget(local);
        if (!outline.points.empty() && same(target, outline.points.back())) {
            continue;
        }
        outline.points.push_back(target);
        outline.colors.push_back(colorAt(local));
    }
    while (outline.size() > 1 && same(outline.points.front(), outline.points.back())) {
        outline.points.pop_back();
        outline.colors.pop_back();
    }
}

Outline MakeOutline(const std::vector<Vec2>& loop, const std::function<Vec2(Vec2)>& toTarget,
                    const std::function<Color(Vec2)>& colorAt) {
    Outline outline;
    PlaceOutline(loop, toTarget, colorAt, outline);
    if (outline.size() >= 3) {
        ComputeOutward(outline);
    }
    return outline;
}

int SignOf(float value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

// Turns the same way at every corner and goes down and up only once: a star drawn point to
// point also turns one way, but goes round more than once.
bool IsConvex(const std::vector<Vec2>& points) {
    const std::size_t n = points.size();
    int turns = 0;
    int rising = 0;
    int changes = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = points[(i + 1) % n] - points[i];
        const Vec2 b = points[(i + 2) % n] - points[(i + 1) % n];
        const int turn = SignOf(a.x * b.y - a.y * b.x);
        if (turn != 0 && turns != 0 && turn != turns) {
            return false;
        }
        turns = turn != 0 ? turn : turns;
        const int rise = SignOf(a.y);
        if (rise != 0 && rise != rising) {
            changes += rising != 0;
            rising = rise;
        }
    }
    return changes <= 2;
}

// Triangles from the centre to each edge: any loop that is star-shaped about it.
void AddFan(Mesh& mesh, const Outline& outline, Vec2 center, Color centerColor) {
    const int middle = mesh.Add(center, centerColor, 1);
    const int first = static_cast<int>(mesh.vertices.size());
    const int n = static_cast<int>(outline.size());
    for (int i = 0; i < n; ++i) {
        mesh.Add(outline.points[i], outline.colors[i], 1);
    }
    for (int i = 0; i < n; ++i) {
        mesh.Triangle(middle, first + i, first + (i + 1) % n);
    }
}

// A convex loop as thin triangles stacked from its top to its bottom, each spanning the loop's
// width: SDL's own renderer visits every pixel of a triangle's upright bounding box, and a
// fan's long spokes make a big disc cost several times its area.
void AddSlices(Mesh& mesh, const Outline& outline) {
    const int n = static_cast<int>(outline.size());
    const int first = static_cast<int>(mesh.vertices.size());
    int top = 0;
    for (int i = 0; i < n; ++i) {
        mesh.Add(outline.points[i], outline.colors[i], 1);
        top = outline.points[i].y < outline.points[top].y ? i : top;
    }
    // Two chains down from the top, one each way round the loop; each step takes the side
    // whose next point is higher, and n - 2 steps use every point.
    auto y = [&](int i) { return outline.points[i].y; };
    int forward = top;
    int back = top;
    for (int step = 0; step < n - 2; ++step) {
        const int nextForward = (forward + 1) % n;
        const int nextBack = (back + n - 1) % n;
        if (forward == back) {
            mesh.Triangle(first + top, first + nextForward, first + nextBack);
            forward = nextForward;
            back = nextBack;
        } else if (y(nextForward) <= y(nextBack)) {
            mesh.Triangle(first + forward, first + nextForward, first + back);
            forward = nextForward;
        } else {
            mesh.Triangle(first + forward, first + nextBack, first + back);
            back = nextBack;
        }
    }
}

bool IsUprightBox(const std::vector<Vec2>& points) {
    if (points.size() != 4) {
        return false;
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) {
            return false;
        }
    }
    return true;
}

bool OneColour(const Outline& outline) {
    return std::all_of(outline.colors.begin(), outline.colors.end(),
                       [&](Color c) { return c == outline.colors[0]; });
}

// An upright box of one colour as two triangles, which SDL's own renderer fills as one plain
// rectangle, blending without a copy. It rounds a rectangle's corners another way than a
// triangle's, so where it rounds vertices down the corners go where it would put a triangle's,
// and a box rounded to no width, which it would still fill a pixel wide, is left out.
bool AddPlainBox(Mesh& mesh, const Outline& outline, bool roundedDown) {
    if (!IsUprightBox(outline.points) || !OneColour(outline)) {
        return false;
    }
    Vec2 min = outline.points[0], max = min;
    for (Vec2 p : outline.points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    if (roundedDown) {
        min = {std::trunc(min.x), std::trunc(min.y)};
        max = {std::trunc(max.x), std::trunc(max.y)};
    }
    if (min.x == max.x || min.y == max.y) {
        return false;
    }
    // SDL sees a rectangle only in two triangles from its top-left corner, going clockwise.
    const SDL_Color color = Mesh::Bytes(outline.colors[0], 1);
    const int topLeft = mesh.Add(min, color);
    mesh.Add({max.x, min.y}, color);
    mesh.Add(max, color);
    mesh.Add({min.x, max.y}, color);
    mesh.Quad(topLeft, topLeft + 1, topLeft + 2, topLeft + 3);
    return true;
}

// A four-cornered convex loop cut across its longer sides into pieces, where the rim's band
// cuts them: a turned bar's two halves would each have an upright box as big as the bar's.
void AddStrip(Mesh& mesh, const Outline& outline) {
    const std::vector<Vec2>& p = outline.points;
    const int s = (p[1] - p[0]).Length() >= (p[2] - p[1]).Length() ? 0 : 1;
    // One side runs from corner s to s + 1, the other from s + 3 to s + 2.
    const int ends[2][2] = {{s, s + 1}, {(s + 3) % 4, s + 2}};
    const float length = std::max((p[s + 1] - p[s]).Length(), (p[s + 2] - p[(s + 3) % 4]).Length());
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kBandPiecePixels)));
    const int first = static_cast<int>(mesh.vertices.size());
    for (int k = 0; k <= pieces; ++k) {
        const float t = float(k) / float(pieces);
        for (const auto& [from, to] : ends) {
            mesh.Add(p[from] + (p[to] - p[from]) * t,
                     Mix(outline.colors[from], outline.colors[to], t), 1);
        }
    }
    for (int k = 0; k < pieces; ++k) {
        const int a = first + 2 * k;
        mesh.Quad(a, a + 2, a + 3, a + 1);
    }
}

float BoxArea(Vec2 a, Vec2 b, Vec2 c) {
    return (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) *
           (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
}

// What SDL's own renderer visits of a mesh: every pixel of each triangle's upright box.
float TrianglesBoxArea(const Mesh& mesh) {
    float area = 0;
    auto at = [&](std::size_t i) {
        const SDL_FPoint p = mesh.vertices[std::size_t(mesh.indices[i])].position;
        return Vec2{p.x, p.y};
    };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        area += BoxArea(at(i), at(i + 1), at(i + 2));
    }
    return area;
}

// Triangles whose upright boxes cover little more than the loop, where it is convex.
bool AddConvex(Mesh& mesh, const Outline& outline) {
    // An upright box of two triangles is one SDL fills as a rectangle, from corners it rounds
    // another way: a thin bar's edge pixels would change.
    if (!IsConvex(outline.points) || IsUprightBox(outline.points)) {
        return false;
    }
    if (outline.size() != 4) {
        AddSlices(mesh, outline);
        return true;
    }
    // Pieces of a wide turned box would each span it: they go only where they leave SDL
    // fewer pixels to visit than the fan about its middle.
    Mesh strip;
    AddStrip(strip, outline);
    Vec2 middle;
    for (Vec2 p : outline.points) {
        middle = middle + p * (1.0f / float(outline.size()));
    }
    float fan = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        fan += BoxArea(middle, outline.points[i], outline.points[(i + 1) % outline.size()]);
    }
    if (TrianglesBoxArea(strip) >= fan) {
        return false;
    }
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), strip.vertices.begin(), strip.vertices.end());
    for (int index : strip.indices) {
        mesh.indices.push_back(first + index);
    }
    return true;
}

// Bands of two colour steps or fewer a channel, and a pixel or more, look as smooth as SDL's
// own shading at a fraction of its cost: where they lie between, as levels of local x or y.
// They are cut where the loop has corners if they can be: a cut elsewhere puts a corner in
// the rim too.
std::vector<float> BandLevels(const std::vector<Vec2>& loop, const Fill& fill, bool inY,
                              float pixelScale) {
    auto along = [inY](Vec2 p) { return inY ? p.y : p.x; };
    const Color a = fill.color, b = *fill.to;
    const float steps =
        255 * std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    const float span = std::abs(inY ? fill.max.y - fill.min.y : fill.max.x - fill.min.x);
    const float widest = std::max(steps > 0 ? 2 * span / steps : INFINITY, 1 / pixelScale);
    std::vector<float> corners;
    for (Vec2 p : loop) {
        corners.push_back(along(p));
    }
    std::sort(corners.begin(), corners.end());
    std::vector<float> levels;
    float last = corners.front(), previous = last;
    for (float level : corners) {
        if (level - last > widest && previous > last) {
            levels.push_back(last = previous);
        }
        while (level - last > widest) {
            levels.push_back(last += widest);
        }
        previous = level;
    }
    return levels;
}

// The bands between the levels, each in the colour at its middle. The loop has a corner
// wherever a level crosses it, so a band is the loop's corners from one level to the next.
void AddBands(Mesh& mesh, const std::vector<Vec2>& loop, const Fill& fill, bool inY,
              const std::vector<float>& levels, const std::function<Vec2(Vec2)>& toTarget,
              bool roundedDown) {
    auto along = [inY](Vec2 p) { return inY ? p.y : p.x; };
    float low = INFINITY, high = -INFINITY;
    for (Vec2 p : loop) {
        low = std::min(low, along(p));
        high = std::max(high, along(p));
    }
    std::vector<Vec2> band;
    Outline outline;
    for (std::size_t k = 0; k <= levels.size(); ++k) {
        const float from = k == 0 ? -INFINITY : levels[k - 1];
        const float to = k == levels.size() ? INFINITY : levels[k];
        const float middle = (std::max(from, low) + std::min(to, high)) * 0.5f;
        const Color color = fill.At(inY ? Vec2{0, middle} : Vec2{middle, 0});
        band.clear();
        std::copy_if(loop.begin(), loop.end(), std::back_inserter(band),
                     [&](Vec2 p) { return along(p) >= from && along(p) <= to; });
        PlaceOutline(
            band, toTarget, [&](Vec2) { return color; }, outline);
        // Cut from a convex loop, a band is convex, though rounding may say otherwise.
        if (outline.size() >= 3 && !AddPlainBox(mesh, outline, roundedDown) &&
            !IsUprightBox(outline.points)) {
            AddSlices(mesh, outline);
        }
    }
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer, DrawList& list, CanvasView view)
    : renderer_(renderer), list_(list), view_(view), roundsDown_(DrawsInSoftware(renderer)) {}

void Painter::Add(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                  const std::vector<int>& indices, std::uint64_t version,
                  const std::optional<SDL_Rect>& cover) {
    if (capture_ && !texture) {
        std::vector<DrawList::Made>& meshes = capture_->meshes;
        if (capture_->count < meshes.size()) {
            meshes[capture_->count].Set(vertices, indices, cover);
        } else {
            meshes.emplace_back(vertices, indices, cover);
        }
        list_.Add(meshes[capture_->count++]);
        return;
    }
    if (capture_) {
        capture_->textured = true;
    }
    list_.Add(texture, vertices, indices, version, cover);
}

void Painter::AddAgain(const Capture& capture) {
    for (std::size_t k = 0; k < capture.count; ++k) {
        list_.Add(capture.meshes[k]);
    }
}

Vec2 Painter::ToTarget(Vec2 local) const {
    return view_.ToTarget(transform_.Apply(local));
}

float Painter::PixelScale() const {
    return view_.scale *
           std::sqrt(std::abs(transform_.a * transform_.d - transform_.b * transform_.c));
}

// As few as keep every chord within a fifth of a pixel of the curve: a software renderer
// pays for each triangle, and the soft rim hides the rest.
int Painter::CurveSegments(float radius) const {
    constexpr float kTolerancePixels = 0.2f;
    float pixels = radius * PixelScale();
    if (pixels <= kTolerancePixels) {
        return 16;
    }
    float segments = std::numbers::pi_v<float> / std::acos(1 - kTolerancePixels / pixels);
    return std::clamp(static_cast<int>(std::ceil(segments)), 16, 256);
}

void Painter::FillRect(Vec2 min, Vec2 size, const Fill& fill) {
    bool upright = transform_.b == 0 && transform_.c == 0;
    if (fill.to && upright && fill.min == min && fill.max == min + size) {
        GeneratedTexture& strip = GradientStrip::For(fill.color, *fill.to, fill.direction);
        DrawTexture(TextureCache::Get().Generated(renderer_, strip), min, size, Color::White());
        return;
    }
    FillPolygon(Shapes::Rect(min, size), fill, Inside{min, size});
}

void Painter::FillRoundedRect(Vec2 min, Vec2 size, float radius, const Fill& fill) {
    FillPolygon(Shapes::RoundedRect(min, size, radius, CurveSegments(radius) / 4), fill);
}

void Painter::FillEllipse(Vec2 center, Vec2 radii, const Fill& fill) {
    FillPolygon(Shapes::Ellipse(center, radii, CurveSegments(std::max(radii.x, radii.y))), fill);
}

// The whole target pixels within the box, when the transform keeps it upright.
std::optional<SDL_Rect> Painter::Covered(const Inside& inside) const {
    if (transform_.b != 0 || transform_.c != 0) {
        return std::nullopt;
    }
    const Vec2 a = ToTarget(inside.min), b = ToTarget(inside.min + inside.size);
    const int left = int(std::ceil(std::min(a.x, b.x))),
              right = int(std::floor(std::max(a.x, b.x)));
    const int top = int(std::ceil(std::min(a.y, b.y))),
              bottom = int(std::floor(std::max(a.y, b.y)));
    if (right <= left || bottom <= top) {
        return std::nullopt;
    }
    return SDL_Rect{left, top, right - left, bottom - top};
}

void Painter::FillPolygon(const std::vector<Vec2>& loop, const Fill& fill,
                          std::optional<Inside> inside) {
    const auto toTarget = [this](Vec2 p) { return ToTarget(p); };
    // An upright opaque gradient goes in bands along the target's rows or columns. Turned
    // bands would have to be cut short to keep their upright boxes small, and the pieces cost
    // as much to work out as SDL's shading saves; a see-through one would blend each band
    // through a copy of its own.
    const bool banded = fill.to && fill.color.a == 1 && fill.to->a == 1 && transform_.b == 0 &&
                        transform_.c == 0 && IsConvex(loop);
    const bool inY = fill.direction == GradientDirection::Vertical;
    const std::vector<float> levels =
        banded ? BandLevels(loop, fill, inY, PixelScale()) : std::vector<float>{};
    const std::vector<Vec2> cutLoop =
        banded ? Shapes::SplitAt(loop, inY, levels) : std::vector<Vec2>{};
    // The rim runs through the bands' corners on it: rounded to pixels, they would part.
    const std::vector<Vec2>& rim = banded ? cutLoop : loop;
    Outline outline = MakeOutline(rim, toTarget, [&](Vec2 p) { return fill.At(p); });
    if (outline.size() < 3) {
        return;
    }
    Mesh mesh;
    if (banded) {
        AddBands(mesh, rim, fill, inY, levels, toTarget, roundsDown_);
    } else if (!AddPlainBox(mesh, outline, roundsDown_) && !AddConvex(mesh, outline)) {
        Vec2 localCenter;
        for (Vec2 p : loop) {
            localCenter = localCenter + p * (1.0f / loop.size());
        }
        AddFan(mesh, outline, ToTarget(localCenter), fill.At(localCenter));
    }
    Add(nullptr, mesh.vertices, mesh.indices, 0, inside ? Covered(*inside) : std::nullopt);
    // Apart from the inside, which may be opaque and then needs no blending.
    Mesh fringe;
    AddBand(fringe, outline, 0, 1, kFringe, 0);
    Add(nullptr, fringe.vertices, fringe.indices);
}

void Painter::StrokePolygon(const std::vector<Vec2>& loop, float width, Color color) {
    Outline outline = MakeOutline(
        loop, [this](Vec2 p) { return ToTarget(p); }, [&](Vec2) { return color; });
    float half = width * PixelScale() * 0.5f;
    if (outline.size() < 3 || half <= 0) {
        return;
    }
    // A line thinner than a pixel fades instead of vanishing.
    float strength = std::min(half * 2, 1.0f);
    float core = std::max(half, 0.5f);
    // The line's core goes apart from its soft edges: where it is opaque, SDL's own renderer
    // fills it straight into the target instead of blending each triangle through a copy.
    Mesh inner, middle, outer;
    AddBand(inner, outline, -core - kFringe, 0, -core, strength);
    AddBand(middle, outline, -core, strength, core, strength);
    AddBand(outer, outline, core, strength, core + kFringe, 0);
    for (const Mesh* band : {&inner, &middle, &outer}) {
        Add(nullptr, band->vertices, band->indices);
    }
}

void Painter::DrawTexture(const TextureCache::Texture& texture, Vec2 min, Vec2 size, Color tint,
                          Vec2 uvMax) {
    if (!texture.texture) {
        return;
    }
    Mesh mesh;
    uvMax = uvMax * texture.uvMax;
    int a = mesh.Add(ToTarget({min.x, min.y + size.y}), tint, 1, {0, 0});
    int b = mesh.Add(ToTarget(min + size), tint, 1, {uvMax.x, 0});
    int c = mesh.Add(ToTarget({min.x + size.x, min.y}), tint, 1, uvMax);
    int d = mesh.Add(ToTarget(min), tint, 1, {0, uvMax.y});
    mesh.Quad(a, b, c, d);
    Add(texture.texture, mesh.vertices, mesh.indices, texture.version);
}

void Painter::DrawText(TextureCache::TextPlace place, const std::string& utf8, int pixelSize,
                       bool bold, Color color, Vec2 topLeft) {
    // The glyphs are rendered at the size they cover on the target; canvas scales such as a
    // bounce only stretch them.
    int shownSize = std::max(1, static_cast<int>(std::lround(pixelSize * view_.scale)));
    TextureCache::Texture texture =
        TextureCache::Get().Text(renderer_, place, utf8, shownSize, bold);
    Vec2 size = texture.size * (1 / view_.scale);
    DrawTexture(texture, {topLeft.x, topLeft.y - size.y}, size, color);
}

}  // namespace engine
