#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine::AtomicFile {

// Replaces `path` with `bytes` so that a crash at any moment leaves either the old file or
// the new one: the bytes go to a temporary file in the same folder, of a name no other
// writer uses, are flushed to disk and renamed over the old file, and the folder is flushed. On
// failure (disk full, read-only folder) the old file is untouched, the temporary file is removed
// and std::system_error says what went wrong.
void Write(const std::filesystem::path& path, std::span<const std::byte> bytes);

// Removes the temporary files that writers of `path` killed mid-write left beside it. Only
// for a file no other process is writing: its write would then fail.
void RemoveLeftovers(const std::filesystem::path& path);

inline constexpr std::size_t kMaxReadSize = 64 << 20;

// How many files Write() has replaced in this run; a platform whose folder lives in memory
// copies it to storage when this changes.
std::uint64_t WriteCount();

// The whole file. Throws std::system_error when it cannot be read, and also when it is
// larger than `maxSize` (no file of the player's comes near the default).
std::vector<std::byte> Read(const std::filesystem::path& path, std::size_t maxSize = kMaxReadSize);

// Moves an unreadable file out of the way so that it is kept, never overwritten:
// "NAME.unreadable-1", or the next free number, by hard link or else by rename. Returns the
// new path; throws std::system_error when neither works, and the file is then untouched.
std::filesystem::path MoveAside(const std::filesystem::path& path);

}  // namespace engine::AtomicFile
