#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tavik {

// What the renderer knows of a sprite before drawing it: its SVG file, its natural size and, for
// sliced sprites, the border (left, top, right, bottom, in natural pixels) that keeps its size
// while the middle stretches.
struct SpriteInfo {
    std::filesystem::path file;
    int width = 0;
    int height = 0;
    int borderLeft = 0;
    int borderTop = 0;
    int borderRight = 0;
    int borderBottom = 0;

    bool HasBorder() const {
        return borderLeft > 0 || borderTop > 0 || borderRight > 0 || borderBottom > 0;
    }
};

// The sprite index of a folder ("atlas.json" beside the SVG files).
class SpriteAtlas {
public:
    // Reads folder/atlas.json. Entries with a bad size, a border larger than the sprite or a file
    // outside the folder are reported and left out; an unreadable index gives an empty atlas and
    // an error line.
    static SpriteAtlas Load(const std::filesystem::path& folder);

    // The sprite of that name, or nothing.
    const SpriteInfo* Find(const std::string& name) const;
    const std::map<std::string, SpriteInfo>& All() const { return sprites; }

    void Add(const std::string& name, SpriteInfo info) { sprites[name] = std::move(info); }

private:
    std::map<std::string, SpriteInfo> sprites;
};

} // namespace tavik
