#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Limits that keep a hostile stream from exhausting the stack, memory or time. A real save
// is a few kilobytes of about a hundred records: nine shop items in a list of capacity 16,
// numbers of a few words. A stream past any limit is refused as soon as it passes it, not
// once it has been read whole.
inline constexpr int kMaxDepth = 32;                    // nested objects, inline or by reference
inline constexpr std::size_t kMaxArraySlots = 1 << 16;  // all array elements of one stream
inline constexpr std::size_t kMaxStreamBytes = 4 << 20;
inline constexpr std::size_t kMaxRecords = 1 << 13;       // libraries, objects, strings and arrays
inline constexpr std::size_t kMaxRecordBytes = 16 << 20;  // memory the records read may take

// Whether a stream may name a library so: the one rule for reading and writing saves.
bool IsReadableLibraryName(std::string_view name);

// Reads one serialised object graph and returns its root object. Reading stops at the
// message end; bytes after it are ignored. Throws FormatError on anything malformed:
// unknown or unsupported records, dangling or mistyped references, cycles, records that
// nothing refers to, streams cut short, and streams past the limits above.
ObjectPtr ReadNrbf(std::span<const std::byte> bytes);

}  // namespace engine::nrbf
