/*
 * Colours a two-part background from a looping band of colours according to a progress bar's
 * value. The constructor turns the colour stops into one curve per channel, Initalize sets how
 * much of the bar one turn of the band covers, and PercentageChanged maps the bar to a band
 * position and recolours both sprites. GetMiddleColor relies on the position stored by the last
 * PercentageChanged.
 */
#include "shell/LevelGradientAnimationHandler.h"

#include "platform/engine/ProgressBar.h"
#include "shell/GradientBackground.h"

#include <cmath>

namespace tavik {

std::vector<Color> LevelGradientAnimationHandler::DefaultColors() {
    const auto& stops = ColorBand::LevelMapColors();
    return {stops.begin(), stops.end()};
}

LevelGradientAnimationHandler::LevelGradientAnimationHandler(std::string name,
                                                             std::vector<Color> stops)
    : Node(std::move(name)), colors(std::move(stops)) {
    instance = this;
    const auto count = static_cast<float>(colors.size());
    if (colors.empty()) {
        return;
    }
    // Three stops' worth of the band: 12 colours give 0.25. The empty case has returned above, so
    // count is not zero.
    GRADIENT_RANGE = 3 / count;
    std::vector<Keyframe> red;
    std::vector<Keyframe> green;
    std::vector<Keyframe> blue;
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const float time = static_cast<float>(i) / count;
        red.push_back({time, colors[i].r, 0, 0});
        green.push_back({time, colors[i].g, 0, 0});
        blue.push_back({time, colors[i].b, 0, 0});
    }
    curveR = AnimationCurve(std::move(red));
    curveG = AnimationCurve(std::move(green));
    curveB = AnimationCurve(std::move(blue));
    LevelGradient.RCurve = curveR;
    LevelGradient.GCurve = curveG;
    LevelGradient.BCurve = curveB;
}

LevelGradientAnimationHandler::~LevelGradientAnimationHandler() {
    if (instance == this) {
        instance = nullptr;
    }
}

void LevelGradientAnimationHandler::Initalize(int nbOfLevelValue) {
    nbOfLevel = nbOfLevelValue + 1;
    // With levelPerGradient 10 and nbOfLevelValue 39, one turn covers 10 / 40 = 0.25 of the bar.
    percentPerLevel = static_cast<float>(levelPerGradient) / static_cast<float>(nbOfLevelValue + 1);
    if (ProgressBar != nullptr) {
        ProgressBar->SetValue(1, true);
    }
    PercentageChanged();
}

float LevelGradientAnimationHandler::BandPosition(float barValue, float perTurn) {
    if (perTurn <= 0) {
        return 1;
    }
    // The band runs backwards as the bar grows. For 0.6 with 0.25 per turn, two whole turns are
    // dropped, 0.1 remains, and 1 − 0.4 gives 0.6; an exact multiple gives 1.
    return 1 - (barValue - perTurn * std::trunc(barValue / perTurn)) / perTurn;
}

// Corrects by a single turn: −0.1 becomes 0.9 and 1.15 becomes 0.15. That suffices while
// GRADIENT_RANGE is at most 1, that is with three colours or more.
float LevelGradientAnimationHandler::Wrap(float position) {
    if (position < 0) {
        return position + 1;
    }
    if (position > 1) {
        return position - 1;
    }
    return position;
}

void LevelGradientAnimationHandler::PercentageChanged() {
    const float value = ProgressBar != nullptr ? ProgressBar->Value() : 1;
    const float t = BandPosition(value, percentPerLevel);
    percentage = t;
    const float range = GRADIENT_RANGE;
    // Both sprites use the colour at t, one as its first colour and the other as its second, so
    // they share it where they meet. Either sprite may be absent.
    if (GradientSpriteBot != nullptr) {
        GradientSpriteBot->SetColors(LevelGradient.Evaluate(t),
                                     LevelGradient.Evaluate(Wrap(t - range)));
    }
    if (GradientSpriteTop != nullptr) {
        GradientSpriteTop->SetColors(LevelGradient.Evaluate(Wrap(t + range)),
                                     LevelGradient.Evaluate(t));
    }
}

Color LevelGradientAnimationHandler::GetMiddleColor() const {
    // Half a range behind the stored position: 0.6 with a range of 0.25 reads the band at 0.475,
    // midway along the span of GradientSpriteBot.
    return LevelGradient.Evaluate(percentage - GRADIENT_RANGE / 2);
}

} // namespace tavik
