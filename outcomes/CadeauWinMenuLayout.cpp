// The gift screen's widgets and its opening: the backdrop, the rays, the gift box with its bow,
// the prize, the counters and the tap zone.
#include "outcomes/CadeauWinMenu.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/Sequencer.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

// The angle step follows from this count: 12 rays stand 30 degrees apart.
constexpr int RAY_COUNT = 12;
constexpr float RAY_LENGTH = 540;
constexpr double RAYS_TURN_SECONDS = 24;
constexpr Vec2 GIFT_SIZE{420, 336};
constexpr Vec2 BOW_SIZE{300, 169};
// The gift box opens high, then goes down under the prize that comes out of it.
constexpr Vec2 GIFT_OPEN_POSITION{0, 80};
// Both the end of the box's move and the value kept in cadeauRestPosition, so the two agree on
// where the box comes to rest.
constexpr Vec2 GIFT_REST_POSITION{0, -330};
constexpr Vec2 PRIZE_POSITION{0, 250};
constexpr float BOW_OFFSET_Y = 200;
constexpr float COUNTERS_Y = 845;

// Rises past full size and settles back.
AnimationCurve Overshoot() {
    // On the 0.45 s growth of the gift box, the 1.06 peak comes at about 0.34 s. The last key must
    // stay at 1, or the widget would end at another size than its own.
    return AnimationCurve({{0, 0, 0, 2.6f}, {0.75f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

// Out and back a few times around its rest value, fading away.
AnimationCurve Wobble() {
    // The values multiply the tween's range: with the 0 to 9 degree turn in BuildOpening the box
    // swings to 9, -9, 6.3 and -3.6 degrees. The last key is 0, so it ends upright.
    return AnimationCurve({{0, 0, 0, 0},
                           {0.15f, 1, 0, 0},
                           {0.35f, -1, 0, 0},
                           {0.55f, 0.7f, 0, 0},
                           {0.75f, -0.4f, 0, 0},
                           {1, 0, 0, 0}});
}

// The step lasts as long as its main tween, whose duration is read here, so set that duration
// before the call. The tweens in `together` run beside it as sub-animations. The step points to
// the tween and does not own it.
AnimationToRun Step(Tween& tween, std::vector<AnimationToRun> together = {}) {
    AnimationToRun step(&tween, nullptr, std::nullopt, tween.Duration());
    step.subAnimations = std::move(together);
    return step;
}

} // namespace

// Two fades are made at two levels: leaveFade sits on the menu itself, backdropFade on the sky
// alone, so the sky can fade in without touching the gift.
void CadeauWinMenu::BuildBackdrop() {
    // A screen that slides away over the next one would cover it: it fades as it goes.
    leaveFade = &AddComponent<AlphaTween>(1.0f, 0.0f, LEAVE_FADE_SECONDS);
    auto& sky = AddChild<GradientBackground>("Background");
    sky.SetColors(Color::FromBytes(120, 186, 232), Color::FromBytes(30, 80, 132));
    sky.SetAnchor(*this);
    sky.SetFillsLetterbox(true);
    backdrop = &sky;
    backdropFade = &sky.AddComponent<AlphaTween>(0.0f, 1.0f, BACKDROP_FADE_SECONDS);
    backdropFade->SetCurve(AnimationCurve::EaseOut());
    AddSprite(sky, "Glow", "ring_glow", {900, 900}, {0, 120}, Color::White().WithAlpha(0.22f), 1);
}

// Appends to striesTweens without clearing it, so it is meant to run once, and before
// BuildOpening, which reads that list to start the rays with the box.
void CadeauWinMenu::BuildRays() {
    auto& middle = AddChild<Widget>("MiddleContainer");
    middle.SetSize(400, 400);
    middle.SetLocalPosition(PRIZE_POSITION);
    middle.SetDepth(2);
    middleContainer = &middle;

    auto& group = middle.AddChild<Widget>("Rays");
    group.SetSize(10, 10);
    rays = &group;
    for (int i = 0; i < RAY_COUNT; ++i) {
        auto& ray = AddSprite(group, "Ray" + std::to_string(i), "gift_ray",
                              {RAY_LENGTH * 0.2f, RAY_LENGTH}, {}, Color::White(), 2);
        // With the pivot at the middle of its foot, a ray turns about the centre of the group and
        // points outwards instead of spinning about its own middle.
        ray.SetPivot({0.5f, 0});
        // Ray 3, for example, is turned by 3 * 360 / 12 = 90 degrees.
        ray.SetLocalRotation(static_cast<float>(i) * 360.0f / RAY_COUNT);
        // Even rays end brighter than odd ones, so neighbours stay distinct. The delays make them
        // light up in turn: the last one starts at 0.33 s and is done at 0.93 s.
        auto& fade = ray.AddComponent<AlphaTween>(0.0f, i % 2 == 0 ? 0.85f : 0.55f, 0.6);
        fade.SetDelay(0.03 * i);
        fade.SetCurve(AnimationCurve::EaseOut());
        // The fade may wait out its delay first; the ray must not show before then.
        ray.SetAlpha(0);
        striesTweens.push_back(&fade);
    }
    // The turn is on the group, so one tween moves the rays together and leaves their own angles
    // alone. A full 360 degrees per loop makes the restart invisible.
    raysTurn = &group.AddComponent<RotationTween>(0.0f, -360.0f, RAYS_TURN_SECONDS);
    raysTurn->SetStyle(TweenStyle::Loop);
}

// Shares PRIZE_POSITION with the rays, which keeps the prize at their centre. The title and the
// tap hint are children of the screen, so they do not follow this container.
void CadeauWinMenu::BuildPrize() {
    auto& prize = AddChild<Widget>("PrizeContainer");
    prize.SetSize(600, 520);
    prize.SetLocalPosition(PRIZE_POSITION);
    prize.SetDepth(6);
    prizeContainer = &prize;

    rewardSprite = &AddSprite(prize, "RewardSprite", "key", {300, 300}, {0, 30}, Color::White(), 7);
    rewardSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    // Out of sight until the opening grows it.
    rewardSprite->SetLocalScale(0);
    rewardLabel =
        &AddLabel(prize, "RewardLabel", "+1", 140, Color::White(), {300, 160}, {-10, -190}, 8);
    rewardName = &AddLabel(prize, "RewardName", "", 64, Color::FromBytes(255, 236, 170), {420, 90},
                           {0, -300}, 8);
    AddLabel(*this, "Title", "Votre cadeau !", 104, Color::White(), {900, 150}, {0, 640}, 6);
    tapHint = &AddLabel(*this, "TapHint", TAP_HINT, 46, Color::White().WithAlpha(0.9f), {900, 80},
                        {0, -700}, 6);
    tapHint->SetFace(TEXT_FACE);
}

// The box, its shadow and its bow are placed relative to one group, so a single move or growth of
// the group carries the three together.
void CadeauWinMenu::BuildGift() {
    auto& group = AddChild<Widget>("CadeauContainer");
    group.SetSize(GIFT_SIZE.x, GIFT_SIZE.y + BOW_SIZE.y);
    group.SetLocalPosition(GIFT_OPEN_POSITION);
    group.SetDepth(4);
    cadeauContainer = &group;
    cadeauRestPosition = GIFT_REST_POSITION;
    // Despite the name, only y changes: from 80 down to -330, with x at 0 at both ends.
    cadeauXMove = &group.AddComponent<PositionTween>(GIFT_OPEN_POSITION, GIFT_REST_POSITION, 0.45);
    cadeauXMove->SetCurve(AnimationCurve::EaseInOut());

    // The shadow's centre lies at -336 / 2 - 10 = -178, 10 units under the bottom edge of the box.
    auto& shadow = AddSprite(group, "Shadow", "ring_shadow", {GIFT_SIZE.x * 0.9f, 70},
                             {0, -GIFT_SIZE.y / 2 - 10}, Color::White().WithAlpha(0.5f), 4);
    cadeauMoveXTween = &shadow;
    cadeauSprite =
        &AddSprite(group, "Cadeau", "gift_box_body", GIFT_SIZE, {0, 0}, Color::White(), 5);
    noeud = &AddSprite(group, "Noeud", "gift_bow", BOW_SIZE, {0, BOW_OFFSET_Y}, Color::White(), 6);
    // Lasts 0.35 s like the bow's flight in BuildOpening, so the bow is gone when it reaches the
    // top. Change both together.
    noeudLabel = &noeud->AddComponent<AlphaTween>(1.0f, 0.0f, 0.35);
}

void CadeauWinMenu::BuildCounters() {
    auto& bar = AddChild<Widget>("ResourceBar");
    bar.SetSize(1000, 130);
    bar.SetLocalPosition({0, COUNTERS_Y});
    bar.SetDepth(8);
    // Pills 300 wide set 330 apart leave gaps of 30 and span 960, inside the bar's 1000.
    const auto counter = [&](const char* name, const char* icon, std::string_view term, float x) {
        auto& pill = AddSprite(bar, name, "card", {300, 124}, {x, 0}, Color::White(), 9);
        pill.SetType(SpriteType::Sliced);
        AddSprite(pill, "Icon", icon, {92, 92}, {-88, 4}, Color::White(), 10);
        AddTermLabel(pill, "Value", term, "0", 64, INK, {150, 90}, {52, 4}, 10);
    };
    counter("LifeCounter", "heart", terms::TOP_BAR_LIVES, -330);
    counter("KeyCounter", "key", terms::TOP_BAR_KEYS, 0);
    counter("BonusCounter", "star", terms::TOP_BAR_BONUS, 330);

    // The whole screen answers a tap while the reveal runs, the gift most of all.
    collider = &AddTapBlocker(*this, "Collider", Color::White().WithAlpha(0), 12);
    // Off until the reveal runs, so that an earlier tap cannot leave the screen.
    collider->SetTouchZoneEnabled(false);
    collider->OnPress().Add(this, [this] { GoToNextMenu(); });
}

// Works on widgets and tweens made by BuildRays, BuildGift and BuildPrize and dereferences them
// unchecked, so those must have run first.
void CadeauWinMenu::BuildOpening() {
    // The gift box grows in with the rays; it shakes; the bow flies off with the star effect;
    // the box goes down as the prize comes out; the hint tells how to go on.
    auto& grow = cadeauContainer->AddComponent<ScaleTween>(Vec2{0, 0}, Vec2{1, 1}, 0.45);
    // Hidden by scale, so the box, bow and shadow stay unseen until the growth starts.
    cadeauContainer->SetLocalScale(0);
    grow.SetCurve(Overshoot());
    std::vector<AnimationToRun> rayFades;
    for (AlphaTween* fade : striesTweens) {
        rayFades.push_back(Step(*fade));
    }
    // Turns the box sprite, not its container: the bow and the shadow are siblings of the sprite
    // and keep still while it shakes.
    auto& shake = cadeauSprite->AddComponent<RotationTween>(0.0f, 9.0f, 0.55);
    shake.SetCurve(Wobble());
    auto& bowFly = noeud->AddComponent<PositionTween>(Vec2{0, BOW_OFFSET_Y},
                                                      Vec2{0, BOW_OFFSET_Y + 260}, 0.35);
    bowFly.SetCurve(AnimationCurve::EaseOut());
    bowFly.OnFinished().Add(this, [this] {
        // The flight can end when the reveal is no longer running; the star effect must not start
        // then.
        if (Revealing()) {
            LaunchFX();
        }
    });
    auto& prizeGrow = rewardSprite->AddComponent<ScaleTween>(Vec2{0, 0}, Vec2{1, 1}, 0.5);
    prizeGrow.SetCurve(Overshoot());
    // With its 0.2 s delay the count is fully shown at 0.5 s, just as the prize reaches full size;
    // the name follows 0.05 s later.
    auto& countFade = rewardLabel->AddComponent<AlphaTween>(0.0f, 1.0f, 0.3);
    countFade.SetDelay(0.2);
    auto& nameFade = rewardName->AddComponent<AlphaTween>(0.0f, 1.0f, 0.3);
    nameFade.SetDelay(0.25);
    // Ends at 0.9 and not 1, to match the alpha of the hint's own colour.
    auto& hintFade = tapHint->AddComponent<AlphaTween>(0.0f, 0.9f, 0.3);
    for (Widget* hidden : {static_cast<Widget*>(rewardLabel), static_cast<Widget*>(rewardName),
                           static_cast<Widget*>(tapHint)}) {
        hidden->SetAlpha(0);
    }

    // The main tweens of the five steps last 0.45, 0.55, 0.35, 0.5 and 0.3 s, which makes 2.15 s,
    // delays aside.
    AnimationSequence sequence;
    sequence.animationsToRun = {
        Step(grow, std::move(rayFades)),
        Step(shake),
        Step(bowFly, {Step(*noeudLabel)}),
        Step(prizeGrow, {Step(*cadeauXMove), Step(countFade), Step(nameFade)}),
        Step(hintFade),
    };
    AddComponent<Sequencer>(SequencerType::START, std::move(sequence));
}

} // namespace tavik
