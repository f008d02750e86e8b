#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/serial/ByteWriter.h"
#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Pieces for writers that lay out a known record directly rather than through a graph.

using LibraryIds = std::function<std::int32_t(std::string_view library)>;

// A class's metadata as a stream records it after the object's id: its name, member names
// and types, then its library's id unless it is a system class. Writers of a known record
// make it once and copy it; their readers compare it.
std::vector<std::byte> ClassMetadata(const ClassInfo& info, const LibraryIds& libraryIds);

// The extra type information that follows a member's or an array's binary type.
void WriteTypeInfo(ByteWriter& out, const MemberType& type, const LibraryIds& libraryIds);

// The stream's header record, naming its root object.
void WriteStreamHeader(ByteWriter& out, std::int32_t rootId);
void WriteLibrary(ByteWriter& out, std::int32_t id, std::string_view name);

}  // namespace engine::nrbf
