/*
 * Builds the loading scene's widget tree in one call and returns the manager that drives it. The
 * background is visible at once, while the title, mascot and label sit under a content widget that
 * starts transparent. Two alpha tweens are handed to the manager, one to bring the content in and
 * one to fade the whole screen out. The glow and ring animations start here and run on their own.
 */
#include "app/LoadingScreen.h"

#include "app/GameLoadingManager.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Panel.h"
#include "platform/engine/RotationTween.h"
#include "platform/engine/ScaleTween.h"
#include "shell/GradientBackground.h"
#include "shell/ShellWidgets.h"

namespace tavik::loadingscreen {

using namespace shellstyle;

namespace {
// Above the highest depth MainScene uses, 40 for the video clip, so the main scene can be built
// behind this screen unseen.
constexpr int LOADING_DEPTH = 100;
constexpr double CONTENT_FADE_SECONDS = 0.6;
constexpr double SCREEN_FADE_SECONDS = 0.5;
} // namespace

GameLoadingManager& Build(Node& sceneRoot, Vec2 screenSize, std::function<void()> loadMainScene,
                          std::function<bool()> readyToLoad) {
    auto& root = sceneRoot.AddChild<Panel>(ROOT_NAME);
    root.SetSize(screenSize.x, screenSize.y);
    root.SetDepth(LOADING_DEPTH);

    auto& background = root.AddChild<GradientBackground>("Background");
    background.SetColors(Color::FromBytes(168, 216, 245), Color::FromBytes(40, 98, 156));
    background.SetAnchor(root);
    // Swallows taps while the game loads behind.
    AddTapBlocker(root, "TapBlocker", Color::Clear(), 1);

    auto& content = root.AddChild<Widget>("Content");
    content.SetSize(screenSize.x, screenSize.y);
    // Matches the starting alpha of the content tween below, so nothing flashes before the fade
    // begins.
    content.SetAlpha(0);

    // The shadow is the same text set 6 units aside and 10 lower, at depth 2 under the title's 3.
    AddLabel(content, "TitleShadow", "Tavik", 230, ACCENT_DARK.WithAlpha(0.5f), {900, 260},
             {6, 470}, 2);
    AddLabel(content, "Title", "Tavik", 230, Color::White(), {900, 260}, {0, 480}, 3);
    AddLabel(content, "Tagline", "Le quiz des mots et des syllabes", 46, Color::White(), {860, 70},
             {0, 330}, 3)
        .SetFace(TEXT_FACE);

    auto& glow = AddSprite(content, "Glow", "ring_glow", {560, 560}, {0, -40},
                           Color::White().WithAlpha(0.55f), 2);
    // The 560-unit glow swings between 526.4 and 593.6 units, 1.1 seconds each way, so it stays
    // wider than the 420-unit ring.
    auto& pulse = glow.AddComponent<ScaleTween>(Vec2{0.94f, 0.94f}, Vec2{1.06f, 1.06f}, 1.1);
    pulse.SetStyle(TweenStyle::PingPong);
    pulse.SetCurve(AnimationCurve::EaseInOut());
    auto& ring = AddSprite(content, "Ring", "ring", {420, 420}, {0, -40}, Color::White(), 3);
    // A full turn ends at the angle it began with, so the loop restarts without a visible jump.
    auto& turn = ring.AddComponent<RotationTween>(0.0f, -360.0f, 2.4);
    turn.SetStyle(TweenStyle::Loop);
    AddSprite(content, "Mascot", "mascot_joyeux", {250, 250}, {0, -40}, Color::White(), 4);

    AddLabel(content, "LoadingLabel", "Chargement…", 58, Color::White(), {700, 90}, {0, -380}, 3);

    auto& manager = root.AddChild<GameLoadingManager>(
        "GameLoadingManager", std::move(loadMainScene), std::move(readyToLoad));
    // The manager is a child of the very root it is given here, so it lives no longer than the
    // screen it controls.
    manager.loadingRoot = &root;
    manager.LoadingAlphaTween = &content.AddComponent<AlphaTween>(0.0f, 1.0f, CONTENT_FADE_SECONDS);
    manager.LoadingAlphaTween->SetCurve(AnimationCurve::EaseOut());
    manager.GlobalLoadingAlphaTween =
        &root.AddComponent<AlphaTween>(1.0f, 0.0f, SCREEN_FADE_SECONDS);
    pulse.PlayForward();
    turn.PlayForward();
    return manager;
}

} // namespace tavik::loadingscreen
