/*
 * Builds the common widgets of the end screens inside the menu it is given and hands back what the
 * screen still has to drive. The counters and the gauge's remaining-points label are created
 * without a term and appended to the caller's StateLabels; the screen must set those terms later
 * for the values to show. The gauge comes with a driver that has not yet been bound to its bar,
 * and the close button comes without an action. The other helpers announce changed parameters to
 * TranslationManager or open and close alerts through AlertManager, doing nothing when no alert
 * manager exists.
 */
#include "outcomes/EndScreenParts.h"

#include "outcomes/GaugeXPManager.h"
#include "platform/Services.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/Sprite.h"
#include "platform/store/PreferenceStore.h"
#include "progression/PlayerManager.h"
#include "progression/PreferenceKeys.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/GradientBackground.h"
#include "shell/Menu.h"
#include "shell/ShellWidgets.h"

#include <tuple>

namespace tavik::endscreen {

using namespace shellstyle;

namespace {

constexpr Color GAUGE_FILL = Color::FromBytes(250, 176, 52);

// Only the parameter's name is sent, not its new value.
void Announce(std::string_view parameter) {
    TranslationManager::TranslationParamUpdated(std::string(parameter));
}

} // namespace

// Returns the translation component, not the label it sits on, because callers set or change the
// term through it.
LocalizedLabel& AddTranslated(Node& parent, const std::string& name, const Localization& kit,
                              std::string_view term, float fontSize, Color color, Vec2 size,
                              Vec2 position, int depth) {
    auto& label = parent.AddChild<Label>(name);
    label.SetSize(size.x, size.y);
    label.SetLocalPosition(position);
    label.SetFontSize(fontSize);
    // A long translation may shrink to half the asked size, so a 64 label goes down to 32 at the
    // least.
    label.SetMinFontSize(fontSize * 0.5f);
    label.SetColor(color);
    label.SetDepth(depth);
    auto& translation = label.AddComponent<LocalizedLabel>(std::string(), kit);
    // An empty term means that the caller will set one later; until then none is requested.
    if (!term.empty()) {
        translation.SetTerm(term);
    }
    return translation;
}

Sprite& AddCard(Node& parent, const std::string& name, Vec2 size, Vec2 position, int depth) {
    auto& card = AddSprite(parent, name, "panel", size, position, Color::White(), depth);
    // Sliced drawing keeps the corners undistorted whatever size is asked.
    card.SetType(SpriteType::Sliced);
    return card;
}

AlphaTween& AddFade(Widget& widget, double duration, double delay) {
    auto& fade = widget.AddComponent<AlphaTween>(0.0f, 1.0f, duration);
    fade.SetDelay(delay);
    fade.SetCurve(AnimationCurve::EaseOut());
    // Hidden at once, so the widget does not show during the delay before the fade.
    widget.SetAlpha(0);
    return fade;
}

// Each glow is placed by its centre: GlowLeft, 480 wide at x = -290, reaches from -530 to -50.
// Check these sums when moving or resizing one.
void BuildBackground(Menu& screen) {
    auto& sky = screen.AddChild<GradientBackground>("Background");
    sky.SetColors(SKY_TOP, SKY_BOTTOM);
    sky.SetAnchor(screen);
    // Whole rings inside the screen: a ring cut by its edge shows the cut beside the bars.
    for (const auto& [name, x, y, size, alpha] :
         {std::tuple{"GlowTop", 0.0f, 640.0f, 760.0f, 0.30f},
          std::tuple{"GlowLeft", -290.0f, -120.0f, 480.0f, 0.14f},
          std::tuple{"GlowLow", 290.0f, -760.0f, 480.0f, 0.14f}}) {
        AddSprite(screen, name, "ring_glow", {size, size}, {x, y}, Color::White().WithAlpha(alpha),
                  1);
    }
}

// Both anchors refer to the screen's top edge, at 50 and 180 below it, which gives the same height
// of 130 as SetSize and keeps the bar at the top on taller screens.
Button& BuildResourceBar(Menu& screen, const Localization& kit, StateLabels& labels) {
    auto& bar = screen.AddChild<Widget>("ResourceBar");
    bar.SetSize(1000, 130);
    bar.TopAnchor() = Anchor::To(screen, 1, -50);
    bar.BottomAnchor() = Anchor::To(screen, 1, -180);
    const auto counter = [&](const char* name, const char* icon, std::string_view term, float x) {
        auto& pill = AddSprite(bar, name, "card", {300, 124}, {x, 0}, Color::White(), 4);
        pill.SetType(SpriteType::Sliced);
        AddSprite(pill, "Icon", icon, {92, 92}, {-88, 4}, Color::White(), 5);
        // The pair keeps the term as a string_view, so its text must outlive the list; the
        // constants passed below do.
        labels.push_back(
            {&AddTranslated(pill, "Value", kit, {}, 64, INK, {150, 90}, {52, 4}, 5), term});
    };
    counter("LifeCounter", "heart", terms::TOP_BAR_LIVES, -330);
    counter("KeyCounter", "key", terms::TOP_BAR_KEYS, 0);
    counter("BonusCounter", "star", terms::TOP_BAR_BONUS, 330);

    auto& close = AddBackButton(screen, "CloseButton", {-450, 690}, 6);
    // One button serves as both the menu's close control and its way back. No press handler is
    // added here.
    screen.closeMenuButton = &close;
    screen.wayBack = &close;
    return close;
}

// The driver only receives the glow tween here. The screen must pass the returned bar to InitGauge
// before it asks for a fill.
GaugeCard BuildGauge(Menu& screen, const Localization& kit, StateLabels& labels, float y) {
    auto& gauge = screen.AddChild<Widget>("RewardGauge");
    gauge.SetSize(920, 310);
    gauge.SetLocalPosition({0, y});
    auto& card = AddCard(gauge, "Background", {920, 310}, {0, 0}, 4);
    AddTranslated(card, "Title", kit, terms::REWARD_GAUGE_TITLE, 42, INK, {700, 60}, {-60, 100}, 5);

    // Clipped to the card, so the embers following the bar's end stay on it.
    auto& track = card.AddChild<Panel>("BarPanel");
    track.SetSize(900, 290);
    track.SetClipping(true);
    track.SetDepth(5);
    auto& frame =
        AddSprite(track, "BarFrame", "gauge_frame", {620, 72}, {-75, 5}, Color::White(), 5);
    frame.SetType(SpriteType::Sliced);
    auto& bar = track.AddChild<ProgressBar>("Bar");
    bar.SetSize(600, 52);
    bar.SetLocalPosition({-75, 5});
    bar.SetDepth(6);
    // The pivot is at the left edge and x is -300, half of the bar's 600, so the fill starts at
    // the bar's left end and grows to the right.
    auto& fill = AddSprite(bar, "Fill", "gauge_fill", {600, 52}, {-300, 0}, GAUGE_FILL, 6);
    fill.SetType(SpriteType::Sliced);
    fill.SetPivot({0, 0.5f});
    bar.SetForeground(&fill);

    auto& glow = AddSprite(card, "GiftGlow", "gift_glow", {280, 280}, {320, 18}, Color::White(), 6);
    // Swings between hidden and 0.9 once played. The driver plays it when a level is crossed.
    auto& glowTween = glow.AddComponent<AlphaTween>(0.0f, 0.9f, 0.45);
    glowTween.SetStyle(TweenStyle::PingPong);
    glowTween.SetCurve(AnimationCurve::EaseInOut());
    glow.SetAlpha(0);
    auto& gift = AddSprite(card, "Gift", "gift_box", {170, 170}, {320, 20}, Color::White(), 7);
    labels.push_back(
        {&AddTranslated(card, "LeftPoints", kit, {}, 38, INK_SOFT, {840, 60}, {0, -100}, 5),
         terms::REWARD_GAUGE_LEFT_POINTS});

    auto& driver = screen.AddChild<GaugeXPManager>("GaugeXPManager");
    driver.cadeauTween = &glowTween;
    return {&driver, &bar, &gift};
}

// Reads back what the label shows at this moment and sets it as plain text, so call it once the
// wanted text is on display.
void Freeze(LocalizedLabel& label) {
    label.ShowText(label.Shown().Text());
}

void RefreshResources() {
    Announce(TranslationManager::NB_BONUS);
    Announce(TranslationManager::NB_KEYS);
    Announce(TranslationManager::NB_LIFES);
}

void CloseShiny() {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->CloseAlertShiny();
    }
}

std::string VideoRewardText(const std::string& won) {
    return "Bravo ! Vous avez gagné une " + won + ".";
}

// Without an alert manager the message is dropped and the caller is not told.
void ShinyAlert(const std::string& text, VideoClipHandler::Theme theme, const std::string& button) {
    if (AlertManager::instance != nullptr) {
        AlertManager::instance->SingleAnswerAlertShiny(text, theme,
                                                       ButtonAction(CloseShiny, button));
    }
}

// Both conditions are needed: during a first play the stored flag is not yet 1, and after a
// finished tutorial HasEndedTuto is true, so either case gives false.
bool TutorialReplayed() {
    return !PlayerManager::HasEndedTuto() &&
           Services::Get().Store().GetInt(prefs::HAS_ENDED_TUTO_ONCE) == 1;
}

} // namespace tavik::endscreen
