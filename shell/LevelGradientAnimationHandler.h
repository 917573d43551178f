#pragma once

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Color.h"
#include "platform/engine/Node.h"
#include "presentation/ColorBand.h"

#include <vector>

namespace tavik {

class GradientBackground;
class ProgressBar;

// Colours the map's background after the map's scroll position: a colour band of 24 stops turns
// once every 8 levels of scrolling, and two stacked vertical gradients show three colours of it
// around the current position.
class LevelGradientAnimationHandler : public Node {
public:
    static inline LevelGradientAnimationHandler* instance = nullptr;
    // Band distance between the two colours of one gradient: 3 / number of colours.
    static inline float GRADIENT_RANGE = 0.125f;

    // The 24 colour stops of the map, one turn of the band.
    static std::vector<Color> DefaultColors();

    explicit LevelGradientAnimationHandler(std::string name = "LevelGradientAnimationHandler",
                                           std::vector<Color> colors = DefaultColors());
    ~LevelGradientAnimationHandler() override;

    ColorBand LevelGradient;
    // The upper and the lower half of the background.
    GradientBackground* GradientSpriteTop = nullptr;
    GradientBackground* GradientSpriteBot = nullptr;
    // Follows the map's scroll position (1 at the bottom of the map).
    tavik::ProgressBar* ProgressBar = nullptr;
    std::vector<Color> colors;
    AnimationCurve curveR;
    AnimationCurve curveG;
    AnimationCurve curveB;
    int levelPerGradient = 8;
    int nbOfLevel = 0;
    float percentPerLevel = 0;
    // Where the current position lies in the band's turn, from 1 down to 0.
    float percentage = 0;

    // For that many levels (the tutorial entry is added): the bar goes to the bottom and the
    // background is recoloured.
    void Initalize(int nbOfLevelValue);
    // Recolours both gradients from the bar's value.
    void PercentageChanged();
    // The colour halfway into the lower gradient, which the level screen and the main menu take.
    Color GetMiddleColor() const;

    // The band position of a bar value for that share of the bar per band turn.
    static float BandPosition(float barValue, float percentPerLevel);
    // Brings a band position that went past an end back into 0..1.
    static float Wrap(float position);
};

} // namespace tavik
