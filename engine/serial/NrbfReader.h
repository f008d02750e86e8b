#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "engine/serial/NrbfValue.h"

namespace engine::nrbf {

// Limits that keep a hostile stream from exhausting the stack or memory.
inline constexpr int kMaxDepth = 32;                    // nested objects, inline or by reference
inline constexpr std::size_t kMaxArraySlots = 1 << 20;  // all array elements of one stream

// Whether a stream may name a library so: the one rule for reading and writing saves.
bool IsReadableLibraryName(std::string_view name);

// Reads one serialised object graph and returns its root object. Reading stops at the
// message end; bytes after it are ignored. Throws FormatError on anything malformed:
// unknown or unsupported records, dangling or mistyped references, cycles, records that
// nothing refers to, and streams cut short.
ObjectPtr ReadNrbf(std::span<const std::byte> bytes);

}  // namespace engine::nrbf
