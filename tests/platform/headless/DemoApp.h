#pragma once

#include "platform/GameClock.h"
#include "platform/ManualWallClock.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/headless/DriverApp.h"
#include "platform/store/MemoryPreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavik::testing {

// Hides its node after a number of frames, as a loading screen goes once the game is up.
class HideAfterFrames final : public Node {
public:
    HideAfterFrames(std::string name, Node& target, int frames)
        : Node(std::move(name)), target(target), frames(frames) {}

protected:
    void Update(const FrameTime& /*time*/) override {
        if (frames > 0 && --frames == 0) {
            target.SetActive(false);
        }
    }

private:
    Node& target;
    int frames;
};

// A tiny app for the driver: a menu with a title, a play button leading to a "Game" screen, a
// hidden panel and a three-key keyboard that types into a label; with loadingFrames set, a
// loading cover over everything takes the taps for that many frames after each start (forever
// when negative). The store and the wall clock outlive restarts, as a data directory and the
// world would.
class DemoApp final : public DriverApp {
public:
    void Start() override {
        ++starts;
        screen = "Menu";
        scene = std::make_unique<Scene>(clock);
        Widget& menu = scene->Root().AddChild<Widget>("Menu");
        Label& title = menu.AddChild<Label>("Title");
        title.SetText("Bonjour à tous");
        title.SetSize(700, 100);
        title.SetFontSize(48);
        title.SetColor(titleColor);
        Button& play = menu.AddChild<Button>("Play");
        play.SetSize(300, 120);
        play.SetLocalPosition({0, -400});
        Label& playText = play.AddChild<Label>("Text");
        playText.SetText("Jouer");
        playText.SetColor(Color::Black());
        play.OnPress().Add(this, [this] { screen = "Game"; });
        Button& off = menu.AddChild<Button>("Off");
        off.SetLocalPosition({300, -400});
        off.SetEnabled(false);
        menu.AddChild<Widget>("Hidden").SetActive(false);

        Label& typed = scene->Root().AddChild<Label>("Typed");
        typed.SetLocalPosition({0, 600});
        Widget& keyboard = scene->Root().AddChild<Widget>("Keyboard");
        keyboard.SetLocalPosition({0, -800});
        float x = -200;
        for (const char* letter : {"A", "B", "É"}) {
            Button& key = keyboard.AddChild<Button>(std::string("Key_") + letter);
            key.SetSize(90, 90);
            key.SetLocalPosition({x, 0});
            x += 200;
            key.OnPress().Add(this, [this, letter] {
                auto* label = scene->Root().FindAs<Label>("Typed");
                label->SetText(label->Text() + letter);
            });
        }
        if (loadingFrames != 0) {
            Button& cover = scene->Root().AddChild<Button>("Loading");
            cover.SetSize(1080, 1920);
            cover.SetDepth(100);
            scene->Root().AddChild<HideAfterFrames>("LoadingConductor", cover,
                                                    std::max(loadingFrames, 0));
        }
        scene->OnApplicationPause().Add(this, [this](bool paused) { pauses.push_back(paused); });
        scene->OnTextInput().Add(this, [this](const std::string& text) { texts.push_back(text); });
        scene->OnKeyDown().Add(this, [this](Key key) { keys.push_back(key); });
        scene->OnApplicationQuit().Add(this, [this] { ++quitNotices; });
    }

    void Quit() override {
        ++quits;
        scene->NotifyQuit();
        scene.reset();
    }

    Scene& CurrentScene() override { return *scene; }
    std::string CurrentScreen() const override { return screen; }
    std::string TapBlocker() const override {
        const Node* cover = scene->Root().Find("Loading");
        return cover != nullptr && cover->ActiveInHierarchy() ? "the loading screen covers it" : "";
    }
    PreferenceStore& Store() override { return store; }
    ManualWallClock& WallClock() override { return wallClock; }
    Node* KeyForCharacter(const std::string& character) override {
        return scene->Find("Keyboard/Key_" + character);
    }
    // A save still on its worker: it lands when the driver lets background work settle.
    void SettleBackgroundWork() override {
        if (pendingLives) {
            store.SetInt("RemainingLife", *pendingLives);
            pendingLives.reset();
        }
    }
    bool SeedRandom(std::uint64_t seed) override {
        seeds.push_back(seed);
        return seedable;
    }

    GameClock clock;
    MemoryPreferenceStore store;
    std::optional<int> pendingLives;
    ManualWallClock wallClock;
    std::unique_ptr<Scene> scene;
    std::string screen;
    int loadingFrames = 0;
    // The title's colour, on the black of an empty screen.
    Color titleColor = Color::White();
    int starts = 0;
    int quits = 0;
    int quitNotices = 0;
    std::vector<bool> pauses;
    std::vector<std::string> texts;
    std::vector<Key> keys;
    bool seedable = true;
    std::vector<std::uint64_t> seeds;
};

} // namespace tavik::testing
