#pragma once

#include <cstdint>

namespace engine::nrbf {

// Record kinds of the stream; only those our save files use are read or written.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

// How a member's type is described in class metadata.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// The primitive types our records hold.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Int32 = 8,
    Single = 11,
    UInt32 = 15,
};

}  // namespace engine::nrbf
