#include "engine/serial/TypeName.h"

namespace engine::nrbf {

std::string TypeNameWithoutLibraries(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    int depth = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        // Generic arguments sit in "[[Name, Library]]": a comma at an even depth starts the
        // argument's library name, which runs to the bracket that closes the argument.
        if (c == ',' && depth >= 2 && depth % 2 == 0) {
            const std::size_t close = name.find(']', i);
            if (close == std::string_view::npos) {
                break;
            }
            i = close - 1;
            continue;
        }
        out += c;
    }
    return out;
}

bool SameTypeName(std::string_view a, std::string_view b) {
    return a == b || TypeNameWithoutLibraries(a) == TypeNameWithoutLibraries(b);
}

}  // namespace engine::nrbf
