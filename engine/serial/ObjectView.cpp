#include "engine/serial/ObjectView.h"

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
    if (const Value* value = object_->Find(name)) {
        return *value;
    }
    throw FormatError(object_->classInfo->name + " has no member " + std::string(name));
}

StringPtr ObjectView::String(std::string_view name) const {
    const Value& value = Member(name);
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
