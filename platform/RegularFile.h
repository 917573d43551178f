#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/types.h>

namespace tavik {

// What kind of file a mode names, for messages: "a directory", "a FIFO (named pipe)", ...
std::string FileKindName(mode_t mode);

struct RegularFileRead {
    // Content shipped with the game may be installed as links; the player's own files may not.
    bool followLinks = true;
    std::size_t maxBytes = 64 * 1024 * 1024;
};

// The whole text of a regular file. Anything else (a FIFO, a device, a directory, a link when
// links are not followed) is refused at once without waiting on it, as is a file past the size
// limit; `error` then says why, without the path.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error,
                                           RegularFileRead how = {});

} // namespace tavik
