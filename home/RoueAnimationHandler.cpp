/*
 * Builds a prize wheel out of widgets and plays its spin. The constructor creates the stripes,
 * segments, pointer and result labels; ShowTable then writes a table's gains on the segments, and
 * AnimationRoutine credits the drawn gain, turns the wheel onto it, hides the segments step by
 * step and brings up the result. Segments, glows, icons and labels sit in parallel vectors, so one
 * index picks the same segment in each. Reset has to run between two spins, because a spin leaves
 * segments hidden and the winning label recoloured.
 */
#include "home/RoueAnimationHandler.h"

#include "content/LevelsLoader.h"
#include "content/RoueOdds.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/ColorContrast.h"
#include "platform/engine/Label.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "progression/PlayerManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

constexpr float RADIUS = 300;
constexpr Vec2 SEGMENT_SIZE{230, RADIUS};
// An even count keeps strong and faint stripes alternating where the last one meets the first; 16
// places one every 22.5 degrees.
constexpr int STRIPE_COUNT = 16;
constexpr double SPIN_SECONDS = 4.2;
// Segment faces around the wheel, a loss in a muted one.
constexpr Color SEGMENT_COLORS[] = {Color::FromBytes(40, 104, 160), Color::FromBytes(245, 183, 49),
                                    Color::FromBytes(92, 184, 92), Color::FromBytes(196, 62, 84)};
constexpr Color LOSS_COLOR = Color::FromBytes(150, 164, 178);

// Whichever of white and night reads better on a segment's colour.
Color InkOn(Color segment) {
    // The comparison is strict, so equal contrasts give NIGHT.
    return ContrastRatio(segment, Color::White()) > ContrastRatio(segment, NIGHT) ? Color::White()
                                                                                  : NIGHT;
}

// Fast at first, slowing down to a stop.
AnimationCurve SpinCurve() {
    return AnimationCurve({{0, 0, 0, 2.4f}, {1, 1, 0, 0}});
}

// Climbs past its end to 1.08 at three quarters of the time, then settles back to 1, which makes
// the stripes and the result texts pop.
AnimationCurve Overshoot() {
    return AnimationCurve({{0, 0, 0, 2.6f}, {0.75f, 1.08f, 0, 0}, {1, 1, 0, 0}});
}

// Keys are tested before bonuses, as in ResultTexts and Grant, so icon, text and credit agree; a
// gain that gives neither is shown as a loss.
std::string IconOf(const RoueData& gain) {
    // A cross turned with the wheel would read as a plus half the time: a loss shows the
    // mascot's sad face.
    return gain.GivesKeys() ? "key" : gain.GivesBonus() ? "star" : "mascot_triste";
}

// The % operator keeps the sign of its left side, so the count is added before a second %:
// Wrapped(-1, 8) is (-1 + 8) % 8 = 7. The count must be positive.
int Wrapped(int index, int count) {
    return ((index % count) + count) % count;
}

} // namespace

RoueAnimationHandler::RoueAnimationHandler(std::string name) : Widget(std::move(name)) {
    SetSize(2 * RADIUS + 60, 2 * RADIUS + 60);
    BuildStripes();
    BuildWheel();
    BuildArrow();
    BuildResult();
}

void RoueAnimationHandler::BuildStripes() {
    auto& group = AddChild<Widget>("Stripes");
    group.SetSize(10, 10);
    stripes = &group;
    for (int i = 0; i < STRIPE_COUNT; ++i) {
        auto& stripe = AddSprite(group, "Stripe" + std::to_string(i), "gift_ray", {100, 400}, {},
                                 Color::White().WithAlpha(i % 2 == 0 ? 0.55f : 0.35f), 1);
        // With its pivot at the bottom centre, each stripe turns about the group's origin and fans
        // outwards.
        stripe.SetPivot({0.5f, 0});
        stripe.SetLocalRotation(static_cast<float>(i) * 360.0f / STRIPE_COUNT);
    }
    tweenStriesRotation = &group.AddComponent<RotationTween>(0.0f, 0.0f, SPIN_SECONDS);
    tweenStriesRotation->SetCurve(SpinCurve());
    tweenStriesScale = &group.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1.3f, 1.3f}, 0.3);
    tweenStriesScale->SetCurve(Overshoot());
}

void RoueAnimationHandler::BuildWheel() {
    auto& roue = AddChild<Widget>("Roue");
    roue.SetSize(2 * RADIUS, 2 * RADIUS);
    wheel = &roue;
    // Both ends are 0 until AnimationRoutine sets the landing. Duration and curve match the
    // stripes' tween, so the two slow down and stop together.
    tweenRoue = &roue.AddComponent<RotationTween>(0.0f, 0.0f, SPIN_SECONDS);
    tweenRoue->SetCurve(SpinCurve());
    for (int i = 0; i < RoueOdds::SEGMENT_COUNT; ++i) {
        auto& segment = AddSprite(roue, "Segment" + std::to_string(i), "wheel_segment",
                                  SEGMENT_SIZE, {}, SEGMENT_COLORS[i % 4], 3);
        segment.SetPivot({0.5f, 0});
        segment.SetLocalRotation(static_cast<float>(i) * 360.0f / RoueOdds::SEGMENT_COUNT);
        auto& glow =
            AddSprite(segment, "Blur", "wheel_segment_glow", SEGMENT_SIZE, {}, Color::White(), 4);
        glow.SetPivot({0.5f, 0});
        glow.SetAlpha(0);
        blurTweens.push_back(&glow.AddComponent<AlphaTween>(0.0f, 1.0f, 0.25));
        gainIcons.push_back(
            &AddSprite(segment, "Icon", "star", {64, 64}, {0, 140}, Color::White(), 5));
        auto& label = AddLabel(segment, "Gain", "", 40, Color::White(), {150, 56}, {0, 222}, 5);
        gainLabels.push_back(&label);
        elements.push_back(&segment);
    }
    AddSprite(roue, "Rim", "wheel_rim", {2 * RADIUS + 60, 2 * RADIUS + 60}, {}, Color::White(), 6);
}

void RoueAnimationHandler::BuildArrow() {
    // Added to this widget and not to the wheel, so the pointer stays still during the spin. The
    // paler copy lies over it at alpha 0 and fades in once the wheel has stopped.
    AddSprite(*this, "Pointer", "wheel_arrow", {110, 138}, {0, RADIUS + 30}, Color::White(), 8);
    auto& glow = AddSprite(*this, "Arrow", "wheel_arrow", {110, 138}, {0, RADIUS + 30},
                           Color::FromBytes(255, 246, 208), 9);
    glow.SetAlpha(0);
    arrow = &glow.AddComponent<AlphaTween>(0.0f, 0.85f, 0.2);
}

void RoueAnimationHandler::BuildResult() {
    congratsLabel = &AddLabel(*this, "CongratsLabel", "", 64, Color::White(), {760, 170},
                              {0, -RADIUS - 190}, 10);
    congratsTween = &congratsLabel->AddComponent<ScaleTween>(Vec2{0, 0}, Vec2{1, 1}, 0.35);
    congratsTween->SetCurve(Overshoot());
    // Scale 0 keeps the text out of sight: AnimationRoutine writes the result before the spin
    // starts, and a visible label would give it away.
    congratsLabel->SetLocalScale(0);
    gainLabel = &AddLabel(*this, "GainLabel", "", 110, Color::FromBytes(255, 227, 138), {760, 140},
                          {0, -RADIUS - 360}, 10);
    gainTween = &gainLabel->AddComponent<ScaleTween>(Vec2{0, 0}, Vec2{1, 1}, 0.4);
    gainTween->SetDelay(0.1);
    gainTween->SetCurve(Overshoot());
    gainLabel->SetLocalScale(0);
}

// Segments past the end of the table lose their text and icon but keep a colour; gains past the
// last segment are ignored.
void RoueAnimationHandler::ShowTable(const RoueDataLevels& table) {
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RoueData* gain = i < table.roueData.size() ? &table.roueData[i] : nullptr;
        // The cast holds because BuildWheel puts only sprites in elements.
        auto* face = static_cast<Sprite*>(elements[i]);
        const Color colour = gain != nullptr && gain->IsLoss() ? LOSS_COLOR : SEGMENT_COLORS[i % 4];
        face->SetColor(colour);
        gainLabels[i]->SetColor(InkOn(colour));
        gainLabels[i]->SetText(gain != nullptr ? gain->displayBonusName : "");
        gainIcons[i]->SetSpriteName(gain != nullptr ? IconOf(*gain) : "");
        gainIcons[i]->SetActive(gain != nullptr);
    }
}

// This angle is relative to the wheel, so it stays the same however far the wheel itself has
// turned.
float RoueAnimationHandler::SegmentAngle(int index) const {
    return elements[static_cast<std::size_t>(index)]->LocalRotation();
}

std::vector<std::vector<int>> RoueAnimationHandler::HidingOrder(int gainIndex, int count) {
    std::vector<std::vector<int>> steps;
    if (count <= 0) {
        return steps;
    }
    // For gain 2 of 8 the opposite is (2 + 4) % 8 = 6, and the steps are {6}, {7, 5}, {0, 4}, {1,
    // 3}, {2, 2}.
    const int opposite = Wrapped(gainIndex + count / 2, count);
    steps.push_back({opposite});
    // Happens only with a single segment, already named by the first step.
    if (opposite == gainIndex) {
        return steps;
    }
    // With an odd count only one side reaches the gain: gain 0 of 5 gives {2}, {3, 1}, {4, 0}.
    // Every segment is still named.
    for (int depth = 1; depth <= count; ++depth) {
        const int after = Wrapped(opposite + depth, count);
        const int before = Wrapped(opposite - depth, count);
        steps.push_back({after, before});
        if (after == gainIndex || before == gainIndex) {
            break;
        }
    }
    return steps;
}

std::pair<std::string, std::string> RoueAnimationHandler::ResultTexts(const RoueData& gain) {
    if (gain.GivesKeys()) {
        return {WON_TEXT, std::to_string(gain.amount) + " Clés"};
    }
    if (gain.GivesBonus()) {
        return {WON_TEXT, std::to_string(gain.amount) + " Bonus"};
    }
    return {LOST_TEXT, LOST_GAIN};
}

// Keys need a live PlayerManager and bonuses a progression save; without them nothing is added.
void RoueAnimationHandler::Grant(const RoueData& gain) {
    if (gain.GivesKeys()) {
        if (PlayerManager::instance != nullptr) {
            PlayerManager::instance->AddKey(gain.amount, "roue_chance");
        }
    } else if (gain.GivesBonus()) {
        if (ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
            progression->AddBonusAmount(gain.id, gain.amount);
            // The owned count by type alone never reaches the stock the player spends from.
            progression->AddBonusAmount(gain.amount);
        }
    }
}

// The gain is taken by value because the coroutine outlives the call that starts it, and a
// reference could dangle across the waits. The index must be that of an existing segment.
Routine RoueAnimationHandler::AnimationRoutine(RoueData gain, int index) {
    currentGain = gain;
    currentIndex = index;
    const float z = SegmentAngle(index);
    const auto spread = static_cast<float>(Services::Get().Rng().Unit());
    // Turning the wheel by -z brings the segment under the pointer, and the draw shifts that by up
    // to margeError either way. For z = 90 and a draw of 0.5, landing is -90 - 15 + 15 = -90. The
    // margin must stay under half a segment's angle, or the wheel could stop on a neighbour.
    const float landing = -z - margeError + spread * 2 * margeError;
    // The wheel and stripes turn opposite ways but end at the same angle: for a landing of -90
    // they go to -1890 and 1710. This needs baseRotationBeforeEnd to be whole turns, as 1800 is
    // five.
    tweenRoue->SetTo(landing - baseRotationBeforeEnd);
    tweenStriesRotation->SetTo(baseRotationBeforeEnd + landing);

    // Credited before the first wait, so the gain does not depend on the animation reaching its
    // end.
    Grant(gain);
    const auto [congrats, won] = ResultTexts(gain);
    congratsLabel->SetText(congrats);
    gainLabel->SetText(won);

    tweenRoue->PlayForward();
    tweenStriesRotation->PlayForward();
    co_await wait(tweenRoue->Duration());

    arrow->PlayForward();
    const auto steps = HidingOrder(index, static_cast<int>(elements.size()));
    for (std::size_t step = 0; step < steps.size(); ++step) {
        // The last step hides the gain's own segment too; ElementAnimation shows it again.
        for (int hidden : steps[step]) {
            elements[static_cast<std::size_t>(hidden)]->SetActive(false);
        }
        if (step + 1 < steps.size()) {
            co_await wait(HIDE_STEP_SECONDS);
        }
    }
    tweenStriesScale->PlayForward();
    // Runs alongside this routine: its four blinks take 4 * 2 * 0.0375 = 0.3 seconds, the same as
    // the wait below, so the texts come up as the blinking ends.
    StartRoutine(ElementAnimation(index));
    co_await wait(0.3);

    congratsTween->PlayForward();
    gainTween->PlayForward();
    co_await wait(RESULT_SECONDS);
}

Routine RoueAnimationHandler::ElementAnimation(int index) {
    Widget& segment = *elements[static_cast<std::size_t>(index)];
    segment.SetActive(true);
    for (int blink = 0; blink < 4; ++blink) {
        co_await wait(BLINK_STEP_SECONDS);
        segment.SetActive(false);
        co_await wait(BLINK_STEP_SECONDS);
        segment.SetActive(true);
    }
    blurTweens[static_cast<std::size_t>(index)]->PlayForward();
    // The glow pales the segment under its gain.
    gainLabels[static_cast<std::size_t>(index)]->SetColor(NIGHT);
}

void RoueAnimationHandler::Reset() {
    // The list type is spelled out because the pointers are of different tween classes and no
    // common type would be deduced.
    for (Tween* tween : std::initializer_list<Tween*>{tweenRoue, tweenStriesRotation, arrow,
                                                      tweenStriesScale, congratsTween, gainTween}) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    for (Widget* segment : elements) {
        segment->SetActive(true);
    }
    // A negative index means that no spin has taken place, so no glow or label needs restoring.
    if (currentIndex >= 0) {
        AlphaTween* blur = blurTweens[static_cast<std::size_t>(currentIndex)];
        blur->SetEnabled(false);
        blur->ResetToBeginning();
        static_cast<Widget&>(blur->Owner()).SetAlpha(0);
        // Worked out from the face's present colour, so it is right for a loss as well and after
        // ShowTable has changed the table.
        gainLabels[static_cast<std::size_t>(currentIndex)]->SetColor(
            InkOn(elements[static_cast<std::size_t>(currentIndex)]->GetColor()));
    }
}

} // namespace tavik
