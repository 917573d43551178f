#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"

#include <array>
#include <string>
#include <vector>

namespace tavik {

// A colour gradient over 0..1 made of one curve per channel. Evaluate gives the colour with
// alpha 1; the alpha curve only shows in the preview.
class ColorBand {
public:
    static constexpr int Wt = 128;
    static constexpr int Wt_big = 256;
    static constexpr int Ht = 8;
    static constexpr int Ht_big = 8;
    static constexpr int LEVEL_MAP_STOPS = 24;

    std::string name = "New Color Band";
    AnimationCurve RCurve = AnimationCurve::Linear();
    AnimationCurve GCurve = AnimationCurve::Linear();
    AnimationCurve BCurve = AnimationCurve::Linear();
    AnimationCurve ACurve = AnimationCurve::Constant(1);
    bool biggerPreview = false;

    // (R(t), G(t), B(t), 1).
    Color Evaluate(float time01) const;

    // One key per colour, colour i at time i / count, flat tangents (the level map's band).
    static ColorBand FromColors(const std::vector<Color>& colors);
    // The 24 colour stops of the level map: one turn round the hues from the game's blue,
    // soft enough for a background.
    static const std::array<Color, LEVEL_MAP_STOPS>& LevelMapColors();

    // The preview picture, row by row from the top: column i shows the colour at i / width, over
    // a grey and black checkerboard of 8-pixel cells where its alpha is below 0.99.
    int PreviewWidth() const { return biggerPreview ? Wt_big : Wt; }
    int PreviewHeight() const { return biggerPreview ? Ht_big : Ht; }
    std::vector<Color> PreviewPixels() const;
};

} // namespace tavik
