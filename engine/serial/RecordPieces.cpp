/*
 * Builds single records and record parts straight into bytes, with no object graph. The caller
 * supplies library ids through a callback, which is asked for each class-typed member in member
 * order and then for the class's own library.
 */
#include "engine/serial/RecordPieces.h"

#include "engine/serial/NrbfTypes.h"

namespace engine::nrbf {

void WriteTypeInfo(ByteWriter& out, const MemberType& type, const LibraryIds& libraryIds) {
    // Kinds that reach the default carry no extra information, so nothing is written for them.
    switch (type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            out.U8(static_cast<std::uint8_t>(type.primitive));
            break;
        case BinaryType::SystemClass:
            out.String(type.className);
            break;
        case BinaryType::Class:
            out.String(type.className);
            out.I32(libraryIds(type.library));
            break;
        default:
            break;
    }
}

std::vector<std::byte> ClassMetadata(const ClassInfo& info, const LibraryIds& libraryIds) {
    ByteWriter out;
    out.String(info.name);
    out.I32(static_cast<std::int32_t>(info.memberNames.size()));
    for (const std::string& name : info.memberNames) {
        out.String(name);
    }
    // All the type tags come first and the extra information follows in a second pass, in the same
    // member order. Merging the loops would interleave them and change the layout.
    for (const MemberType& type : info.memberTypes) {
        out.U8(static_cast<std::uint8_t>(type.binaryType));
    }
    for (const MemberType& type : info.memberTypes) {
        WriteTypeInfo(out, type, libraryIds);
    }
    // An empty library marks a system class, whose metadata ends without an id.
    if (!info.library.empty()) {
        out.I32(libraryIds(info.library));
    }
    return out.Take();
}

void WriteStreamHeader(ByteWriter& out, std::int32_t rootId) {
    out.U8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
    out.I32(rootId);
    out.I32(-1);  // header id
    out.I32(1);   // version 1.0
    out.I32(0);
}

void WriteLibrary(ByteWriter& out, std::int32_t id, std::string_view name) {
    out.U8(static_cast<std::uint8_t>(RecordType::BinaryLibrary));
    out.I32(id);
    out.String(name);
}

}  // namespace engine::nrbf
