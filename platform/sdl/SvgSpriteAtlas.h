#pragma once

#include "platform/engine/SpriteAtlas.h"

#include <filesystem>
#include <map>
#include <string>

namespace tavik {

// The sprites of a folder of SVG files, indexed by its "atlas.json": for each name, the file,
// the natural size and, for sliced sprites, the border that keeps its size while the middle
// stretches ("border": [left, top, right, bottom] in natural pixels).
class SvgSpriteAtlas final : public SpriteAtlas {
public:
    struct Entry {
        SpriteInfo info;
        std::filesystem::path file;
    };

    // Reads folder/atlas.json. Entries with a bad size, a border larger than the sprite or a file
    // outside the folder are reported and left out; an unreadable index gives an empty atlas and
    // an error line.
    static SvgSpriteAtlas Load(const std::filesystem::path& folder);

    const SpriteInfo* Find(std::string_view name) const override;
    // The sprite's entry, or nullptr.
    const Entry* EntryOf(std::string_view name) const;
    const std::map<std::string, Entry, std::less<>>& All() const { return entries; }

private:
    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace tavik
