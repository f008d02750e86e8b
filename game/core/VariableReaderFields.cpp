/*
 * Looks up a value by name and returns it as text. Names starting with "s2:" are sought in the
 * live season-2 record and then among the season-2 statics; other names go through a table of
 * readers over the VariableReader instance. An unknown name, or a store name while no
 * VariableReader exists, gives nullopt rather than an empty string, which is a valid value for a
 * text field.
 */
#include "game/core/VariableReaderFields.h"

#include <functional>
#include <map>
#include <sstream>

#include "game/core/VariableReader.h"
#include "game/save/Season2Save.h"
#include "game/state/RunState.h"

namespace game {
namespace {

std::string Flag(bool value) {
    return value ? "true" : "false";
}

using Reader = std::function<std::string(const VariableReader&)>;

// Built on the first call and kept. The readers take the store as an argument instead of holding
// it, so each lookup sees current values and works with whichever instance exists then. A field
// added to VariableReader can't be found here until it gets an entry.
const std::map<std::string, Reader>& Fields() {
    static const std::map<std::string, Reader> fields = {
        {"loadedGame", [](const VariableReader& v) { return Flag(v.loadedGame); }},
        {"tmp_newAmount", [](const VariableReader& v) { return v.GET_tmpAm().str(); }},
        {"glimboReader", [](const VariableReader& v) { return v.glimboReader.str(); }},
        {"x423ewedw", [](const VariableReader& v) { return v.x423ewedw.str(); }},
        {"xpReader", [](const VariableReader& v) { return v.xpReader.str(); }},
        {"levelReader", [](const VariableReader& v) { return v.levelReader.str(); }},
        {"xpNeedReader", [](const VariableReader& v) { return v.xpNeedReader.str(); }},
        {"multiplier", [](const VariableReader& v) { return v.multiplier.str(); }},
        {"xp_multiplier", [](const VariableReader& v) { return v.xp_multiplier.str(); }},
        {"music", [](const VariableReader& v) { return Flag(v.music); }},
        {"fxs", [](const VariableReader& v) { return Flag(v.fxs); }},
        {"graphics", [](const VariableReader& v) { return Flag(v.graphics); }},
        {"equippedSEShat", [](const VariableReader& v) { return Flag(v.equippedSEShat); }},
        {"currentCostume", [](const VariableReader& v) { return v.currentCostume; }},
        {"costumeEquipped", [](const VariableReader& v) { return Flag(v.costumeEquipped); }},
        {"displayedWelcome", [](const VariableReader& v) { return Flag(v.displayedWelcome); }},
        {"loadingGame", [](const VariableReader& v) { return v.loadingGame; }},
    };
    return fields;
}

// A member of the live season-2 record by its name in the file.
std::optional<std::string> Season2Member(std::string_view name) {
    for (const Season2Field& field : Season2Fields()) {
        if (field.name == name) {
            return std::visit(
                [](auto member) {
                    const auto& value = state::run.season2.*member;
                    // The visited members differ in type, and std::to_string would turn a bool
                    // into 1 or 0, so flags take their own branch. The decay strips the const
                    // reference that would make the comparison with bool fail.
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, bool>) {
                        return Flag(value);
                    } else {
                        return std::to_string(value);
                    }
                },
                field.member);
        }
    }
    return std::nullopt;
}

// The shop's unsaved season-2 statics by name.
std::optional<std::string> Season2Static(std::string_view name) {
    const Season2Statics& s = state::run.season2Statics;
    // Rebuilt on each call because it holds copies of the values; a static map would go on
    // returning those of the first call.
    const std::map<std::string_view, double, std::less<>> values = {
        {"prevboomlevel", s.prevboomlevel},
        {"boomEvent", s.boomEvent},
        {"boomClicksNeeded", s.boomClicksNeeded},
        {"maxboomPrize", s.maxboomPrize},
        {"boomTimer", s.boomTimer},
        {"boomClicksAsec", s.boomClicksAsec},
        {"powerAmount", s.powerAmount},
        {"powerCapacity", s.powerCapacity},
        {"powertimer", s.powertimer},
        {"wheelTimer", s.wheelTimer},
        {"wheelappearAt", s.wheelappearAt},
        {"wheelwinAmount", s.wheelwinAmount},
        {"planeEvent", s.planeEvent},
        {"planeCash", s.planeCash},
        {"planeTimer", s.planeTimer},
    };
    const auto found = values.find(name);
    if (found == values.end()) {
        return std::nullopt;
    }
    // The stream writes six significant digits, so 216.66667 becomes 216.667 and 5 stays 5, where
    // std::to_string would pad with zeros.
    std::ostringstream text;
    text << found->second;
    return text.str();
}

constexpr std::string_view kSeason2Prefix = "s2:";

}  // namespace

std::optional<std::string> VariableReaderField(const std::string& field) {
    if (field.starts_with(kSeason2Prefix)) {
        // "s2:boomTimer" becomes "boomTimer". The view points into field, so it mustn't outlive
        // this call. A record member is found before a static of the same name.
        const std::string_view name = std::string_view(field).substr(kSeason2Prefix.size());
        if (auto member = Season2Member(name)) {
            return member;
        }
        return Season2Static(name);
    }
    const VariableReader* store = VariableReader::Instance();
    auto it = Fields().find(field);
    if (!store || it == Fields().end()) {
        return std::nullopt;
    }
    return it->second(*store);
}

}  // namespace game
