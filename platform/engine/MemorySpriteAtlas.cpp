/*
 * Finds sprite facts by name, giving nullptr for an unknown one; the pointer aims into the map.
 */
#include "platform/engine/MemorySpriteAtlas.h"

namespace tavik {

const SpriteInfo* MemorySpriteAtlas::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

} // namespace tavik
