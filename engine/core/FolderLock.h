#pragma once

#include <filesystem>

namespace engine {

// Keeps a folder to one process at a time: a lock on a file in it that the system drops
// with the process however it ends, so a crash never shuts the next launch out.
class FolderLock {
  public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the folder for this process until the lock is destroyed; a folder it held
    // before is let go first. False when another
    // process holds it. A folder that takes no lock (read-only, or on a file system
    // without locks) is used all the same, with a warning in the log.
    bool Take(const std::filesystem::path& folder);

  private:
    void Release();

    int fd_ = -1;
};

}  // namespace engine
