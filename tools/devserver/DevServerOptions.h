#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tavik::devserver {

// How the stand-in runs. It only ever listens on the loopback address.
struct DevServerOptions {
    static constexpr const char* LOOPBACK = "127.0.0.1";

    std::string bindAddress = LOOPBACK;
    int port = 8765; // 0 picks a free port
    std::string outFile;
    std::size_t maxHeadBytes = 8 * 1024;
    std::size_t maxBodyBytes = 64 * 1024;
    std::size_t maxConnections = 64;
    std::chrono::milliseconds idleTimeout{10'000};
};

// The options of a command line "--port P --out FILE [--bind 127.0.0.1] [--max-body-bytes N]",
// or none with the reason in `error`.
std::optional<DevServerOptions> ParseDevServerArguments(const std::vector<std::string>& arguments,
                                                        std::string& error);

inline constexpr const char* DEV_SERVER_USAGE =
    "usage: tavik-devserver --port P --out FILE [--bind 127.0.0.1] [--max-body-bytes N]";

} // namespace tavik::devserver
