#pragma once

#include "platform/audio/Pcm.h"
#include "platform/audio/SoundRecipe.h"

namespace tavik {

// Turns a recipe into samples. Deterministic: the same recipe and rate give the same samples
// (noise comes from a fixed seed). The result never clips: a mix louder than full scale is scaled
// down to fit.
Pcm Synthesize(const SoundRecipe& recipe, int sampleRate);

} // namespace tavik
