/*
 * Collects the machine's facts once, at construction, and afterwards only answers for them; the
 * screen and the keep-awake wish are what can change later. Each fact has a fallback, so an
 * unusable source does not stop construction. The identifier is the one fact that is also written:
 * it is read from the data directory, checked, and replaced by a fresh random one when it does not
 * pass.
 */
#include "platform/device/DesktopDeviceInfo.h"

#include "platform/Log.h"
#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace tavik {
namespace {

constexpr std::size_t ID_LENGTH = 32;

std::string Trimmed(std::string text) {
    // The unsigned parameter keeps bytes above 127, such as those of UTF-8 letters, out of the
    // trimming; as a signed char they would be negative and so count as blank.
    const auto notSpace = [](unsigned char c) { return c > ' '; };
    while (!text.empty() && !notSpace(text.back())) {
        text.pop_back();
    }
    std::size_t start = 0;
    while (start < text.size() && !notSpace(text[start])) {
        ++start;
    }
    return text.substr(start);
}

constexpr std::size_t MAX_FACT_BYTES = 4096;

std::string ReadModel(const std::filesystem::path& productNameFile) {
    std::string ignored;
    // A sysfs file reports a size of 4096 whatever it holds.
    const std::string model = Trimmed(
        ReadRegularFile(productNameFile, ignored, {.maxBytes = MAX_FACT_BYTES}).value_or(""));
    return model.empty() ? "Desktop" : model;
}

std::string ReadOperatingSystem() {
    utsname names{};
    if (uname(&names) != 0) {
        return "Linux";
    }
    return std::string(names.sysname) + " " + names.release + " " + names.machine;
}

int ReadMemoryMegabytes() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) {
        return 0;
    }
    // totalram counts units of mem_unit bytes, and widening it first keeps the product from
    // overflowing where long has 32 bits: 4194304 units of 4096 bytes give 16384.
    const unsigned long long megabytes =
        static_cast<unsigned long long>(info.totalram) * info.mem_unit / (1024 * 1024);
    return megabytes > INT_MAX ? INT_MAX : static_cast<int>(megabytes);
}

bool IsIdentifier(const std::string& text) {
    return text.size() == ID_LENGTH &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewIdentifier() {
    std::random_device entropy;
    std::string id;
    for (int part = 0; part < 4; ++part) {
        char hex[9];
        // Zero padding makes each of the four parts exactly eight digits, so 0x2a becomes
        // 0000002a; a shorter part would make IsIdentifier reject the stored id at the next start.
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(entropy()));
        id += hex;
    }
    return id;
}

// Written beside the target and renamed over it, so that a crash never leaves a half-written id.
// The partial file is always a new one (a link left in its place is removed, not followed), and
// the rename replaces whatever stands at the id's name, a link included, never its target.
bool WritePrivateFile(const std::filesystem::path& file, const std::string& text,
                      std::string& reason) {
    const std::string partial = file.string() + ".new";
    // A partial file left by an interrupted run would make the O_EXCL open below fail.
    unlink(partial.c_str());
    const int fd =
        open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    // fchmod sets the mode whatever the umask, a short write counts as failure, and fsync puts the
    // bytes on disk before the rename can make them the current id.
    bool saved = fchmod(fd, 0600) == 0 &&
                 write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                 fsync(fd) == 0;
    // Taken before close, which may overwrite errno.
    int error = saved ? 0 : errno;
    close(fd);
    if (saved && std::rename(partial.c_str(), file.c_str()) != 0) {
        saved = false;
        error = errno;
    }
    if (!saved) {
        reason = std::strerror(error);
        std::remove(partial.c_str());
    }
    return saved;
}

std::string LoadOrCreateIdentifier(const std::filesystem::path& dataDir) {
    // Joined to an empty directory, the file name alone would be a path relative to the working
    // directory.
    if (dataDir.empty()) {
        Log::Error("Device: no data directory; the device id lasts for this run only");
        return NewIdentifier();
    }
    const std::filesystem::path file = dataDir / DesktopDeviceInfo::ID_FILE_NAME;
    std::string unreadable;
    const std::optional<std::string> stored =
        ReadRegularFile(file, unreadable, {.followLinks = false, .maxBytes = MAX_FACT_BYTES});
    if (stored) {
        const std::string id = Trimmed(*stored);
        if (IsIdentifier(id)) {
            return id;
        }
        Log::Warning("Device: the device id in " + file.string() +
                     " is unreadable; made a new one");
    } else if (std::error_code ignored;
               std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
        // Nothing is logged when the name is free, as on a first run; symlink_status looks at the
        // link itself, so a dangling link is still reported.
        Log::Warning("Device: " + file.string() + " " + unreadable + "; made a new device id");
    }
    const std::string id = NewIdentifier();
    std::string reason;
    if (!WritePrivateFile(file, id + "\n", reason)) {
        Log::Error("Device: cannot save the device id in " + file.string() + ": " + reason);
    }
    return id;
}

} // namespace

DesktopDeviceInfo::DesktopDeviceInfo(const std::filesystem::path& dataDir,
                                     const std::filesystem::path& productNameFile)
    : model(ReadModel(productNameFile)), operatingSystem(ReadOperatingSystem()),
      uniqueIdentifier(LoadOrCreateIdentifier(dataDir)), memoryMegabytes(ReadMemoryMegabytes()) {}

void DesktopDeviceInfo::SetKeepAwake(bool value) {
    keepAwake = value;
    if (keepAwakeHook) {
        keepAwakeHook(keepAwake);
    }
}

void DesktopDeviceInfo::SetScreen(int width, int height, float dpi) {
    widthPixels = width;
    heightPixels = height;
    dotsPerInch = dpi;
}

float DesktopDeviceInfo::DotsPerInchAsDevice(int width, int height) {
    constexpr double PHONE_INCHES = 5.5;
    constexpr double TABLET_INCHES = 9.7;
    constexpr double TABLET_SHAPE = 2.0 / 3.0;
    if (width <= 0 || height <= 0) {
        return 160;
    }
    // Short side over long side, so turning the window changes nothing: 1080x1920 gives 0.5625, a
    // phone, and about 400 dpi; 1536x2048 gives 0.75, a tablet, and about 264. Exactly 2:3 still
    // counts as a phone.
    const double shape = static_cast<double>(std::min(width, height)) / std::max(width, height);
    const double inches = shape > TABLET_SHAPE ? TABLET_INCHES : PHONE_INCHES;
    return static_cast<float>(std::hypot(width, height) / inches);
}

void DesktopDeviceInfo::SetKeepAwakeHook(std::function<void(bool)> hook) {
    keepAwakeHook = std::move(hook);
    if (keepAwakeHook) {
        keepAwakeHook(keepAwake);
    }
}

} // namespace tavik
