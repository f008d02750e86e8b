#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.parent_path();
    return folder.empty() ? "." : folder;
}

std::string TemporaryPrefix(const std::filesystem::path& path) {
    return path.filename().string() + ".tmp-";
}

// A temporary file beside `path` that no other writer uses: the name holds this process's
// id and a count, and a name that is taken (left by a process that died) is passed over.
// Returns the open file, or -1 with errno set.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static std::atomic<unsigned> count{0};
    while (true) {
        temporary = FolderOf(path) / (TemporaryPrefix(path) + std::to_string(::getpid()) + "-" +
                                      std::to_string(count++));
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
}

int WriteAndFlush(FileDescriptor& file, std::span<const std::byte> bytes) {
    if (const int error = WriteAll(file.get(), bytes)) {
        return error;
    }
    if (::fsync(file.get()) != 0) {
        return errno;
    }
    return file.Close();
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
    std::filesystem::path temporary;
    FileDescriptor file(CreateTemporary(path, temporary));
    if (file.get() < 0) {
        Fail("could not write", path, errno);
    }
    if (const int error = WriteAndFlush(file, bytes)) {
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

void RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    for (std::filesystem::directory_iterator it(FolderOf(path), error), end; !error && it != end;
         it.increment(error)) {
        if (it->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;  // gone meanwhile, or not ours to remove: no harm either way
            std::filesystem::remove(it->path(), ignored);
        }
    }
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
