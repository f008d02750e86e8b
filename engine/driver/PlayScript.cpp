/*
 * Plays a script by turning each line into queued input, frames of the game or printed text. Run
 * reads and splits a line, and Execute picks the command, checks its words and calls the method
 * that plays it. Input goes to the backend's queue before the frame that is to see it is run.
 * Helpers report a bad line by throwing ScriptError, and a quit request surfaces as Quitting from
 * Step or LoadScene; Run catches both, so a script ends with one message that names the line.
 */
#include "engine/driver/PlayScript.h"

#include <cmath>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "engine/backend/Application.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/driver/NearestNames.h"
#include "engine/driver/SceneEntry.h"
#include "engine/driver/ScriptLine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

constexpr int kSwipeFrames = 6;
// The longest a line may play: a day of game time, or as many taps.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
constexpr long kMaxFrames = static_cast<long>(kMaxWaitSeconds / HeadlessBackend::kFrameSeconds);
// Half the frame limit, because Tap spends two frames on each tap.
constexpr long kMaxTaps = kMaxFrames / 2;

// One lookup shared by every PlayScript in the process. As a static inside a function it is built
// on first use, so it can be set even from another file's static initializer.
PlayScript::VariableLookup& Lookup() {
    static PlayScript::VariableLookup lookup;
    return lookup;
}

// What a helper throws to fail the current line. Run catches this and Quitting; any other
// exception passes through it.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The game was asked to quit in the middle of a line.
struct Quitting {};

// A word of the script as a message shows it.
std::string Quote(const std::string& word) {
    return "\"" + Excerpt(word) + "\"";
}

// Splits at blanks and knows no quoting, so an object whose name holds a blank can't be named in a
// script.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The limits count the command word too: "tap NAME [COUNT]" is 2 to 3 words.
void Expect(const std::vector<std::string>& words, std::size_t least, std::size_t most,
            const char* usage) {
    if (words.size() < least || words.size() > most) {
        throw ScriptError(std::string("usage: ") + usage);
    }
}

// The line after its first `skip` words, as written, without the blanks around it.
std::string After(const std::string& line, int skip) {
    // These are the blanks that >> splits at in the classic locale, so the words skipped here are
    // the ones Words counted. With 2 to skip, "type Name  hi  you " gives "hi  you", inner blanks
    // kept. When nothing follows the skipped words, `at` is npos, the next search fails as well
    // and the result is empty.
    constexpr const char* kBlank = " \t\r\n\v\f";
    std::size_t at = 0;
    for (int word = 0; word < skip; ++word) {
        at = line.find_first_not_of(kBlank, at);
        at = line.find_first_of(kBlank, at);
    }
    const std::size_t first = line.find_first_not_of(kBlank, at);
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(kBlank) - first + 1);
}

double Number(const std::string& word) {
    try {
        std::size_t used = 0;
        double value = std::stod(word, &used);
        // stod reads as far as it can and also accepts "inf" and "nan". "12px" uses 2 of its 4
        // characters and is refused, as are the values that are not finite. Text that is no
        // number, or one too large, makes stod throw, which leads to the same message.
        if (used == word.size() && std::isfinite(value)) {
            return value;
        }
    } catch (const std::exception&) {
    }
    throw ScriptError(Quote(word) + " is not a number");
}

long Count(const std::string& word, long most) {
    double value = Number(word);
    if (value < 0 || value != std::floor(value)) {
        throw ScriptError(Quote(word) + " is not a whole count");
    }
    // The limit is tested on the double, since converting one that is out of range to long is
    // undefined. Whole values in other spellings pass: "1e3" is 1000.
    if (value > double(most)) {
        throw ScriptError(Quote(word) + " is more than " + std::to_string(most));
    }
    return static_cast<long>(value);
}

long WaitFrames(const std::string& word) {
    double seconds = Number(word);
    if (seconds < 0 || seconds > kMaxWaitSeconds) {
        throw ScriptError(Quote(word) + " is not a wait of 0 to " +
                          std::to_string(long(kMaxWaitSeconds)) + " seconds");
    }
    // Rounds to the nearest frame, so a very short wait may play none: with frames of 1/60 s, 0.01
    // is 0.6 of a frame and plays one, while 0.005 is 0.3 and plays none.
    return std::lround(seconds / HeadlessBackend::kFrameSeconds);
}

// A point of the canvas, in canvas pixels.
float Coordinate(const std::string& word, float size) {
    double value = Number(word);
    if (value < 0 || value > size) {
        throw ScriptError(Quote(word) + " lies off the " +
                          std::to_string(int(RectTransform::kCanvasSize.x)) + " x " +
                          std::to_string(int(RectTransform::kCanvasSize.y)) + " canvas");
    }
    return float(value);
}

std::vector<std::string> ObjectNames(bool includeInactive) {
    std::vector<std::string> names;
    for (GameObject* root : World::Get().Roots()) {
        root->VisitSubtree(includeInactive,
                           [&names](const GameObject& object) { names.push_back(object.name); });
    }
    return names;
}

// Finds the object or fails the line with the nearest names, drawn from the same set of objects
// that was searched. The reference is good until the next frame, in which the game may destroy the
// object.
GameObject& Require(const std::string& name, bool includeInactive) {
    GameObject* object = PlayScript::Find(name, includeInactive);
    if (!object) {
        throw ScriptError((includeInactive ? "no object named " + Quote(name)
                                           : "no active object named " + Quote(name)) +
                          NearestNames(name, ObjectNames(includeInactive)));
    }
    return *object;
}

std::vector<GameObject*> FindAllActive(const std::string& name) {
    std::vector<GameObject*> found;
    for (GameObject* root : World::Get().Roots()) {
        root->VisitSubtree(false, [&](const GameObject& object) {
            if (object.name == name && !object.destroying()) {
                found.push_back(const_cast<GameObject*>(&object));
            }
        });
    }
    return found;
}

GameObject* FindIn(const std::vector<GameObject*>& roots, const std::string& name,
                   bool activeOnly) {
    GameObject* found = nullptr;
    for (GameObject* root : roots) {
        root->VisitSubtree(!activeOnly, [&](const GameObject& object) {
            // The callback has no way to stop the walk, so the test of `found` is what keeps the
            // first match from being replaced by a later one. Objects already being destroyed
            // don't count.
            if (!found && object.name == name && !object.destroying()) {
                found = const_cast<GameObject*>(&object);
            }
        });
        if (found) {
            break;
        }
    }
    return found;
}

// Whole canvas pixels, lower-left corner first, as `swipe` takes them.
void PrintRect(std::ostream& out, const std::string& name, const RectTransform::Bounds& bounds) {
    out << name << ": " << std::lround(bounds.min.x) << " " << std::lround(bounds.min.y) << " "
        << std::lround(bounds.size.x) << " " << std::lround(bounds.size.y) << "\n";
}

// A label's text; a text field's own text, without the caret its label blinks.
const std::string& ShownText(GameObject& object) {
    if (auto* field = object.GetComponent<InputField>()) {
        return field->text;
    }
    auto* label = object.GetComponent<Label>();
    // The object's own label goes before a child's, so naming a button can print the caption that
    // lies under it.
    label = label ? label : object.GetComponentInChildren<Label>(true);
    if (!label) {
        throw ScriptError("object " + Quote(object.name) + " has no label");
    }
    return label->text;
}

void SetDate(const std::string& text) {
    std::optional<CalendarDate> date = ParseDate(text);
    if (!date) {
        throw ScriptError(Quote(text) + " is not a date YYYY-MM-DD");
    }
    DeviceClock::SetDate(*date);
}

void SetZone(const std::string& text) {
    std::optional<int> offset = ParseUtcOffset(text);
    if (!offset) {
        throw ScriptError(Quote(text) + " is not an offset from UTC +HH:MM");
    }
    DeviceClock::SetUtcOffset(*offset);
}

}  // namespace

PlayScript::PlayScript(Application& app, Backend& backend, std::ostream& out)
    : app_(app), backend_(backend), out_(out) {}

void PlayScript::SetVariableLookup(VariableLookup lookup) {
    Lookup() = std::move(lookup);
}

GameObject* PlayScript::Find(const std::string& name, bool includeInactive) {
    // Two passes over the same roots: an active object is preferred even when an inactive one of
    // the same name stands earlier in the hierarchy.
    std::vector<GameObject*> roots = World::Get().Roots();
    GameObject* active = FindIn(roots, name, true);
    // Reads as (active || !includeInactive) ? active : the second search, so a caller who wants
    // active objects only gets null without that search.
    return active || !includeInactive ? active : FindIn(roots, name, false);
}

int PlayScript::Run(std::istream& script, std::ostream& err) {
    long number = 0;
    std::string line;
    // A quit already pending between two lines ends the script with 0; one that comes during a
    // line's frames arrives as Quitting and gives 1.
    while (!app_.quitting()) {
        const ScriptLineRead read = ReadScriptLine(script, line);
        if (read == ScriptLineRead::End) {
            break;
        }
        // Blank lines and comments are counted too, so the number in a message matches the line in
        // the script file.
        ++number;
        auto where = [&] {
            return "script line " + std::to_string(number) + " (" + Excerpt(line) + "): ";
        };
        // The rest of such a line is still in the stream and would be taken for the next command,
        // so the script can't go on.
        if (read == ScriptLineRead::TooLong) {
            err << where() << "longer than " << kMaxScriptLineBytes << " bytes\n";
            return 1;
        }
        std::vector<std::string> words = Words(line);
        // A comment has to begin its line: in "tap NAME # note" the last two are ordinary words,
        // and the line fails with the usage message.
        if (words.empty() || words[0].starts_with("#")) {
            continue;
        }
        try {
            Execute(words, line);
        } catch (const ScriptError& error) {
            err << where() << error.what() << "\n";
            return 1;
        } catch (const Quitting&) {
            err << where() << "the game was asked to quit\n";
            return 1;
        }
    }
    return 0;
}

void PlayScript::LoadScene(const std::string& name) {
    switch (EnterScene(app_, name)) {
        case SceneEntry::TooSlow:
            throw ScriptError("scene " + Quote(name) + " did not become active");
        case SceneEntry::Quitting:
            throw Quitting{};
        case SceneEntry::Active:
            break;
    }
}

// The commands run their frames through here, apart from those EnterScene runs, so a quit request
// stops a long wait at the frame where it was made.
void PlayScript::Step() {
    app_.RunFrame();
    if (app_.quitting()) {
        throw Quitting{};
    }
}

void PlayScript::Frames(long count) {
    for (long i = 0; i < count; ++i) {
        Step();
    }
}

// The press and the release go into separate frames, so the game sees the object held in between.
// The position is taken before the first frame, and the Ref is tested before each use because the
// object may be gone by then. `object` itself must not be touched after the first Step.
void PlayScript::Tap(GameObject& object) {
    Ref<GameObject> target = RefTo(&object);
    Vec2 at = object.rect().WorldCenter();
    backend_.Queue([target, at] {
        Input::PointerMove(at);
        if (target) {
            EventSystem::Press(*target);
        }
    });
    Step();
    backend_.Queue([target] {
        if (target) {
            EventSystem::Release(*target);
        }
    });
    Step();
}

// Each goes down and up in the same frame (only one object can be held at a time), and
// the script spends two frames as for one tap, however many were tapped.
void PlayScript::TapAll(const std::string& name) {
    // The targets are fixed before the first press: objects that the taps create are not tapped,
    // and one that is destroyed before its turn is skipped but still counted in the printed
    // number. No match at all prints 0, where `tap` would fail.
    std::vector<Ref<GameObject>> targets;
    for (GameObject* object : FindAllActive(name)) {
        targets.push_back(RefTo(object));
    }
    backend_.Queue([targets] {
        for (const Ref<GameObject>& target : targets) {
            if (target) {
                Input::PointerMove(target->rect().WorldCenter());
                EventSystem::Press(*target);
                EventSystem::Release(*target);
            }
        }
    });
    Frames(2);
    out_ << name << ": " << targets.size() << "\n";
}

void PlayScript::Swipe(float x1, float y1, float x2, float y2) {
    backend_.Queue([=] { Input::PointerDown({x1, y1}); });
    Step();
    // The moves land at 1/6, 2/6 and so on up to the end point, so the pointer is already there
    // when it is lifted. From x 0 to 600 it moves 100 a frame. With the press and the release, a
    // swipe takes eight frames.
    for (int step = 1; step <= kSwipeFrames; ++step) {
        float t = float(step) / kSwipeFrames;
        backend_.Queue([=] { Input::PointerMove({x1 + (x2 - x1) * t, y1 + (y2 - y1) * t}); });
        Step();
    }
    backend_.Queue([=] { Input::PointerUp({x2, y2}); });
    Step();
}

// As a player would: a tap on the field, then the text; a locked field takes none of it.
void PlayScript::Type(GameObject& object, const std::string& text) {
    if (!object.GetComponent<InputField>()) {
        throw ScriptError("object " + Quote(object.name) + " is no text field");
    }
    Tap(object);
    backend_.Queue([text] { InputField::TypeText(text); });
    Step();
}

// Runs one line; `words` must not be empty. `line` is the same line unsplit, which `type` needs
// for its text.
void PlayScript::Execute(const std::vector<std::string>& words, const std::string& line) {
    const std::string& command = words[0];
    if (command == "scene") {
        Expect(words, 2, 2, "scene NAME");
        if (!SceneManager::Exists(words[1])) {
            throw ScriptError("no scene named " + Quote(words[1]) +
                              NearestNames(words[1], SceneManager::Names()));
        }
        LoadScene(words[1]);
    } else if (command == "wait") {
        Expect(words, 2, 2, "wait SECONDS");
        Frames(WaitFrames(words[1]));
    } else if (command == "frames") {
        Expect(words, 2, 2, "frames N");
        Frames(Count(words[1], kMaxFrames));
    } else if (command == "tap") {
        Expect(words, 2, 3, "tap NAME [COUNT]");
        long times = words.size() == 3 ? Count(words[2], kMaxTaps) : 1;
        for (long i = 0; i < times; ++i) {
            // Looked up again for every tap, because the one before may have hidden, destroyed or
            // replaced the object; when none is left, the line fails partway. A count of 0 does no
            // lookup, so even an unknown name passes.
            Tap(Require(words[1], false));
        }
    } else if (command == "tapall") {
        Expect(words, 2, 2, "tapall NAME");
        TapAll(words[1]);
    } else if (command == "type") {
        // Passing the word count as its own upper limit leaves the text free to have any number of
        // words.
        Expect(words, 3, words.size(), "type NAME TEXT");
        Type(Require(words[1], false), After(line, 2));
    } else if (command == "swipe") {
        Expect(words, 5, 5, "swipe X1 Y1 X2 Y2");
        const Vec2 canvas = RectTransform::kCanvasSize;
        Swipe(Coordinate(words[1], canvas.x), Coordinate(words[2], canvas.y),
              Coordinate(words[3], canvas.x), Coordinate(words[4], canvas.y));
    } else if (command == "key") {
        Expect(words, 2, 2, "key K");
        std::string key = words[1];
        backend_.Queue([key] { Input::KeyDown(key); });
        Step();
    } else if (command == "date") {
        Expect(words, 2, 2, "date YYYY-MM-DD");
        SetDate(words[1]);
    } else if (command == "zone") {
        Expect(words, 2, 2, "zone +HH:MM");
        SetZone(words[1]);
    } else if (command == "print") {
        Expect(words, 2, 2, "print NAME");
        out_ << words[1] << ": " << ShownText(Require(words[1], true)) << "\n";
    } else if (command == "where") {
        Expect(words, 2, 2, "where NAME");
        PrintRect(out_, words[1], Require(words[1], true).rect().WorldBounds());
    } else if (command == "active") {
        Expect(words, 2, 2, "active NAME");
        // The search includes inactive objects, without which this could never print "false". As
        // active ones are found first, it speaks for an active object if there is one of that
        // name.
        out_ << words[1] << ": " << (Require(words[1], true).activeInHierarchy() ? "true" : "false")
             << "\n";
    } else if (command == "var") {
        Expect(words, 2, 2, "var FIELD");
        // With no lookup set, every field is reported as unknown.
        auto value = Lookup() ? Lookup()(words[1]) : std::nullopt;
        if (!value) {
            throw ScriptError("no variable named " + Quote(words[1]));
        }
        out_ << words[1] << ": " << *value << "\n";
    } else if (command == "shot") {
        Expect(words, 2, 2, "shot FILE.png");
        if (std::string failure = backend_.SaveScreenshot(words[1]); !failure.empty()) {
            throw ScriptError("no screenshot: " + failure);
        }
    } else {
        throw ScriptError("unknown command " + Quote(command));
    }
    // A finished line's output is passed on before the next line starts, which may play for a long
    // time.
    out_.flush();
}

}  // namespace engine
