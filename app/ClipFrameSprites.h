#pragma once

namespace tavik {

class FolderClipFrames;
class SvgSpriteAtlas;

// Makes the mood clips' pictures drawable: each becomes a sprite of the atlas under its resource
// name ("Miniclips/HighEnd/Joyeux_Saut/frame_03"), FolderClipFrames::FRAME_SIZE square. Returns
// how many were added.
int AddClipFrameSprites(SvgSpriteAtlas& atlas, const FolderClipFrames& frames);

} // namespace tavik
