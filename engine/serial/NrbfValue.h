#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serial/NrbfTypes.h"

namespace engine::nrbf {

// The declared type of a class member or of an array's elements.
struct MemberType {
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive and PrimitiveArray
    std::string className;                           // SystemClass and Class
    std::string library;                             // Class only

    static MemberType Primitive(PrimitiveType type) {
        return {BinaryType::Primitive, type, {}, {}};
    }
    static MemberType String() { return {BinaryType::String, {}, {}, {}}; }
    static MemberType PrimitiveArray(PrimitiveType type) {
        return {BinaryType::PrimitiveArray, type, {}, {}};
    }
    static MemberType SystemClass(std::string name) {
        return {BinaryType::SystemClass, {}, std::move(name), {}};
    }
    static MemberType Class(std::string name, std::string library) {
        return {BinaryType::Class, {}, std::move(name), std::move(library)};
    }
};

// A class as the stream records it. A class without a library is a system class.
struct ClassInfo {
    std::string name;
    std::string library;
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
    bool valueType = false;  // written inline in its slot rather than by reference
};

struct Null {
    bool operator==(const Null&) const = default;
};

struct Object;
struct UInt32Array;
struct ObjectArray;

// Shared pointers carry object identity: the same pointer twice is one object in the
// stream, written once and referred to after.
using StringPtr = std::shared_ptr<const std::string>;
using ObjectPtr = std::shared_ptr<const Object>;
using UInt32ArrayPtr = std::shared_ptr<const UInt32Array>;
using ObjectArrayPtr = std::shared_ptr<const ObjectArray>;

using Value = std::variant<Null, bool, std::int32_t, float, StringPtr, ObjectPtr, UInt32ArrayPtr,
                           ObjectArrayPtr>;

// An instance of a class: one value per member of its class, in member order.
struct Object {
    std::shared_ptr<const ClassInfo> classInfo;
    std::vector<Value> members;

    // The value of the member called `name`, or nullptr when the class has none.
    const Value* Find(std::string_view name) const;
};

struct UInt32Array {
    std::vector<std::uint32_t> items;
};

// A one-dimensional array of class instances (or nulls).
struct ObjectArray {
    MemberType elementType;
    std::vector<Value> items;
};

}  // namespace engine::nrbf
