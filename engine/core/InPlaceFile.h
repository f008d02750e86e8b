#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>

#include "engine/core/KeptFile.h"

namespace engine {

// A small kept file rewritten many times a second (on every tap), so each write must be
// cheap: the bytes go over the file in place through an open descriptor, after the same
// bytes went to a side copy "NAME.next" the same way. A kill at any moment leaves one of the
// two whole: the file, or the side copy of the write that was cut short, which a load reads
// when the file cannot be read. Writes reach the disk at most once a flush interval (by the
// options' clock) while they come, so a power cut loses at most that much. Backups and the
// setting aside of an unreadable file are the KeptFile's.
class InPlaceFile {
  public:
    InPlaceFile(std::filesystem::path path, KeptFile::Options options, double flushSeconds = 1);
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;
    ~InPlaceFile();

    // As KeptFile::Load; an unreadable file whose side copy reads is taken from the side
    // copy, newer than any backup. What it went on from is written back as the file.
    KeptFile::Loaded Load(const KeptFile::Reader& read);
    // Throws std::system_error when the bytes cannot be written; what was there stays whole.
    void Write(std::span<const std::byte> bytes);
    // Sends what was written to the disk when the last flush is an interval old; returns
    // whether it did. Throws std::system_error.
    bool FlushWhenDue();
    // Sends what was written to the disk now. Throws std::system_error.
    void Flush();
    bool HasGoodFile() const { return kept_.HasGoodFile(); }

    const std::filesystem::path& sidePath() const { return side_.path; }

  private:
    // One file kept open for writing in place; reopened when its name no longer leads to it
    // (moved aside, deleted or replaced meanwhile).
    struct Descriptor {
        std::filesystem::path path;
        int fd = -1;
        std::size_t size = 0;

        void Write(std::span<const std::byte> bytes);
        void Flush() const;
        void Close();
        bool StillAtPath() const;
    };

    void WriteKept(std::span<const std::byte> bytes);
    bool ReadSide(const KeptFile::Reader& read, KeptFile::Loaded& loaded) const;

    Descriptor file_;
    Descriptor side_;
    KeptFile kept_;
    std::function<double()> clock_;
    double flushSeconds_;
    double lastFlush_;
    bool unflushed_ = false;
};

}  // namespace engine
