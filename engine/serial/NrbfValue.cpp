/*
 * Looks a member's value up by name, walking the class's names and the object's values in step.
 */
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

const Value* Object::Find(std::string_view name) const {
    const auto& names = classInfo->memberNames;
    for (std::size_t i = 0; i < names.size() && i < members.size(); ++i) {
        if (names[i] == name) {
            return &members[i];
        }
    }
    return nullptr;
}

}  // namespace engine::nrbf
