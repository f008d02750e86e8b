/*
 * Builds the credits screen: music, canvas, title and Glimbo first, then one striped row per entry
 * of the library table, then the way back to season 2. The rows are placed by index from the top
 * of a fixed-size list, with no scrolling, so the table's length decides how far down they reach.
 */
#include <string>

#include "game/audio/MusicTracks.h"
#include "game/scenes/CommonPieces.h"
#include "game/scenes/OpenSourceLibraries.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/Season2Pieces.h"
#include "game/scenes/art/GlimboPicture.h"

namespace game::scenes {
namespace {

using namespace kit;
using engine::Alignment;
using engine::GameObject;

// The list is 1080 tall, so 11 rows of 96 fit (1056); a twelfth would run past its lower edge.
constexpr float kRowHeight = 96;

void LibraryRow(GameObject& list, const OpenSourceLibrary& library, int row) {
    // Half a row is added so that the offset gives the row's centre: row 0 lies at -48, row 1 at
    // -144. Taking 12 off the height leaves a gap of 12 between neighbours.
    GameObject& line = Node(std::string("library:") + library.name, &list, {0.5f, 1},
                            {0, -kRowHeight * (row + 0.5f)}, {940, kRowHeight - 12});
    // Odd rows are fainter than even ones, which makes the stripes.
    Rounded(line, palette::kInk.WithAlpha(row % 2 ? 0.55f : 0.75f), 24);
    std::string name = library.name;
    if (library.toolsOnly) {
        name += " (" + Say("tools only") + ")";
    }
    Text(Node("libraryName", &line, {0, 0.5f}, {250, 0}, {460, 70}), name, 38, palette::kGold,
         Alignment::MiddleLeft, true);
    Text(Node("libraryLicence", &line, {1, 0.5f}, {-230, 0}, {420, 70}), library.licence, 34,
         palette::kCream, Alignment::MiddleRight);
}

}  // namespace

void BuildCredits() {
    SceneAudio(MusicTracks::Normal());
    GameObject& canvas = Season2Canvas(season2::kNight, season2::kDeepMeadow);
    Season2Title(canvas, Say("credits"));
    GlimboPicture("creditsGlimbo", &canvas, {0, 610}, 220);
    Text(Node("madeBy", &canvas, {0.5f, 0.5f}, {0, 440}, {940, 80}), Say("made by"), 54,
         palette::kGold, Alignment::MiddleCenter, true);
    Text(Node("openSource", &canvas, {0.5f, 0.5f}, {0, 340}, {940, 70}), Say("open source"), 40,
         palette::kCream);
    GameObject& list = Node("libraries", &canvas, {0.5f, 0.5f}, {0, -250}, {940, 1080});
    int row = 0;
    for (const OpenSourceLibrary& library : kOpenSourceLibraries) {
        LibraryRow(list, library, row++);
    }
    BackToSeason2(canvas);
}

}  // namespace game::scenes
