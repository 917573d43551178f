#pragma once

#include <string>

namespace tavik {

// Why the player's changes cannot reach storage at the moment.
struct StorageProblem {
    enum class Cause {
        ReadOnly, // the file or the disk only allows reading
        NoAccess, // the folder or the file refuses writing to this user
        DiskFull,
        Other,
    };

    Cause cause = Cause::Other;
    // The folder the changes should go to.
    std::string folder{};
    // The system's own words for it.
    std::string detail{};

    bool operator==(const StorageProblem&) const = default;
};

} // namespace tavik
