/*
 * Keeps a window's place in a small JSON file and adapts it to the displays present at the next
 * start. Save and Load share the same member names, so a change to one needs the other. Sizes are
 * limited by FitOnDisplays, not by Load.
 */
#include "platform/sdl/WindowPlacement.h"

#include "platform/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

namespace tavik {
namespace {

// How much of the window's top edge must lie on a display for the player to grab it.
constexpr int GRAB_WIDTH = 64;
constexpr int GRAB_HEIGHT = 16;

// Edges that merely touch do not overlap: a strip starting at x = 1920 is off a display covering 0
// to 1919.
bool Overlaps(const ScreenArea& area, int x, int y, int width, int height) {
    return x < area.x + area.width && area.x < x + width && y < area.y + area.height &&
           area.y < y + height;
}

} // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        return std::nullopt;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object either, so both
    // cases end in the warning below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        Log::Warning("[Window] Ignoring the unreadable " + file.string());
        return std::nullopt;
    }
    WindowPlacement placement;
    for (auto [name, member] :
         {std::pair{"x", &placement.x}, std::pair{"y", &placement.y},
          std::pair{"width", &placement.width}, std::pair{"height", &placement.height}}) {
        // One missing or fractional number rejects the whole file, so a half-filled placement is
        // never returned.
        const auto found = json.find(name);
        if (found == json.end() || !found->is_number_integer()) {
            Log::Warning("[Window] Ignoring " + file.string() + ": no whole number " + name);
            return std::nullopt;
        }
        *member = found->get<int>();
    }
    placement.fullscreen = json.value("fullscreen", false);
    return placement;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
    const nlohmann::ordered_json json{
        {"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        // The block closes the stream before the rename; flushing first brings out write errors
        // while the old file is still untouched.
        std::ofstream out(temporary, std::ios::trunc);
        out << json.dump(2) << "\n";
        if (!out.flush()) {
            Log::Warning("[Window] Cannot write " + temporary.string());
            return false;
        }
    }
    std::error_code error;
    // Like every file of the player's data, the owner's only.
    std::filesystem::permissions(
        temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, error);
    std::filesystem::rename(temporary, file, error);
    if (error) {
        Log::Warning("[Window] Cannot write " + file.string() + ": " + error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<WindowPlacement> FitOnDisplays(WindowPlacement placement,
                                             const std::vector<ScreenArea>& displays, int minWidth,
                                             int minHeight) {
    if (displays.empty()) {
        return std::nullopt;
    }
    // Tests a strip in the middle of the top edge. A window 540 wide at x = 1800 has it from 2038
    // to 2102, off a lone 1920-wide display, so it is centred although its left part would show.
    const auto grabbed = std::find_if(displays.begin(), displays.end(), [&](const ScreenArea& a) {
        return Overlaps(a, placement.x + placement.width / 2 - GRAB_WIDTH / 2, placement.y,
                        GRAB_WIDTH, GRAB_HEIGHT);
    });
    const ScreenArea& area = grabbed != displays.end() ? *grabbed : displays.front();
    // The inner max keeps the bounds in order, as std::clamp requires: on a display narrower than
    // the minimum, the minimum wins.
    placement.width = std::clamp(placement.width, minWidth, std::max(minWidth, area.width));
    placement.height = std::clamp(placement.height, minHeight, std::max(minHeight, area.height));
    if (grabbed == displays.end()) {
        // Uses the size already limited above; centring the old size could start the window left
        // of the display.
        placement.x = area.x + (area.width - placement.width) / 2;
        placement.y = area.y + (area.height - placement.height) / 2;
    }
    return placement;
}

} // namespace tavik
