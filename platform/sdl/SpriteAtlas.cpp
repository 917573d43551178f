/*
 * Turns a folder's JSON index into a map from sprite name to checked sprite data. Load parses the
 * file without exceptions and hands each entry to ReadEntry, which returns either a complete
 * SpriteInfo or nothing plus a reason. A bad entry costs only itself, while an unreadable index
 * ends the load with an empty map.
 */
#include "platform/sdl/SpriteAtlas.h"

#include "platform/Log.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace tavik {

namespace {

std::optional<SpriteInfo> ReadEntry(const std::filesystem::path& folder,
                                    const nlohmann::json& entry, std::string& error) {
    // value() gives null for a missing key, so absent and wrongly typed fields fail the same
    // tests, before the typed reads below.
    if (!entry.is_object() || !entry.value("file", nlohmann::json()).is_string() ||
        !entry.value("width", nlohmann::json()).is_number_integer() ||
        !entry.value("height", nlohmann::json()).is_number_integer()) {
        error = "needs a file, a width and a height";
        return std::nullopt;
    }
    const std::string file = entry["file"].get<std::string>();
    // Refusing separators and a leading dot rules out names such as "../x" and "..", and hidden
    // files too.
    if (file.empty() || file.find_first_of("/\\") != std::string::npos || file[0] == '.') {
        error = "file must be a plain name in the sprite folder";
        return std::nullopt;
    }
    SpriteInfo info;
    info.file = folder / file;
    info.width = entry["width"].get<int>();
    info.height = entry["height"].get<int>();
    if (info.width <= 0 || info.height <= 0) {
        error = "size must be above 0";
        return std::nullopt;
    }
    if (entry.contains("border")) {
        const auto& border = entry["border"];
        if (!border.is_array() || border.size() != 4 ||
            !std::all_of(border.begin(), border.end(),
                         [](const nlohmann::json& v) { return v.is_number_integer() && v >= 0; })) {
            error = "border must be four whole numbers (left, top, right, bottom)";
            return std::nullopt;
        }
        info.borderLeft = border[0];
        info.borderTop = border[1];
        info.borderRight = border[2];
        info.borderBottom = border[3];
        // Opposite borders may meet but not overlap: on a width of 10, borders of 4 and 6 pass
        // with no middle left, 5 and 6 are refused.
        if (info.borderLeft + info.borderRight > info.width ||
            info.borderTop + info.borderBottom > info.height) {
            error = "border is larger than the sprite";
            return std::nullopt;
        }
    }
    return info;
}

} // namespace

SpriteAtlas SpriteAtlas::Load(const std::filesystem::path& folder) {
    SpriteAtlas atlas;
    const auto path = folder / "atlas.json";
    std::ifstream file(path);
    // A file that fails to open becomes the same discarded value as a failed parse, so one test
    // covers both.
    const nlohmann::json root = file ? nlohmann::json::parse(file, nullptr, false)
                                     : nlohmann::json(nlohmann::json::value_t::discarded);
    if (root.is_discarded() || !root.is_object() || !root.contains("sprites") ||
        !root["sprites"].is_object()) {
        Log::Error("[Sprites] Cannot read the sprite index " + path.string());
        return atlas;
    }
    for (const auto& [name, entry] : root["sprites"].items()) {
        std::string error;
        if (auto info = ReadEntry(folder, entry, error)) {
            atlas.sprites[name] = std::move(*info);
        } else {
            Log::Error("[Sprites] " + path.string() + " : sprite " + name + " skipped, " + error);
        }
    }
    return atlas;
}

const SpriteInfo* SpriteAtlas::Find(const std::string& name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

} // namespace tavik
