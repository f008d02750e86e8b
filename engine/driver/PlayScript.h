#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Application;
class Backend;
class GameObject;

// Plays a session from a script, one command a line, against the real game. The first
// bad line stops the script with a message naming it; so does a quit request.
class PlayScript {
  public:
    using VariableLookup = std::function<std::optional<std::string>(const std::string& field)>;

    PlayScript(Application& app, Backend& backend, std::ostream& out);

    // 0 when every line ran; 1 after printing the failing line's message to `err`.
    int Run(std::istream& script, std::ostream& err);

    // The game tells the driver how to read its variable store (for `var`).
    static void SetVariableLookup(VariableLookup lookup);

    // Finds by name in hierarchy order, active objects first.
    static GameObject* Find(const std::string& name, bool includeInactive);

  private:
    void Execute(const std::vector<std::string>& words, const std::string& line);
    // One frame; a quit request ends the script there.
    void Step();
    void Frames(long count);
    void LoadScene(const std::string& name);
    void Tap(GameObject& object);
    void TapAll(const std::string& name);
    void Swipe(float x1, float y1, float x2, float y2);
    void Type(GameObject& object, const std::string& text);

    Application& app_;
    Backend& backend_;
    std::ostream& out_;
};

}  // namespace engine
