#pragma once

#include "platform/engine/SpriteAtlas.h"

#include <map>
#include <string>

namespace tavik {

// An atlas filled by hand: tests, and backends that read their sprite facts elsewhere.
class MemorySpriteAtlas final : public SpriteAtlas {
public:
    void Add(std::string name, SpriteInfo info) { sprites[std::move(name)] = info; }
    const SpriteInfo* Find(std::string_view name) const override;
    std::size_t Count() const { return sprites.size(); }

private:
    std::map<std::string, SpriteInfo, std::less<>> sprites;
};

} // namespace tavik
