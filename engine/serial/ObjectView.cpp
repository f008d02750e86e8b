/*
 * Resolves a value to an object once, in the constructor, and then reads its members by name. The
 * typed getters go through Member, which scans from a cursor kept between calls, so reading in
 * stored order takes one comparison each. The view keeps a raw pointer, so the object must outlive
 * it.
 */
#include "engine/serial/ObjectView.h"

#include <algorithm>

#include "engine/serial/TypeName.h"

namespace engine::nrbf {

ObjectView::ObjectView(const Value& value, std::string_view className) {
    const auto* object = std::get_if<ObjectPtr>(&value);
    if (object == nullptr || *object == nullptr) {
        throw FormatError("expected an object of class " + std::string(className));
    }
    if (!SameTypeName((*object)->classInfo->name, className)) {
        throw FormatError("expected class " + std::string(className) + ", found " +
                          (*object)->classInfo->name);
    }
    object_ = object->get();
}

const Value& ObjectView::Member(std::string_view name) const {
    // Members are mostly asked for in their stored order: look after the last one first.
    const auto& names = object_->classInfo->memberNames;
    // The shorter length bounds both vectors; with no members the loop is skipped, so the modulo
    // never divides by zero.
    const std::size_t count = std::min(names.size(), object_->members.size());
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t i = (next_ + step) % count;
        if (names[i] == name) {
            // May equal count after the last member; the modulo above then wraps the next search
            // to index 0.
            next_ = i + 1;
            return object_->members[i];
        }
    }
    throw FormatError(object_->classInfo->name + " has no member " + std::string(name));
}

StringPtr ObjectView::String(std::string_view name) const {
    const Value& value = Member(name);
    // Null has to be caught here, since Get would report it as a mismatch.
    if (std::holds_alternative<Null>(value)) {
        return nullptr;
    }
    return Get<StringPtr>(name, "a string");
}

FormatError ObjectView::Mismatch(std::string_view name, const char* kind) const {
    return FormatError("member " + std::string(name) + " of " + object_->classInfo->name +
                       " is not " + kind);
}

}  // namespace engine::nrbf
