#pragma once

#include "content/RoueDataLevels.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Widget.h"

#include <optional>
#include <vector>

namespace tavik {

class AlphaTween;
class Label;
class RotationTween;
class ScaleTween;
class Sprite;

// The daily wheel: its segments with their gains, the stripes behind it, the arrow and the
// result texts, and the animation that lands it on a drawn gain, takes the other segments away
// around the wheel towards it and makes it blink.
class RoueAnimationHandler : public Widget {
public:
    static constexpr const char* WON_TEXT = "Vous avez\ngagné";
    static constexpr const char* LOST_TEXT = "Vous n'avez\nrien gagné";
    static constexpr const char* LOST_GAIN = "Dommage";
    static constexpr double HIDE_STEP_SECONDS = 0.1;
    static constexpr double BLINK_STEP_SECONDS = 0.0375;
    static constexpr double RESULT_SECONDS = 2;

    explicit RoueAnimationHandler(std::string name = "RoueAnimationHandler");

    // Every segment, in order around the wheel; the n-th shows the n-th gain of the table.
    std::vector<Widget*> elements;
    RotationTween* tweenRoue = nullptr;
    RotationTween* tweenStriesRotation = nullptr;
    ScaleTween* tweenStriesScale = nullptr;
    AlphaTween* arrow = nullptr;
    ScaleTween* congratsTween = nullptr;
    ScaleTween* gainTween = nullptr;
    Label* congratsLabel = nullptr;
    Label* gainLabel = nullptr;
    // The extra turns the wheel makes before it stops, and the half-width of the spread of its
    // landing around the segment's centre, in degrees.
    float baseRotationBeforeEnd = 1800;
    float margeError = 15;
    // The gain being shown and its segment.
    std::optional<RoueData> currentGain;
    int currentIndex = -1;

    // Writes the gains of a table on the segments.
    void ShowTable(const RoueDataLevels& table);
    // Grants the gain on the segment of that index and writes the result, then lands the wheel
    // on it and plays the rest of the animation.
    Routine AnimationRoutine(RoueData gain, int index);
    // Back to the wheel before a spin.
    void Reset();

    // The segments hidden at each step, from the one opposite the gain around both sides until
    // the gain's own (named from both sides when they meet there).
    static std::vector<std::vector<int>> HidingOrder(int gainIndex, int count);
    // The result texts of a gain.
    static std::pair<std::string, std::string> ResultTexts(const RoueData& gain);
    // The segment's own angle, in degrees.
    float SegmentAngle(int index) const;

private:
    void BuildStripes();
    void BuildWheel();
    void BuildArrow();
    void BuildResult();
    Routine ElementAnimation(int index);
    void Grant(const RoueData& gain);

    Widget* wheel = nullptr;
    Widget* stripes = nullptr;
    std::vector<AlphaTween*> blurTweens;
    std::vector<Label*> gainLabels;
    std::vector<Sprite*> gainIcons;
};

} // namespace tavik
