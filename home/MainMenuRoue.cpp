// The main menu's daily wheel: its panel, the spin and its gain, the way back to the map.
#include "content/LevelsLoader.h"
#include "content/RoueOdds.h"
#include "home/MainMenu.h"
#include "home/RoueAnimationHandler.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/analytics/SocialKit.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/AudioManager.h"
#include "presentation/Sequencer.h"
#include "progression/MissingObjectError.h"
#include "services/APIManager.h"
#include "services/GameInfo.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

constexpr int PANEL_DEPTH = 30;
// The button of a wheel already spun today keeps its words readable while dimmed.
constexpr float SPENT_WHEEL_LABEL_ALPHA = 0.45f;

// The sound is set for the forward run; CloseRoueChance plays the closing sounds itself.
AnimationToRun Step(Tween& tween, SoundID sound) {
    AnimationToRun step(&tween, nullptr, std::nullopt, tween.Duration());
    step.playSoundForward = true;
    step.soundIDForward = sound;
    return step;
}

} // namespace

// Needs the button from BuildBottomBar. Leaves the panel transparent and inactive, ready for
// OpenRoueChance.
void MainMenu::BuildRoueChance() {
    // A panel of its own, so that the wheel draws above the map whatever the map's depths.
    auto& panel = AddChild<Panel>("RoueChancePanel");
    panel.SetAnchor(*this);
    panel.SetDepth(PANEL_DEPTH);
    roueChance = &panel;
    AddTapBlocker(panel, "Dim", DIM.WithAlpha(0.86f), 0);
    AddLabel(panel, "Title", ROUE_TITLE, 96, Color::White(), {900, 140}, {0, 700}, 12);
    roueAnimationHandler = &panel.AddChild<RoueAnimationHandler>("RoueAnimationHandler");
    roueAnimationHandler->SetLocalPosition({0, 170});

    roueChanceFade = &panel.AddComponent<AlphaTween>(0.0f, 1.0f, 0.3);
    roueChanceFade->SetCurve(AnimationCurve::EaseOut());
    auto& grow = roueAnimationHandler->AddComponent<ScaleTween>(Vec2{0.6f, 0.6f}, Vec2{1, 1}, 0.35);
    grow.SetCurve(AnimationCurve::EaseOut());
    AnimationSequence sequence;
    sequence.animationsToRun = {Step(*roueChanceFade, SoundID::OS_15_OPEN_ROUE_PANEL_PART),
                                Step(grow, SoundID::OS_16_OPEN_ROUE_RING_PART)};
    // The sequencer sits beside the button, outside the panel, which is inactive while the wheel
    // is closed.
    sequenceRoueChance = &roueChanceButton->Parent()->AddComponent<Sequencer>(
        SequencerType::ANIMATION, std::move(sequence));
    panel.SetAlpha(0);
    panel.SetActive(false);
}

void MainMenu::StartSocialKit() {
    // The menu may be built before the services are installed; the kit is then left alone. A kit
    // that is already initialized is not started twice.
    SocialKit* kit = Services::Installed() ? Services::Get().social : nullptr;
    if (kit == nullptr || kit->IsInitialized()) {
        return;
    }
    // Captures the kit and not the menu, so the callback does not depend on the menu still
    // existing.
    kit->Init([kit] { kit->ActivateApp(); });
}

void MainMenu::DisableRoueChanceButton() {
    // Update lifts the touch block and the dimming again as soon as a spin can be played.
    roueChanceButton->SetTouchZoneEnabled(false);
    roueChanceButton->SetState(ButtonState::Disabled, true);
    roueChanceLabel->SetAlpha(SPENT_WHEEL_LABEL_ALPHA);
}

void MainMenu::ChangeRoueChanceState() {
    if (roueChancePlaying) {
        return;
    }
    if (roueChanceOpen) {
        CloseRoueChance();
    } else {
        OpenRoueChance();
    }
}

// The result points into roueDatas and holds only as long as that vector is unchanged.
const RoueDataLevels* MainMenu::CurrentRoueTable() const {
    const ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    if (progression == nullptr) {
        return nullptr;
    }
    return RoueOdds::FindTable(roueDatas, progression->GetMaxUnlockedLevel());
}

void MainMenu::OpenRoueChance() {
    roueChanceOpen = true;
    // The segments shown come from the same lookup that DrawRoue uses, so the index drawn fits the
    // wheel on screen. Without a table the panel still opens, and LaunchRoue closes it again.
    if (const RoueDataLevels* table = CurrentRoueTable()) {
        roueAnimationHandler->ShowTable(*table);
    }
    // Activated while still transparent; the sequence then fades it in.
    roueChance->SetActive(true);
    sequenceRoueChance->RunSequence();
    roueChanceButton->SetTouchZoneEnabled(false);
    StartRoutine(LaunchRoue());
}

void MainMenu::CloseRoueChance() {
    roueChanceOpen = false;
    AudioManager::PlaySound(SoundID::OS_13_CLOSE_ROUE_PANEL_PART);
    AudioManager::PlaySound(SoundID::OS_14_CLOSE_ROUE_RING_PART);
    // The same call as in OpenRoueChance: one sequence serves both opening and closing.
    sequenceRoueChance->RunSequence();
    StartRoutine(WaitBeforeReset());
}

std::optional<std::pair<RoueData, int>> MainMenu::DrawRoue() {
    ProgressionDatas& progression =
        RequireObject(LevelsLoader::ProgressionSave(), "LevelsLoader.ProgressionSave");
    const RoueDataLevels* table = CurrentRoueTable();
    if (table == nullptr || table->roueData.empty()) {
        // Nothing to draw from: the day's spin is kept.
        throw MissingObjectError("no odds table for level " +
                                 std::to_string(progression.GetMaxUnlockedLevel()));
    }
    // The spin is spent before the draw. roueChancePlaying is set only from here on, so a failure
    // in the checks above leaves the menu free to navigate.
    progression.PlayRoue();
    roueChancePlaying = true;
    // A percentage for the odds table: a random 0.25 becomes 25.
    const float r = static_cast<float>(Services::Get().Rng().Unit() * 100);
    const std::size_t index = *RoueOdds::DrawGain(*table, r);
    // The pair carries a copy of the gain, so the animation does not depend on roueDatas staying
    // as it is.
    return std::pair{table->roueData[index], static_cast<int>(index)};
}

// Draws the gain first and then lets the wheel turn to it, so the animation shows a result that is
// already fixed.
Routine MainMenu::LaunchRoue() {
    const ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    // Taken before the draw, so a failure is reported with the record as it was before the spin
    // was spent.
    Suspects suspects{{"LevelsLoader.ProgressionSave",
                       progression != nullptr
                           ? std::optional<std::string>(nlohmann::json(*progression).dump())
                           : std::nullopt}};
    if (progression != nullptr) {
        suspects.emplace_back("LevelsLoader.ProgressionSave.GetMaxUnlockedLevel ()",
                              std::to_string(progression->GetMaxUnlockedLevel()));
    }
    suspects.emplace_back("roueDatas", nlohmann::json(roueDatas).dump());
    std::optional<std::pair<RoueData, int>> drawn;
    GameInfo::CallBackFunction<GameFailure>("MainMenu.LaunchRoue", suspects,
                                            [&] { drawn = DrawRoue(); });
    // Empty when DrawRoue did not return. The wheel closes with no sound of a result and no event,
    // and roueChancePlaying needs no clearing on this path.
    if (!drawn) {
        CloseRoueChance();
        co_return;
    }
    // These names refer into drawn, which lives in the coroutine and so stays valid across the
    // wait below.
    const auto& [gain, index] = *drawn;
    AudioManager::PlaySound(gain.IsLoss() ? SoundID::OS_20_FULL_ROUE_LOOSE
                                          : SoundID::OS_21_FULL_ROUE_WIN);
    if (gain.GivesBonus()) {
        APIManager::RoueEvent("bonus", gain.amount);
    } else if (gain.GivesKeys()) {
        APIManager::RoueEvent("key", gain.amount);
    }
    co_await roueAnimationHandler->AnimationRoutine(gain, index);
    CloseRoueChance();
    // Until here the wheel's button and the ways out of the menu ignore taps.
    roueChancePlaying = false;
}

Routine MainMenu::WaitBeforeReset() {
    // As long as the panel's fade, so the panel is not switched off halfway through it.
    co_await wait(0.3);
    roueChanceFade->ResetToBeginning();
    roueChance->SetActive(false);
    co_await wait(0.1);
    // Done however the wheel ended. If the spin was kept, Update gives back the touch and the
    // label's strength.
    DisableRoueChanceButton();
    // The wheel is reset once its panel is hidden, so the jump back is not seen. The current gain
    // is written down before Reset runs.
    GameInfo::CallBackFunction<GameFailure>(
        "RoueAnimationHandler.Reset",
        {{"tweenRoue", "RotationTween"},
         {"currentGain", roueAnimationHandler->currentGain
                             ? std::optional<std::string>(
                                   nlohmann::json(*roueAnimationHandler->currentGain).dump())
                             : std::nullopt}},
        [this] { roueAnimationHandler->Reset(); });
}

} // namespace tavik
