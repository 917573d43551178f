#pragma once

#include "platform/headless/DriverApp.h"
#include "platform/headless/ScriptCommand.h"

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>

namespace tavik {

class DrawListRenderer;
class FontLibrary;
class Node;
class SvgSpriteAtlas;

// Runs driver scripts against an app: each command is carried out, then echoed on one line as
// "COMMAND -> RESULT". A failed expectation, an unknown path or a command that cannot be carried
// out echoes "COMMAND -> FAILED: REASON" and stops the run with exit code 1. Frames are 1/60 s of
// real time each (game time follows the time scale).
class HeadlessDriver {
public:
    struct Options {
        int screenshotWidth = 1080;
        int screenshotHeight = 1920;
        // Sprites for screenshots; without them screenshots show rectangles and text only.
        std::filesystem::path spriteFolder;
        // The app's own sprites (the backend's atlas, clip frames included), used instead of the
        // folder when given; must outlive the driver.
        const SvgSpriteAtlas* atlas = nullptr;
        // The fonts the app's scene is measured with; the game's faces found anew when not given.
        FontLibrary* fonts = nullptr;
    };

    static constexpr double FRAME_SECONDS = 1.0 / 60;
    // How long wait-screen waits for its screen before it fails, in seconds of frames.
    static constexpr double WAIT_SCREEN_LIMIT = 30;
    static constexpr std::size_t MAX_SCRIPT_BYTES = 16 * 1024 * 1024;

    HeadlessDriver(DriverApp& app, std::ostream& out, Options options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Starts the app, runs the script's text and quits the app (unless the script already did).
    // Returns the exit code: 0 when every command succeeded, 1 otherwise.
    int Run(const std::string& script);
    // The same from a file; a file that cannot be read, or is not a regular file, is a failure.
    int RunFile(const std::filesystem::path& script);

    // The node tree below `root`, one line a node (see the README's dump format).
    static void Dump(const Node& root, std::ostream& out, int depth = 0);

private:
    struct Outcome {
        bool ok = true;
        std::string text; // "ok", a value, or the reason of a failure
    };

    Outcome Execute(const ScriptCommand& command);
    Outcome Tap(const std::string& path);
    // The mouse wheel over the node: UNITS along the scroll view under it, then one frame.
    Outcome Scroll(const std::string& path, float units);
    Outcome TapNode(Node& node);
    Outcome Type(const std::string& text);
    Outcome Key(const std::string& value);
    Outcome ExpectText(const std::string& path, const std::string& text);
    Outcome ExpectShown(const std::string& path, bool visible);
    // Runs frames until the screen is `name` and takes taps, or fails at WAIT_SCREEN_LIMIT.
    Outcome WaitScreen(const std::string& name);
    Outcome Screenshot(const std::string& file);
    Outcome Pref(const std::string& key);
    Outcome ExpectPref(const std::string& key, const std::string& value);
    Outcome PrefJson(const ScriptCommand& command);
    // Flushes the store after a pref command; a refusal fails the command with the store's reason.
    Outcome FlushStore();
    Outcome Stop();
    // What the scene's sound output lets through: "heard" or "silent", with its level.
    Outcome SoundOutput(const ScriptCommand& command);
    Outcome StartAgain();
    void Frames(long long count);
    Node* FindNode(const std::string& path);

    DriverApp& app;
    std::ostream& out;
    Options options;
    bool running = false;
    // Loaded on the first screenshot.
    std::unique_ptr<SvgSpriteAtlas> atlas;
    std::unique_ptr<FontLibrary> fonts;
    // Kept between screenshots with its rasters.
    std::unique_ptr<DrawListRenderer> renderer;
};

} // namespace tavik
