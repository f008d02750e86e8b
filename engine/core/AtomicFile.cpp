#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

namespace engine::AtomicFile {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

// Closes on scope exit unless released; errors from an early close do not matter then.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Closes now and reports the error a late write-back may show only here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0 ? 0 : errno;
    }

  private:
    int fd_;
};

int WriteAll(int fd, std::span<const std::byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

int WriteAndFlush(const std::filesystem::path& temporary, std::span<const std::byte> bytes) {
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) {
        return errno;
    }
    if (const int error = WriteAll(file.get(), bytes)) {
        return error;
    }
    if (::fsync(file.get()) != 0) {
        return errno;
    }
    return file.Close();
}

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? "." : folder;
}

void FlushFolder(const std::filesystem::path& path) {
    FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder; the rename has happened all the same.
    if (folder.get() >= 0 && ::fsync(folder.get()) != 0 && errno != EINVAL) {
        Fail("could not flush the folder of", path, errno);
    }
}

}  // namespace

namespace {

std::uint64_t written = 0;

}  // namespace

std::uint64_t WriteCount() {
    return written;
}

void Write(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    if (const int error = WriteAndFlush(temporary, bytes)) {
        ::unlink(temporary.c_str());
        Fail("could not write", path, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        Fail("could not replace", path, error);
    }
    FlushFolder(path);
    ++written;
}

std::vector<std::byte> Read(const std::filesystem::path& path, std::size_t maxSize) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0) {
        Fail("could not read", path, errno);
    }
    if (static_cast<std::size_t>(status.st_size) > maxSize) {
        Fail("too large to read:", path, EFBIG);
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            Fail("could not read", path, errno);
        }
        if (got == 0) {
            break;  // the file shrank meanwhile
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

std::filesystem::path MoveAside(const std::filesystem::path& path) {
    for (int number = 1;; ++number) {
        std::filesystem::path aside = path;
        aside += ".unreadable-" + std::to_string(number);
        // A hard link fails rather than replace an existing name, so an earlier copy is safe.
        if (::link(path.c_str(), aside.c_str()) == 0) {
            ::unlink(path.c_str());
            return aside;
        }
        if (errno == EEXIST) {
            continue;
        }
        // Some file systems (and folders) take no hard links: rename to a name still free.
        struct stat taken {};
        if (::lstat(aside.c_str(), &taken) == 0) {
            continue;
        }
        if (errno != ENOENT || ::rename(path.c_str(), aside.c_str()) != 0) {
            Fail("could not move aside", path, errno);
        }
        return aside;
    }
}

}  // namespace engine::AtomicFile
