/*
 * Reads a whole file into memory after making sure it is a regular one within a size limit. The
 * file is opened first and checked through its descriptor, so the check and the reads concern the
 * same file even if the path is replaced meanwhile. The size found then sets the first buffer, but
 * reading goes on until the file ends, the limit is reached or a read fails.
 */
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavik {

std::string FileKindName(mode_t mode) {
    if (S_ISREG(mode)) {
        return "a regular file";
    }
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO (named pipe)";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    return "not a regular file";
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error,
                                           RegularFileRead how) {
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    if (!how.followLinks) {
        flags |= O_NOFOLLOW;
    }
    const int fd = open(path.c_str(), flags);
    if (fd < 0) {
        // Saved because lstat may overwrite errno.
        const int failure = errno;
        struct stat info {};
        // ELOOP also comes from too many links among the folders of the path, so lstat confirms
        // that its last part is itself a link.
        if (failure == ELOOP && !how.followLinks && lstat(path.c_str(), &info) == 0 &&
            S_ISLNK(info.st_mode)) {
            error = "is a symbolic link, which is not followed";
        } else {
            error = std::strerror(failure);
        }
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> text;
    if (fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "is " + FileKindName(info.st_mode) + ", not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > how.maxBytes) {
        error = "is " + std::to_string(info.st_size) + " bytes long, more than the " +
                std::to_string(how.maxBytes) + " allowed";
    } else {
        std::string read(static_cast<std::size_t>(info.st_size), '\0');
        std::size_t done = 0;
        for (;;) {
            if (done == read.size()) {
                // The file may have grown since fstat: read on up to the limit.
                if (read.size() >= how.maxBytes) {
                    // The buffer is full at the limit: trying for one byte more tells a file of
                    // exactly maxBytes from a longer one.
                    char probe = 0;
                    if (::read(fd, &probe, 1) > 0) {
                        error = "grew past the " + std::to_string(how.maxBytes) +
                                " bytes allowed while it was read";
                        break;
                    }
                    read.resize(done);
                    text = std::move(read);
                    break;
                }
                // A 100-byte file fills its buffer at once; the buffer grows to 4296, the next
                // read returns 0 and the text is cut back to 100. The added 4096 lets a buffer of
                // size 0 grow too.
                read.resize(std::min(how.maxBytes, read.size() * 2 + 4096));
            }
            const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                error = std::strerror(errno);
                break;
            }
            // End of file; one that shrank since fstat gives its shorter text.
            if (n == 0) {
                read.resize(done);
                text = std::move(read);
                break;
            }
            done += static_cast<std::size_t>(n);
        }
    }
    close(fd);
    return text;
}

} // namespace tavik
