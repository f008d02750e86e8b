#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/serial/FormatError.h"
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Typed, checked access to the members of an object read from a stream. The object's
// class is matched by type name alone: any library name is accepted. Every mismatch
// throws FormatError naming the class and member.
class ObjectView {
  public:
    ObjectView(const Value& value, std::string_view className);

    const Object& object() const { return *object_; }
    const Value& Member(std::string_view name) const;
    bool Bool(std::string_view name) const { return Get<bool>(name, "a Boolean"); }
    std::int32_t Int32(std::string_view name) const { return Get<std::int32_t>(name, "an Int32"); }
    float Single(std::string_view name) const { return Get<float>(name, "a Single"); }
    // A string member: null stays null.
    StringPtr String(std::string_view name) const;

  private:
    template <class T>
    const T& Get(std::string_view name, const char* kind) const {
        const Value& value = Member(name);
        if (const T* held = std::get_if<T>(&value)) {
            return *held;
        }
        throw Mismatch(name, kind);
    }

    FormatError Mismatch(std::string_view name, const char* kind) const;

    const Object* object_;
    mutable std::size_t next_ = 0;
};

}  // namespace engine::nrbf
