/*
 * Builds a map of sprites by name from a folder's JSON index and answers lookups in it. Load
 * passes each entry to ReadEntry, which returns a checked sprite or fills `error`; a refused entry
 * is logged and skipped, so the others still load. The SVG files are not opened here, so a missing
 * one goes unnoticed at this stage.
 */
#include "platform/sdl/SvgSpriteAtlas.h"

#include "platform/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

namespace tavik {

namespace {

std::optional<SvgSpriteAtlas::Entry> ReadEntry(const std::filesystem::path& folder,
                                               const nlohmann::json& entry, std::string& error) {
    // The object check comes first because value() throws on other types. A missing key yields
    // null and fails its type test, so the reads below find their keys.
    if (!entry.is_object() || !entry.value("file", nlohmann::json()).is_string() ||
        !entry.value("width", nlohmann::json()).is_number_integer() ||
        !entry.value("height", nlohmann::json()).is_number_integer()) {
        error = "needs a file, a width and a height";
        return std::nullopt;
    }
    const std::string file = entry["file"].get<std::string>();
    // The leading dot test refuses ".." as well as hidden files: "hero.svg" passes, "art/hero.svg"
    // does not.
    if (file.empty() || file.find_first_of("/\\") != std::string::npos || file[0] == '.') {
        error = "file must be a plain name in the sprite folder";
        return std::nullopt;
    }
    SvgSpriteAtlas::Entry sprite;
    sprite.file = folder / file;
    const int width = entry["width"].get<int>();
    const int height = entry["height"].get<int>();
    if (width <= 0 || height <= 0) {
        error = "size must be above 0";
        return std::nullopt;
    }
    sprite.info.size = {static_cast<float>(width), static_cast<float>(height)};
    if (entry.contains("border")) {
        const auto& border = entry["border"];
        if (!border.is_array() || border.size() != 4 ||
            !std::all_of(border.begin(), border.end(),
                         [](const nlohmann::json& v) { return v.is_number_integer() && v >= 0; })) {
            error = "border must be four whole numbers (left, top, right, bottom)";
            return std::nullopt;
        }
        const int left = border[0], top = border[1], right = border[2], bottom = border[3];
        if (left + right > width || top + bottom > height) {
            error = "border is larger than the sprite";
            return std::nullopt;
        }
        // The order differs from the index: [1, 2, 3, 4] there becomes {1, 3, 4, 2} here.
        sprite.info.border = {static_cast<float>(left), static_cast<float>(right),
                              static_cast<float>(bottom), static_cast<float>(top)};
    }
    return sprite;
}

} // namespace

SvgSpriteAtlas SvgSpriteAtlas::Load(const std::filesystem::path& folder) {
    SvgSpriteAtlas atlas;
    const auto path = folder / "atlas.json";
    std::ifstream file(path);
    // With exceptions off, malformed text parses to a discarded value, the same one used when the
    // file does not open, so a single test covers both.
    const nlohmann::json root = file ? nlohmann::json::parse(file, nullptr, false)
                                     : nlohmann::json(nlohmann::json::value_t::discarded);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") ||
        !root["sprites"].is_object()) {
        Log::Error("[Sprites] Cannot read the sprite index " + path.string());
        return atlas;
    }
    for (const auto& [name, entry] : root["sprites"].items()) {
        std::string error;
        if (auto sprite = ReadEntry(folder, entry, error)) {
            atlas.entries[name] = std::move(*sprite);
        } else {
            Log::Error("[Sprites] " + path.string() + " : sprite " + name + " skipped, " + error);
        }
    }
    return atlas;
}

// The map's transparent comparison accepts a string_view without building a string. The result
// points into the map, so it must not outlive the atlas.
const SvgSpriteAtlas::Entry* SvgSpriteAtlas::EntryOf(std::string_view name) const {
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

const SpriteInfo* SvgSpriteAtlas::Find(std::string_view name) const {
    const Entry* entry = EntryOf(name);
    return entry == nullptr ? nullptr : &entry->info;
}

} // namespace tavik
