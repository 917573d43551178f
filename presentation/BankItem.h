#pragma once

#include "presentation/ClipType.h"
#include "presentation/SoundID.h"

#include <string>

namespace tavik {

// One entry of the sound bank: which sound it answers to, the clip it plays (a recipe name of
// the audio output) and how.
struct BankItem {
    tavik::SoundID SoundID = tavik::SoundID::MUSIC_01_CLUE_THEME;
    std::string Clip;
    tavik::ClipType ClipType = tavik::ClipType::OneShot;
    float volume = 1;
};

} // namespace tavik
