/*
 * Builds the season-2 event pieces around the big glimbo, from the boom bar, win card and katana
 * offer to the snow, party lights, planes and sound toggles, and stores references to them in the
 * shop manager. Much of it starts hidden or shrunk, waiting for the manager to show it. Pieces
 * that come and go, such as planes and the katana look, are stored as functions that build a new
 * copy under a given parent. Full-screen layers keep the drawing order: party lights at 10, snow
 * at 11, the boom bar and offers at 12, the win card at 13, and the explosion and game canvas at
 * 14.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/GeneratedTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SortingGroup.h"
#include "game/audio/AudioInstancer.h"
#include "game/audio/MusicTracks.h"
#include "game/audio/SoundLibrary.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Ses2Shop.h"
#include "game/scenes/art/ExplosionPicture.h"
#include "game/scenes/art/Snowfall.h"
#include "game/scenes/art/SoftDisc.h"
#include "game/season2/gamemangerscript.h"
#include "game/season2/goupandfade.h"
#include "game/season2/parachutePakkage.h"
#include "game/season2/readwin.h"
#include "game/season2/shopmanager.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::Animator;
using engine::Color;
using engine::GameObject;
using engine::Vec2;

const Color kBoomOrange = Color::Rgb(0xff6d00);
const Color kBoomYellow = Color::Rgb(0xffea00);
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kShrunk = 0.001f;
constexpr Vec2 kGlimboAt{0, 40};       // where the big glimbo stands
constexpr float kPlaneTravel = 1900;   // canvas pixels a plane covers in its 15 seconds
constexpr float kDiscoPitch = 1.25f;   // the party plays the tune faster and brighter
constexpr int kPartyLightsOrder = 10;  // over the scene, under the snow and every panel

// Here t is the fraction of the state's length, 0 to 1, so one loop is one full sine wave. It
// starts and ends at 1, which lets the loop repeat without a jump. A depth of 0.05 swings the
// scale between 0.95 and 1.05.
float Pulse(float t, float depth) {
    return 1 + depth * std::sin(t * 2 * kPi);
}

// Shrunk out of sight in `hidden`, pulsing while `shownFlag` holds. Not quite to 0: a flat
// rectangle has no inverse and would catch the pointer anywhere.
Animator& PopAnimator(GameObject& object, const std::string& hidden, const std::string& shown,
                      const std::string& shownFlag, const std::string& hiddenFlag, float depth) {
    auto& animator = object.AddComponent<Animator>();
    animator.AddState({hidden, 1, false, [](GameObject& o, float) {
                           o.rect().localScale = {kShrunk, kShrunk};
                       }});
    // The state lasts 0.6 seconds and loops. Depth is captured by value because the animator runs
    // this long after the call has returned.
    animator.AddState({shown, 0.6f, true, [depth](GameObject& o, float t) {
                           const float scale = Pulse(t, depth);
                           o.rect().localScale = {scale, scale};
                       }});
    animator.AddTransition({"", shown, {Animator::Condition::If(shownFlag)}});
    animator.AddTransition({"", hidden, {Animator::Condition::If(hiddenFlag)}});
    return animator;
}

// For objects that are shown and hidden by activation alone: there is a single state and no flag,
// so it needs no trigger to pulse.
void Pulsing(GameObject& object, float depth) {
    object.AddComponent<Animator>().AddState({"pulse", 0.6f, true, [depth](GameObject& o, float t) {
                                                  const float scale = Pulse(t, depth);
                                                  o.rect().localScale = {scale, scale};
                                              }});
}

// Each layer is a root object with its own sorting group, so the order applies to all its children
// together and does not depend on when the layer was built.
GameObject& Layer(const std::string& name, int order) {
    GameObject& layer = Fill(name, nullptr);
    layer.AddComponent<engine::SortingGroup>().sortingOrder = order;
    return layer;
}

// Loud and bright: a glowing bar that pulses while the presses fill it.
void BoomSlider(shopmanager& shop) {
    GameObject& bar = Node("boomSlider", &Layer("boomLayer", 12), {0.5f, 1}, {0, -500}, {720, 120});
    Rounded(bar, kBoomOrange, 40).outline = engine::Image::Outline{kBoomYellow, 8};
    Text(Node("boomTitle", &bar, {0.5f, 1}, {0, -30}, {680, 50}), Say("s2 boom go"), 40,
         Color::White(), Alignment::MiddleCenter, true);
    GameObject& track = Node("boomTrack", &bar, {0.5f, 0}, {0, 32}, {660, 36});
    Rounded(track, Color::Black().WithAlpha(0.4f), 18);
    auto& slider = track.AddComponent<engine::Slider>();
    // The bar only displays progress: the player can't drag it, and its value has to be set from
    // code.
    slider.interactable = false;
    slider.fillImage = engine::RefTo(&Rounded(Fill("fill", &track), kBoomYellow, 18));
    shop.boomSlider = engine::RefTo(&slider);
    // The animator scales the whole bar, so title, track and fill shrink and pulse as one. The
    // arguments are state names first, then the flags: "open" leads to "opened" and "close" to
    // "closed".
    shop.boomAnimator =
        engine::RefTo(&PopAnimator(bar, "closed", "opened", "open", "close", 0.05f));
}

// The glimbo bursts where it stood, and the prize shows over the blast.
void WinDisplay(shopmanager& shop) {
    GameObject& display =
        Node("winDisplay", &Layer("winLayer", 13), {0.5f, 0.5f}, kGlimboAt, {760, 380});
    // The picture itself is switched on for good; the display around it is what gets hidden and
    // shown.
    ExplosionPicture("blast", &display, {0, 0}, 900).SetActive(true);
    GameObject& card = Fill("winCard", &display);
    Rounded(card, Color::Rgb(0x2d1b4e, 0.92f), 60).outline = engine::Image::Outline{kBoomYellow, 8};
    Text(Node("boomWon", &card, {0.5f, 1}, {0, -90}, {700, 100}), Say("s2 boom won"), 64,
         kBoomYellow, Alignment::MiddleCenter, true);
    shop.winText = engine::RefTo(&Text(Node("winText", &card, {0.5f, 0}, {0, 110}, {700, 140}), "",
                                       110, Color::White(), Alignment::MiddleCenter, true));
    // Only the card is animated, so the blast behind it keeps its full size. "wintext" names both
    // the shown state and its flag, while the flag "none" leads back to "waiting".
    shop.winAnimator =
        engine::RefTo(&PopAnimator(card, "waiting", "wintext", "wintext", "none", 0.04f));
    display.SetActive(false);
    shop.winDisplay = engine::RefTo(&display);

    // The shards have a layer of their own outside the win display, so they can fly while that
    // display is still inactive, and they draw over it when it is shown.
    GameObject& burst =
        Node("glimboExplosion", &Layer("explosionLayer", 14), {0.5f, 0.5f}, kGlimboAt, {300, 300});
    auto& shards = burst.AddComponent<engine::ParticleSystem>();
    shards.color = kBoomYellow;
    // The end colour is fully transparent, so the shards fade away instead of vanishing at full
    // strength.
    shards.endColor = kBoomOrange.WithAlpha(0);
    shards.speed = {500, 1100};
    shards.size = {24, 60};
    shards.lifetime = 1.4f;
    shards.raycastTarget = false;
    shop.glimboExplosion = engine::RefTo(&shards);
}

// The dark of katana time, crossed by slashes; swipes pass through it.
engine::Template KatanaTimeLook() {
    // Captures nothing from here, so the stored function can be called at any later time, and each
    // call builds a separate copy.
    return [](GameObject* parent) -> GameObject& {
        GameObject& look = Fill("katanaTimeEvent", parent);
        Shape(look, engine::ImageShape::Rectangle, Color::Black().WithAlpha(0.45f)).raycastTarget =
            false;
        const Vec2 slashes[] = {{-260, 420}, {200, 150}, {-120, -300}};
        for (const Vec2 at : slashes) {
            GameObject& slash = Node("slash", &look, {0.5f, 0.5f}, at, {700, 10});
            slash.rect().rotation = -28;
            Shape(slash, engine::ImageShape::Rectangle, Color::White().WithAlpha(0.8f))
                .raycastTarget = false;
        }
        Text(Node("katanaTimeTitle", &look, {0.5f, 1}, {0, -470}, {900, 100}),
             Say("s2 katana time"), 72, Color::Rgb(0xe0e7ff), Alignment::MiddleCenter, true)
            .raycastTarget = false;
        return look;
    };
}

// A round button beside the glimbo with its caption under it, shown while it is offered.
GameObject& Offer(const std::string& name, const Operation& operation, float x,
                  const std::string& glyph, Color color, const std::string& captionKey) {
    // The sign of x picks the side: a positive x is measured from the left edge, a negative one
    // from the right. With 150 the 300-wide box spans 0 to 300 from the left edge, and -150
    // mirrors that on the right, so a smaller distance would push it off the screen.
    GameObject& offer =
        Node(name, &Layer(name + "Layer", 12), {x < 0 ? 1.0f : 0.0f, 0.5f}, {x, 250}, {300, 290});
    OpButton(operation, &offer, {0.5f, 1}, {0, -100}, {200, 200}, glyph, color);
    Text(Node(name + "Caption", &offer, {0.5f, 0}, {0, 30}, {300, 56}), Say(captionKey), 30,
         Color::White(), Alignment::MiddleCenter, true);
    // Hides the button and its caption together; the layer around them stays active.
    offer.SetActive(false);
    return offer;
}

void Katana(shopmanager& shop) {
    GameObject& katana = Offer("katanaObject", GLIMBO_OP(shop, UseKatana), 150, "\u2694",
                               Color::Rgb(0x3949ab), "s2 katana time");
    // The offer needs two things to be seen: the object must be active, and its animator must have
    // left the shrunk "idle" state through the "katanaTime" flag.
    shop.ktn =
        engine::RefTo(&PopAnimator(katana, "idle", "katanaTime", "katanaTime", "idle", 0.08f));
    shop.katanaObject = engine::RefTo(&katana);
    shop.katanaTimeEvent = KatanaTimeLook();
}

void Christmas(shopmanager& shop, const AudioInstancer* audio) {
    GameObject& snow = Snowfall(&Layer("snowLayer", 11));
    shop.snow = engine::RefTo(&snow);

    // The wind is only prepared here, looped and at half volume; nothing in this function starts
    // it.
    shop.windEffect = engine::Mixer().CreateSource(engine::MixerGroup::Effects);
    shop.windEffect->SetClip(SoundLibrary::Clip("wind"));
    shop.windEffect->SetLoop(true);
    shop.windEffect->SetVolume(0.5f);
    // One track per mood: the second source of each pair stays free.
    shop.bgmusic = {audio ? audio->bgMusicSource : nullptr, nullptr};
    // The four entries are two pairs, the ordinary mood first and December second, laid out like
    // the two sources in bgmusic. Entries 1 and 3 are null because the second source is null too.
    shop.xmastracks = {MusicTracks::Normal(), nullptr, MusicTracks::December(), nullptr};
}

// A dozen small spots in two rings, as a mirror ball throws them, going round the glimbo and
// over the scene's buttons, under its panels: the window keeps a picture of the scene under
// them and draws again only about each spot. They travel round rather than turn with their
// ring, so each stays an upright quad.
void PartySpots(GameObject& party) {
    GameObject& spots = Node("spots", &party, {0.5f, 0.5f}, {0, 0}, {1500, 1500});
    spots.AddComponent<engine::SortingGroup>().sortingOrder = kPartyLightsOrder;
    spots.AddComponent<engine::Overlay>();
    const Color lights[] = {Color::Rgb(0xff1744), Color::Rgb(0x00e5ff), Color::Rgb(0xffea00),
                            Color::Rgb(0x76ff03), Color::Rgb(0xd500f9), Color::Rgb(0xff9100)};
    constexpr int kLights = 6;
    constexpr float kRings[] = {600, 900};
    constexpr float kSpot = 120;
    constexpr int kSpotPixels = 64;
    struct Place {
        float radius;
        float angle;
    };
    std::vector<Place> places;
    // Six textures serve twelve spots, one per colour, shared between the rings.
    std::vector<std::shared_ptr<engine::GeneratedTexture>> spotsOf;
    for (const Color light : lights) {
        // Full in the middle, fading over the outer third as a beam's edge does; each colour
        // its own, so the renderer need not tint one anew per spot.
        spotsOf.push_back(SoftDisc(light, kSpotPixels, kSpotPixels / 6.0f));
    }
    for (int ring = 0; ring < 2; ++ring) {
        for (int k = 0; k < kLights; ++k) {
            // Spots in a ring are 60 degrees apart, and the outer ring is turned by half a step.
            // The inner ring starts at 0 degrees and the outer at 30, so outer spots sit across
            // the gaps of the inner ones.
            places.push_back({kRings[ring], 2 * kPi * (float(k) + 0.5f * float(ring)) / kLights});
            // All spots start in the middle; the sweep below gives them their places once it runs.
            GameObject& light = Node("light", &spots, {0.5f, 0.5f}, {0, 0}, {kSpot, kSpot});
            engine::Image& image = light.AddComponent<engine::Image>();
            // The outer ring's colours are shifted by two, so spots near each other differ: outer
            // spot 0 takes colour 2, and outer spot 5 takes (5 + 2) % 6 = 1.
            image.texture = spotsOf[std::size_t(k + 2 * ring) % kLights];
            // White leaves the colour baked into the texture as it is; only the alpha matters
            // here.
            image.color = Color::White().WithAlpha(0.75f);
            image.raycastTarget = false;
        }
    }
    auto& sweep = spots.AddComponent<Animator>();
    // The places are copied into the function because the local vector is gone when PartySpots
    // returns.
    sweep.AddState({"party", 6, true, [places](GameObject& o, float t) {
                        const auto& children = o.children();
                        // Child k is matched to place k purely by order, so spots must hold
                        // nothing but the lights, added in the order of places. The double bound
                        // keeps the loop inside both lists if their sizes ever differ.
                        for (std::size_t k = 0; k < children.size() && k < places.size(); ++k) {
                            // One full clockwise turn in 6 seconds. At t = 1 the angle has moved
                            // by exactly a whole circle, so the loop restarts where it ended.
                            const float angle = places[k].angle - 2 * kPi * t;
                            children[k]->rect().anchoredPosition = {
                                places[k].radius * std::cos(angle),
                                places[k].radius * std::sin(angle)};
                        }
                    }});
}

// Coloured lights that sweep the scene while the party is on.
void Disco(shopmanager& shop, GameObject* sky) {
    // With no sky object the party becomes a root of its own. Its offset of 40 centres the rings
    // on the glimbo's height, and the dim sheet's -40 cancels it so the dark stays centred on the
    // sky.
    GameObject& party = Node("discoCNV", sky, {0.5f, 0.5f}, {0, 40}, {1500, 1500});
    // Lights down: the sky goes dark under the coloured spots. The dark stays still, so only
    // the spots are drawn again as they sweep.
    GameObject& dim = Node("dim", &party, {0.5f, 0.5f}, {0, -40}, {2400, 2400});
    Shape(dim, engine::ImageShape::Rectangle, Color::Rgb(0x12002a, 0.55f)).raycastTarget = false;
    PartySpots(party);
    party.SetActive(false);
    shop.discoCNV = engine::RefTo(&party);

    shop.discoMusic = engine::Mixer().CreateSource(engine::MixerGroup::Disco);
    shop.discoMusic->SetClip(MusicTracks::Normal());
    shop.discoMusic->SetPitch(kDiscoPitch);
    shop.discoMusic->SetLoop(true);
    shop.discoMusic->SetVolume(0.55f);
    // The tune starts now, although the lights are still hidden. Activating the party object
    // therefore doesn't start the music, and hiding it doesn't stop it.
    shop.discoMusic->Play();
}

// The parcel hangs under the plane and drops from it; a tap claims it.
GameObject& Parcel(GameObject& plane, GameObject& canvas) {
    GameObject& parcel = Node("claimObj", &plane, {0.5f, 0}, {0, -120}, {130, 170});
    // Runs once per side, so the two lines mirror each other: x -30 turned by -22, then x 30
    // turned by 22.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject& line = Node("line", &parcel, {0.5f, 0.5f}, {side * 30, 5}, {4, 90});
        line.rect().rotation = side * 22;
        Shape(line, engine::ImageShape::Rectangle, Color::White().WithAlpha(0.9f));
    }
    GameObject& chute = Node("parachute", &parcel, {0.5f, 1}, {0, -30}, {130, 70});
    Shape(chute, engine::ImageShape::Ellipse, palette::kBerry).outline =
        engine::Image::Outline{Color::White(), 4};
    GameObject& box = Node("box", &parcel, {0.5f, 0}, {0, 40}, {80, 80});
    Rounded(box, Color::Rgb(0xa1887f), 12).outline =
        engine::Image::Outline{Color::Rgb(0x5d4037), 5};
    auto& drop = parcel.AddComponent<parachutePakkage>();
    drop.gm = engine::RefTo(&canvas);
    // Builds a new caption at each call. The amount label starts empty, and readwin sits on the
    // same object as that label.
    drop.claimedTExt = [](GameObject* parent) -> GameObject& {
        GameObject& claimed = Node("claimed", parent, {0.5f, 0.5f}, {0, 0}, {360, 170});
        engine::Image& backing = Rounded(claimed, palette::kInk.WithAlpha(0.85f), 40);
        backing.outline = engine::Image::Outline{palette::kGold, 4};
        Text(Node("claimedCaption", &claimed, {0.5f, 1}, {0, -35}, {340, 56}), Say("s2 claimed"),
             38, palette::kGold, Alignment::MiddleCenter, true);
        GameObject& amount = Node("readwin", &claimed, {0.5f, 0}, {0, 50}, {340, 80});
        Text(amount, "", 60, Color::White(), Alignment::MiddleCenter, true);
        amount.AddComponent<readwin>();
        auto& rise = claimed.AddComponent<goupandfade>();
        rise.floatspeed = 60;
        rise.destroydat = 2;
        rise.sr = engine::RefTo<engine::Graphic>(&backing);
        return claimed;
    };
    // A checked reference, tested at the tap, because the parcel component may be gone while the
    // handler still exists.
    parcel.AddComponent<engine::Button>().onClick.AddListener([drop = engine::RefTo(&drop)] {
        if (drop) {
            drop->claimObj();
        }
    });
    return parcel;
}

// Planes fly across from whichever side they start on.
void Planes(shopmanager& shop, GameObject& canvas) {
    // Under the level bar, over the glimbo's top.
    shop.planeposes = {{-740, 440}, {740, 470}};
    // The canvas is captured by reference and used whenever a plane is built, so it has to outlive
    // the stored function. Each call makes a plane with its own parcel and its own flight state.
    shop.planeObject = [&canvas](GameObject* parent) -> GameObject& {
        GameObject& plane = Node("planeObject", parent, {0.5f, 0.5f}, {0, 0}, {300, 170});
        Text(Fill("planeShape", &plane), "\u2708", 170, Color::White(), Alignment::MiddleCenter,
             true);
        Parcel(plane, canvas);
        auto& flight = plane.AddComponent<Animator>();
        // Holds where this plane began. It is empty until the first animation step, because the
        // plane is built at 0, 0 and its caller can move it only after this function returns. It
        // is shared so that copies of the state function see the same value.
        auto start = std::make_shared<std::optional<float>>();
        flight.AddState({"fly", 15, false, [start](GameObject& o, float t) {
                             if (!*start) {
                                 *start = o.rect().anchoredPosition.x;
                             }
                             // A start left of the middle flies right, any other flies left. From
                             // -740 the plane ends at -740 + 1900 = 1160, and from 740 at -1160.
                             // Each position is computed from the stored start, since adding to
                             // the current one would pile up step by step.
                             const float direction = **start < 0 ? 1.0f : -1.0f;
                             o.rect().anchoredPosition.x = **start + direction * kPlaneTravel * t;
                             // A scale of -1 mirrors the plane to face left, and the parcel, being
                             // its child, is mirrored with it.
                             o.rect().localScale.x = direction;
                         }});
        return plane;
    };
}

// A column left of the glimbo; a red bar across a button says it is muted.
void Toggles(shopmanager& shop) {
    // Returns the button's object so that a mute bar can be attached to it; the Christmas button
    // has no bar and its result is dropped.
    auto toggle = [](const Operation& operation, float y, const std::string& key, Color color) {
        return &OpButton(operation, nullptr, {0, 0.5f}, {116, y}, {228, 110}, Say(key), color)
                    .gameObject();
    };
    toggle(GLIMBO_OP(shop, enableXmas), 40, "s2 christmas", palette::kLime);
    shop.onOrOff.push_back(
        engine::RefTo(&Text(Node("onOrOff:0", nullptr, {0, 0.5f}, {116, 117}, {228, 40}), "", 28,
                            palette::kCream, Alignment::MiddleCenter, true)));
    // The order has to match shop.x: entry 0 is music, entry 1 effects. With two buttons here, x
    // may hold no more than two entries.
    GameObject* muted[] = {toggle(GLIMBO_OP(shop, audioONOFF), -100, "s2 music", palette::kSky),
                           toggle(GLIMBO_OP(shop, FXsONOFF), -240, "s2 effects", palette::kSky)};
    for (std::size_t k = 0; k < shop.x.size(); ++k) {
        GameObject& bar = Node("x:" + std::to_string(k), muted[k], {0.5f, 0.5f}, {0, 0}, {190, 12});
        bar.rect().rotation = -25;
        // The bar lies across the button, so it must let presses through or the middle of the
        // button would stop responding.
        Rounded(bar, Color::Rgb(0xff1744), 6).raycastTarget = false;
        shop.x[k] = engine::RefTo(&bar);
    }
}

void WheelAndPower(shopmanager& shop, gamemangerscript& manager) {
    // The press goes to the game manager, while the shop manager holds the object and so can show
    // or hide the offer. The negative x puts it on the right, opposite the katana.
    GameObject& wheel = Offer("bankObject", GLIMBO_OP(manager, openboomwheel), -150, "\u2638",
                              palette::kGold, "s2 wheel offer");
    Pulsing(wheel, 0.06f);
    shop.bankObject = engine::RefTo(&wheel);
    // Off unless the setting turns it on.
    shop.developerKeys = engine::Settings::GetBool("developerPanel", false);

    engine::Button& power =
        OpButton(GLIMBO_OP(manager, openPower).Tagged("powerObject"), nullptr, {1, 0.5f},
                 {-100, -410}, {120, 110}, "\u26a1", Color::Rgb(0xf9a825));
    power.gameObject().SetActive(false);
    shop.powerObject = engine::RefTo(&power.gameObject());
}

// Built earlier by the scene, before any of its components has woken.
GameObject* Root(const std::string& name) {
    // Looks at top-level objects only and returns the first whose name matches exactly, or null.
    // Renaming one of these roots in the scene breaks the link without an error here.
    for (GameObject* root : engine::World::Get().Roots()) {
        if (root->name == name) {
            return root;
        }
    }
    return nullptr;
}

}  // namespace

// The canvas is made before Planes because each parcel keeps a reference to it. The objects looked
// up by name must already exist when this runs.
void Ses2Events(shopmanager& shop, gamemangerscript& manager) {
    shop.glimbo = engine::RefTo(Root("ClickGlimbo"));
    GameObject& canvas = Layer("gameCanvas", 14);
    shop.gameCanvas = engine::RefTo(&canvas);
    BoomSlider(shop);
    WinDisplay(shop);
    Katana(shop);
    GameObject* audio = Root("AudioInstancer");
    // Without an audio object the Christmas setup still runs, and the first music source is simply
    // null.
    Christmas(shop, audio ? audio->GetComponent<AudioInstancer>() : nullptr);
    Disco(shop, Root("background"));
    Planes(shop, canvas);
    Toggles(shop);
    WheelAndPower(shop, manager);
}

}  // namespace game::scenes
