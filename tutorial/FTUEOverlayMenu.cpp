#include "tutorial/FTUEOverlayMenu.h"

#include "platform/Log.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ParticleEmitter.h"
#include "presentation/FXManager.h"
#include "presentation/PopupOpeningAnimation.h"
#include "shell/AlertManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/TutorialRound.h"
#include "tutorial/FTUEHand.h"
#include "tutorial/FTUEOverlayLayout.h"
#include "tutorial/FTUEPanel.h"

#include <algorithm>

namespace tavik {

namespace {

// Hands point over every panel.
constexpr int HAND_DEPTH = 40;
// The leave control keeps clear of the screen's edge when it takes the hidden close button's
// place.
constexpr float EDGE_MARGIN = 16;

} // namespace

FTUEOverlayMenu::FTUEOverlayMenu(std::string name) : Menu(std::move(name)) {
    Build();
}

FTUEOverlayMenu::~FTUEOverlayMenu() {
    if (instance == this) {
        instance = nullptr;
    }
}

void FTUEOverlayMenu::Build() {
    OverlaySteps = FTUEOverlayLayout::BuildPanels(*this);
    for (const FTUEOverlayStep& step : OverlaySteps) {
        auto* panel = dynamic_cast<FTUEPanel*>(step.panel);
        if (panel != nullptr && panel->FTUEButton != nullptr) {
            const std::string panelName = step.name;
            panel->FTUEButton->OnPress().Add(this, [this, panelName] { OnPanelButton(panelName); });
        }
    }
    leaveButton = &FTUEOverlayLayout::BuildLeaveButton(*this);
    leaveButton->OnPress().Add(this, [this] {
        if (leaveAction) {
            leaveAction();
        }
    });
}

void FTUEOverlayMenu::Start() {
    Menu::Start();
    instance = this;
}

FTUEHand& FTUEOverlayMenu::AddHand(const std::string& handName) {
    auto& hand = AddChild<FTUEHand>(handName);
    hand.SetPartsDepth(HAND_DEPTH);
    return hand;
}

Widget* FTUEOverlayMenu::PanelNamed(const std::string& panelName) const {
    for (const FTUEOverlayStep& step : OverlaySteps) {
        if (step.name == panelName) {
            return step.panel;
        }
    }
    return nullptr;
}

void FTUEOverlayMenu::SetPanelAction(const std::string& panelName, std::function<void()> action) {
    panelActions.emplace_back(panelName, std::move(action));
}

void FTUEOverlayMenu::OnPanelButton(const std::string& panelName) {
    if (CurrentOverlayStep == nullptr || CurrentOverlayStep->name != panelName) {
        // A panel still fading out after another took its place.
        return;
    }
    HideCurrentOverlay();
    for (const auto& [name, action] : panelActions) {
        if (name == panelName && action) {
            action();
        }
    }
}

void FTUEOverlayMenu::SetFTUEParams(const OptionalParameters& hash) {
    Log::Info("Init FTUEOverlayMenu");
    Menu::Init(hash);
    const auto name = GetParameter<std::string>(hash, params::OVERLAY_NAME);
    if (!name) {
        return;
    }
    for (std::size_t i = 0; i < OverlaySteps.size(); ++i) {
        if (OverlaySteps[i].name == *name) {
            Log::Info("Current Overlay Setted:" + *name);
            CurrentOverlayStep = &OverlaySteps[i];
            lastStep = static_cast<int>(i);
            return;
        }
    }
}

bool FTUEOverlayMenu::IsPopup(int position) {
    return position == 1 || position == 2 || position == 3 || position == 4 || position == 8;
}

void FTUEOverlayMenu::DisplayCurrentOverlay() {
    if (CurrentOverlayStep == nullptr) {
        return;
    }
    const FTUEOverlayStep& step = *CurrentOverlayStep;
    Log::Info("DISPLAY : " + step.name);
    step.panel->SetActive(true);
    if (IsPopup(lastStep) && step.opening != nullptr) {
        // The popup's own stages bring its parts in; the panel as a whole is at full strength.
        step.tween->SetEnabled(false);
        step.tween->Sample(1);
        step.opening->Open();
        if (ActiveInHierarchy()) {
            StartRoutine(StartFXShiny());
        }
    } else {
        step.tween->PlayForward();
    }
}

void FTUEOverlayMenu::HideCurrentOverlay() {
    if (CurrentOverlayStep == nullptr) {
        return;
    }
    const FTUEOverlayStep& step = *CurrentOverlayStep;
    if (step.name == CLUE_GAMEPLAY_TIMER && round != nullptr) {
        round->HoldTimer(false);
    }
    if (IsPopup(lastStep)) {
        FXManager::StopFXStatic(FXShiny, true);
    }
    if (!step.panel->ActiveInHierarchy()) {
        // Not in view: nothing to fade, and no invisible panel may keep taking taps.
        step.panel->SetActive(false);
        step.tween->SetEnabled(false);
        step.tween->Sample(0);
        return;
    }
    step.tween->PlayReverse();
    StartRoutine(DeactivateAfterFade(step));
}

bool FTUEOverlayMenu::IsDisplayed() const {
    return CurrentOverlayStep != nullptr && CurrentOverlayStep->panel->ActiveSelf() &&
           CurrentOverlayStep->panel->Alpha() > 0;
}

Routine FTUEOverlayMenu::DeactivateAfterFade(FTUEOverlayStep step) {
    AlphaTween* tween = step.tween;
    co_await until([tween] { return !tween->IsEnabled(); });
    tween->OnFinished().Clear();
    // Shown again while it faded: it stays.
    if (tween->Factor() <= 0) {
        step.panel->SetActive(false);
    }
}

Routine FTUEOverlayMenu::StartFXShiny() {
    co_await next_frame();
    if (CurrentOverlayStep == nullptr || CurrentOverlayStep->effect == nullptr) {
        co_return;
    }
    Widget& effect = *CurrentOverlayStep->effect;
    FXShiny = FXManager::LaunchFXStatic(SHINY_EFFECT, effect, FXManager::Side::CENTER, false,
                                        FXManager::RenderQueueMode::InFront, &effect);
    if (ParticleEmitter* emitter = FXShiny.Get()) {
        const Vec2 box{effect.Width(), effect.Height()};
        emitter->SetEmissionBox(box);
        for (ParticleEmitter* child : emitter->FindAllInChildren<ParticleEmitter>()) {
            child->SetEmissionBox(box);
        }
    }
}

void FTUEOverlayMenu::OnEnable() {
    PlaceLeaveButton();
}

void FTUEOverlayMenu::LateUpdate(const FrameTime& /*time*/) {
    PlaceLeaveButton();
    PlaceMoodPicture();
}

void FTUEOverlayMenu::PlaceMoodPicture() {
    // The mascot's mood clips play on the alerts' picture: while a panel shows, it stands on the
    // panel's own mascot instead of where the last alert left it; an alert opened over the panel
    // keeps it on its own popup (on the panel's mascot, it would hide behind that popup).
    AlertManager* alerts = AlertManager::instance;
    if (!IsDisplayed() || alerts == nullptr || alerts->moodPicture == nullptr ||
        alerts->FormShown()) {
        return;
    }
    if (const auto* mascot = CurrentOverlayStep->panel->FindAs<Widget>("Popup/Mascot")) {
        alerts->moodPicture->SetWorldPosition(mascot->WorldBounds().Center());
    }
}

void FTUEOverlayMenu::PlaceLeaveButton() {
    // The screen below hides its own close button while the tutorial runs: the leave control
    // stands where the player looks for the way out.
    leaveButton->SetActive(running && running());
    const NavigationManager* navigation = NavigationManager::instance;
    const Menu* screen = navigation != nullptr ? navigation->currentMenu : nullptr;
    const Button* close = screen == nullptr ? nullptr
                          : screen->closeMenuButton != nullptr
                              ? screen->closeMenuButton
                              : screen->FindAs<Button>("BackButton");
    Vec2 place{-Width() / 2 + leaveButton->Width() / 2 + EDGE_MARGIN,
               Height() / 2 - leaveButton->Height() / 2 - EDGE_MARGIN};
    if (close != nullptr) {
        const Rect bounds = close->WorldBounds();
        place = WorldToLocal(bounds.Center());
        const float side = std::max(bounds.width, bounds.height);
        leaveButton->SetSize(side, side);
    }
    leaveButton->SetLocalPosition(place);
}

} // namespace tavik
