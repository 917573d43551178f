#pragma once

#include <cstdint>
#include <string>

namespace tavik {

class ManualWallClock;
class Node;
class PreferenceStore;
class Scene;

// What the headless driver needs of the app it drives. The app implements it over its main scene
// (the game's screens, managers and services); tests implement it over a small scene of their
// own. Every call happens on the driver's thread, between frames.
class DriverApp {
public:
    virtual ~DriverApp() = default;

    // Builds the main scene and starts the app on its data directory (the first time, and again
    // after Quit).
    virtual void Start() = 0;
    // What a real quit does: the app's quit notification (the last save), then the main scene is
    // torn down. Start may follow.
    virtual void Quit() = 0;

    // The scene being driven; valid between Start and Quit.
    virtual Scene& CurrentScene() = 0;
    // The name of the current screen, or "" when there is none.
    virtual std::string CurrentScreen() const = 0;
    // What keeps the current screen from taking taps now ("the loading screen covers it", "a
    // screen switch is sliding"), or "" when a tap reaches it.
    virtual std::string TapBlocker() const = 0;

    // The preference store the app reads and writes (the SQLite store of the data directory);
    // also valid while the app is stopped, between Quit and the next Start.
    virtual PreferenceStore& Store() = 0;
    // Lets the background work in flight (saves on their worker threads, then the store's
    // commits on its writer thread) end and land in the store's file, as real time between two
    // of a player's actions would. Called before the store is read or changed while the app runs.
    virtual void SettleBackgroundWork() {}
    // The wall clock the app reads, moved by clock-set and clock-advance.
    virtual ManualWallClock& WallClock() = 0;

    // The on-screen key that types this character (one UTF-8 character), or nullptr when the
    // keyboard is closed or has no such key. How keys are named is the app's business.
    virtual Node* KeyForCharacter(const std::string& character) = 0;

    // Seeds the app's random source, now and at every later Start, so that its draws repeat
    // from run to run. False when the app has no random source that can be seeded.
    virtual bool SeedRandom(std::uint64_t /*seed*/) { return false; }

    // Sets how the rewarded videos answer, now and at every later Start (a mode text of
    // LocalRewardedVideo::ParseMode). False when the mode is not understood or the app has no
    // rewarded videos.
    virtual bool SetRewardedVideos(const std::string& /*mode*/) { return false; }
};

} // namespace tavik
