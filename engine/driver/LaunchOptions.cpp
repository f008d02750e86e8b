/*
 * Turns the command line into a LaunchOptions or a single error message, and holds the text that
 * --help prints. ParseLaunchOptions walks the arguments once, sets the plain switches itself and
 * hands an option that takes a value, with the argument after it, to SetValued. Paths, scene and
 * locale are stored as given, without a look at the disk or the game; the date and the seed are
 * the two values checked for form. The first bad argument ends the walk.
 */
#include "engine/driver/LaunchOptions.h"

#include <charconv>
#include <string_view>

namespace engine {

// Nothing ties this text to the code: the options repeat what ParseLaunchOptions accepts and the
// commands repeat what PlayScript::Execute accepts, so a change in either has to be made here too.
const char* const kLaunchUsage =
    "usage: glimbo [OPTION]...\n"
    "Opens the game in a window, or plays a script headless.\n"
    "\n"
    "  --data-dir DIR     keep the saves and settings.json in DIR\n"
    "  --assets DIR       read the game's assets from DIR\n"
    "  --settings FILE    settings that override settings.json for this run only\n"
    "  --headless         no window: play the script given with --script\n"
    "  --script FILE      the play-script to run (- reads standard input); in a window it\n"
    "                     plays first, then the window is the player's\n"
    "  --seed N           seed the game's random draws, for a repeatable session\n"
    "  --date YYYY-MM-DD  the device's local date from the first frame on\n"
    "  --locale LANG      the device's language (\"ru\", \"pt_BR\"); a headless run has none\n"
    "  --scene NAME       open straight in that scene, as the script's scene command does\n"
    "  --log              print the game's log lines as they happen\n"
    "  --help             print these options and stop\n"
    "\n"
    "A play-script has one command a line:\n"
    "  scene NAME           load a scene the way the game does, and run until it is active\n"
    "  wait SECONDS         advance game time frame by frame (1/60 s frames)\n"
    "  frames N             advance N frames\n"
    "  tap NAME [COUNT]     press and release the named object\n"
    "  tapall NAME          tap every active object of that name; prints \"NAME: N\"\n"
    "  swipe X1 Y1 X2 Y2    a pointer drag on the 1080 x 1920 canvas (y up)\n"
    "  key K                a key press in the next frame (\"h\", \"space\", ...)\n"
    "  type NAME TEXT       taps the named text field and types the rest of the line into it\n"
    "  date YYYY-MM-DD      the device's local date from now on\n"
    "  zone +HH:MM          the device's time zone from now on, as an offset from UTC\n"
    "  print NAME           prints \"NAME: <text of the named label>\"\n"
    "  active NAME          prints \"NAME: true\" or \"NAME: false\"\n"
    "  where NAME           prints \"NAME: X Y W H\", its rectangle on the canvas\n"
    "  var FIELD            prints \"FIELD: <value>\" of a store field (glimboReader, ...)\n"
    "  shot FILE.png        a screenshot of the canvas\n"
    "  # ...                a comment\n";

namespace {

// Sets the option that takes a value; false with `error` set when the value is bad.
bool SetValued(LaunchOptions& options, std::string_view name, const std::string& given,
               std::string& error) {
    if (name == "--data-dir") {
        options.dataDir = given;
    } else if (name == "--assets") {
        options.assetsDir = given;
    } else if (name == "--settings") {
        options.settings = given;
    } else if (name == "--script") {
        options.script = given;
    } else if (name == "--locale") {
        options.locale = given;
    } else if (name == "--scene") {
        options.scene = given;
    } else if (name == "--date") {
        // The result is stored before it is checked, which is harmless because ParseLaunchOptions
        // drops all the options when this returns false.
        options.date = ParseDate(given);
        if (!options.date) {
            error = "--date needs a date YYYY-MM-DD, got \"" + given + "\"";
        }
        return options.date.has_value();
    } else {
        // Reached by elimination: TakesValue lets through just the names handled above and --seed.
        // A name added there without a branch here would be read as a seed.
        std::uint64_t seed = 0;
        auto [end, failure] = std::from_chars(given.data(), given.data() + given.size(), seed);
        // from_chars stops at the first character it can't use, so the end has to be compared too:
        // "12x" gives 12 without a failure but leaves the x. An empty value, a minus sign or a
        // number beyond 64 bits comes back as a failure.
        if (failure != std::errc{} || end != given.data() + given.size()) {
            error = "--seed needs a whole number, got \"" + given + "\"";
            return false;
        }
        options.seed = seed;
    }
    return true;
}

bool TakesValue(std::string_view arg) {
    return arg == "--data-dir" || arg == "--assets" || arg == "--settings" || arg == "--script" ||
           arg == "--scene" || arg == "--seed" || arg == "--date" || arg == "--locale";
}

}  // namespace

std::optional<LaunchOptions> ParseLaunchOptions(int argc, const char* const* argv,
                                                std::string& error) {
    LaunchOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Returning at once also skips the check after the loop, so "--headless --help" needs no
        // script.
        if (arg == "--help" || arg == "-h") {
            // Whatever else is given, the player asked what there is.
            options.help = true;
            return options;
        }
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (TakesValue(arg)) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            // Stepping i here keeps the value from being read as an option in the next round; it
            // is taken whatever it looks like, which lets "-" through for --script. An option
            // given twice keeps its last value.
            if (!SetValued(options, arg, argv[++i], error)) {
                return std::nullopt;
            }
        } else {
            error = "unknown argument \"" + std::string(arg) + "\"";
            return std::nullopt;
        }
    }
    // Checked after the loop, so --script may stand before or after --headless.
    if (options.headless && !options.script) {
        error = "--headless needs --script FILE (or - for standard input)";
        return std::nullopt;
    }
    return options;
}

}  // namespace engine
