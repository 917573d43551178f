/*
 * Registers one atlas entry per clip frame, pointing it at the frame's picture file and giving all
 * of them the same square size.
 */
#include "app/ClipFrameSprites.h"

#include "platform/sdl/SvgSpriteAtlas.h"
#include "presentation/FolderClipFrames.h"

namespace tavik {

int AddClipFrameSprites(SvgSpriteAtlas& atlas, const FolderClipFrames& frames) {
    constexpr auto SIDE = static_cast<float>(FolderClipFrames::FRAME_SIZE);
    int added = 0;
    for (const FolderClipFrames::FrameFile& frame : frames.AllFrames()) {
        SvgSpriteAtlas::Entry entry;
        entry.info.size = {SIDE, SIDE};
        entry.file = frame.file;
        atlas.Add(frame.spriteName, std::move(entry));
        ++added;
    }
    // Counts the frames listed, so an empty list gives 0.
    return added;
}

} // namespace tavik
