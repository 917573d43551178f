#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace tavik {

// Where the window was and how big, in screen points, kept across starts. The size and position
// are those of the window when not fullscreen, so leaving fullscreen after a start restores them.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;

    // The placement kept in file; nothing when it is missing or unreadable (the window then takes
    // its default place).
    static std::optional<WindowPlacement> Load(const std::filesystem::path& file);
    // Writes it to file through a temporary beside it, so a crash never leaves half a file. False
    // (with a warning line) when it cannot.
    bool Save(const std::filesystem::path& file) const;
};

// A rectangle of the desktop in screen points (a display's usable area).
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The placement made to fit the displays there are now: no larger than the display it is on and
// at least minWidth × minHeight; a window whose title bar would sit on no display (a display
// unplugged since) is centred on the first. Nothing when there is no display at all.
std::optional<WindowPlacement> FitOnDisplays(WindowPlacement placement,
                                             const std::vector<ScreenArea>& displays, int minWidth,
                                             int minHeight);

} // namespace tavik
