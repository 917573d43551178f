/*
 * Runs a script against an app and writes a result for each command it executes. Run parses the
 * script, starts the app and passes the commands to Execute, which calls the matching handler and
 * gets an Outcome back; the first failure ends the run with code 1. The driver moves the scene's
 * time forward through Frames, in fixed steps of FRAME_SECONDS. The `running` flag says whether
 * the app is between Start and Quit, and guards the commands that need a scene. What screenshots
 * are drawn with is made at the first one and kept.
 */
#include "platform/headless/HeadlessDriver.h"

#include "platform/Log.h"
#include "platform/ManualWallClock.h"
#include "platform/RegularFile.h"
#include "platform/ads/LocalRewardedVideo.h"
#include "platform/engine/AudioOutput.h"
#include "platform/engine/Button.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Widget.h"
#include "platform/headless/JsonPath.h"
#include "platform/headless/NodeProbe.h"
#include "platform/sdl/DrawListRenderer.h"
#include "platform/sdl/FontLibrary.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/OffscreenTarget.h"
#include "platform/sdl/SvgSpriteAtlas.h"
#include "platform/store/PreferenceStore.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>

#include <utf8proc.h>

namespace tavik {

namespace {

using Kind = ScriptCommand::Kind;

const std::map<std::string, ::tavik::Key>& NamedKeys() {
    static const std::map<std::string, ::tavik::Key> keys = {
        {"Backspace", ::tavik::Key::Backspace}, {"Enter", ::tavik::Key::Enter},
        {"Escape", ::tavik::Key::Escape},       {"Tab", ::tavik::Key::Tab},
        {"Space", ::tavik::Key::Space},         {"Left", ::tavik::Key::Left},
        {"Right", ::tavik::Key::Right},         {"Up", ::tavik::Key::Up},
        {"Down", ::tavik::Key::Down},
    };
    return keys;
}

// Each character of a UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<std::vector<std::string>> Characters(const std::string& text) {
    std::vector<std::string> characters;
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    utf8proc_ssize_t at = 0;
    const auto size = static_cast<utf8proc_ssize_t>(text.size());
    while (at < size) {
        utf8proc_int32_t codePoint = 0;
        // The return value is the number of bytes the character takes, 2 for "é", or negative for
        // a bad sequence. Characters are code points, so a letter followed by a combining accent
        // counts as two.
        const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, size - at, &codePoint);
        // Zero is refused along with errors, since the loop would not move on.
        if (length <= 0) {
            return std::nullopt;
        }
        characters.push_back(
            text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length)));
        at += length;
    }
    return characters;
}

// Puts a text in double quotes, with a backslash before quotes and backslashes: a"b becomes
// "a\"b". The outer quotes are what tells the stored text "5" from the integer 5 in the output of
// Pref.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        out += c;
    }
    return out + '"';
}

// Execute settles background work before these kinds. A new command that touches the store has to
// be listed here, or it may run while saves are still in flight.
bool ReadsOrWritesTheStore(Kind kind) {
    switch (kind) {
    case Kind::Pref:
    case Kind::PrefInt:
    case Kind::PrefText:
    case Kind::PrefDelete:
    case Kind::PrefJson:
    case Kind::ExpectPref:
    case Kind::ExpectPrefJson:
        return true;
    default:
        return false;
    }
}

// Commands that work on the store, the wall clock or the driver alone, and so also while the
// app is stopped.
bool WorksStopped(Kind kind) {
    switch (kind) {
    case Kind::ClockSet:
    case Kind::ClockAdvance:
    case Kind::Pref:
    case Kind::PrefInt:
    case Kind::PrefText:
    case Kind::PrefDelete:
    case Kind::PrefJson:
    case Kind::ExpectPref:
    case Kind::ExpectPrefJson:
    case Kind::Seed:
    case Kind::Ads:
    case Kind::Stop:
    case Kind::Start:
    case Kind::Quit:
        return true;
    // Anything not listed is refused while the app is stopped, which keeps Execute from asking for
    // a scene that is not there. Restart is among the refused: it begins with Quit.
    default:
        return false;
    }
}

std::string ClockRange() {
    return "the clock holds times from " + FormatIsoUtc(ManualWallClock::EARLIEST) + " to " +
           FormatIsoUtc(ManualWallClock::LATEST) + " only";
}

Vec2 ScreenCentre(const Scene& scene, const Node& node) {
    // Taps and scrolls aim at the middle of a widget's bounds; a node that is no widget has just
    // its position to offer.
    if (const auto* widget = dynamic_cast<const Widget*>(&node)) {
        return scene.WorldToScreen(widget->WorldBounds().Center());
    }
    return scene.WorldToScreen(node.WorldPosition());
}

} // namespace

// The app and the output stream are held by reference and must outlive the driver.
HeadlessDriver::HeadlessDriver(DriverApp& app, std::ostream& out, Options options)
    : app(app), out(out), options(std::move(options)) {}

// Defined here, where the types of the renderer, the atlas and the fonts are complete, as
// destroying them through their smart pointers requires.
HeadlessDriver::~HeadlessDriver() = default;

int HeadlessDriver::RunFile(const std::filesystem::path& script) {
    std::string reason;
    // The size limit and any reading error are handled before the app is started, so a bad file
    // leaves the app untouched.
    const auto text = ReadRegularFile(script, reason, {.maxBytes = MAX_SCRIPT_BYTES});
    if (!text) {
        out << "FAILED: cannot read the script " << script.string() << ": " << reason << '\n';
        return 1;
    }
    return Run(*text);
}

int HeadlessDriver::Run(const std::string& script) {
    // The whole script is parsed first: a mistake in its last line is reported before any command
    // has run.
    const ParsedScript parsed = ParseScript(script);
    if (!parsed.error.empty()) {
        out << "FAILED: " << parsed.error << '\n';
        return 1;
    }
    app.Start();
    running = true;
    int code = 0;
    for (const ScriptCommand& command : parsed.commands) {
        const Outcome outcome = Execute(command);
        out << command.source << " -> " << (outcome.ok ? "" : "FAILED: ") << outcome.text << '\n';
        // Flushed line by line, so that the output shows how far the script came if a later
        // command hangs or crashes.
        out.flush();
        if (!outcome.ok) {
            code = 1;
            break;
        }
        // Commands after quit are not run, and the code stays 0.
        if (command.kind == Kind::Quit) {
            break;
        }
    }
    // Reached with the app up when a command failed or the script ended without quit. The app
    // still gets its proper Quit, but not a second one after stop or quit.
    if (running) {
        app.Quit();
        running = false;
    }
    return code;
}

HeadlessDriver::Outcome HeadlessDriver::Execute(const ScriptCommand& command) {
    // This comes before anything that uses the scene, which is valid only between Start and Quit.
    if (!running && !WorksStopped(command.kind)) {
        return {false, "the app is stopped (start it first)"};
    }
    if (running && ReadsOrWritesTheStore(command.kind)) {
        // Scripted frames take no real time: saves still on their workers land first, as they
        // would between two of a player's actions.
        app.SettleBackgroundWork();
    }
    switch (command.kind) {
    case Kind::Tap:
        return Tap(command.path);
    case Kind::Scroll:
        return Scroll(command.path, static_cast<float>(command.count));
    case Kind::Type:
        return Type(command.text);
    case Kind::Key:
        return Key(command.text);
    case Kind::Wait:
        // Rounded to the nearest whole frame, so a wait of less than half a frame advances
        // nothing.
        Frames(std::llround(command.seconds / FRAME_SECONDS));
        return {true, "ok"};
    case Kind::Frames:
        Frames(command.count);
        return {true, "ok"};
    case Kind::ExpectText:
        return ExpectText(command.path, command.text);
    case Kind::ExpectVisible:
        return ExpectShown(command.path, true);
    case Kind::ExpectHidden:
        return ExpectShown(command.path, false);
    case Kind::ExpectScreen: {
        const std::string screen = app.CurrentScreen();
        if (screen != command.path) {
            return {false, "the screen is " + (screen.empty() ? "none" : screen)};
        }
        return {true, "ok"};
    }
    case Kind::WaitScreen:
        return WaitScreen(command.path);
    case Kind::Screenshot:
        return Screenshot(command.path);
    case Kind::ClockSet:
        if (!app.WallClock().Set(command.time)) {
            return {false, ClockRange()};
        }
        return {true, FormatIsoUtc(app.WallClock().NowUtc())};
    case Kind::ClockAdvance: {
        // Checked before rounding: a count past the clock's whole span does not fit an integer.
        const auto span = ManualWallClock::LATEST - ManualWallClock::EARLIEST;
        // A step shorter than the span can still lead out of the range from the present time;
        // Advance answers false for that.
        if (command.seconds > static_cast<double>(span.count()) ||
            !app.WallClock().Advance(std::chrono::seconds(std::llround(command.seconds)))) {
            return {false, ClockRange()};
        }
        return {true, FormatIsoUtc(app.WallClock().NowUtc())};
    }
    case Kind::Pause:
        app.CurrentScene().NotifyPause(true);
        return {true, "ok"};
    case Kind::Resume:
        app.CurrentScene().NotifyPause(false);
        // One frame lets the scene act on the resume before the next command looks at it.
        Frames(1);
        return {true, "ok"};
    case Kind::Restart:
        // `running` needs no change: Execute lets this command through only while the app runs,
        // and it runs again afterwards.
        app.Quit();
        app.Start();
        return {true, "ok"};
    case Kind::Pref:
        return Pref(command.path);
    case Kind::PrefInt:
        app.Store().SetInt(command.path, static_cast<int>(command.count));
        // Changes to the store are flushed at once, so a failure to save is reported on the line
        // of the command that caused it.
        return FlushStore();
    case Kind::PrefText:
        app.Store().SetString(command.path, command.text);
        return FlushStore();
    case Kind::PrefDelete:
        app.Store().DeleteKey(command.path);
        return FlushStore();
    case Kind::PrefJson:
    case Kind::ExpectPrefJson:
        return PrefJson(command);
    case Kind::ExpectPref:
        return ExpectPref(command.path, command.text);
    case Kind::Seed:
        if (!app.SeedRandom(static_cast<std::uint64_t>(command.count))) {
            return {false, "this app has no random source to seed"};
        }
        return {true, "ok"};
    case Kind::Ads:
        if (!app.SetRewardedVideos(command.text)) {
            return {false, "unknown rewarded-video mode \"" + command.text +
                               "\" (modes: " + LocalRewardedVideo::ModeNames() + ")"};
        }
        return {true, "ok"};
    case Kind::Sound:
    case Kind::ExpectSound:
        return SoundOutput(command);
    case Kind::Stop:
        return Stop();
    case Kind::Start:
        return StartAgain();
    case Kind::Dump: {
        // Without a path the whole scene is dumped from its root.
        const Node* root =
            command.path.empty() ? &app.CurrentScene().Root() : FindNode(command.path);
        if (root == nullptr) {
            return {false, "unknown path " + command.path};
        }
        // The tree is written between this heading and the result line that Run adds for the same
        // command.
        out << command.source << ":\n";
        Dump(*root, out);
        return {true, "ok"};
    }
    case Kind::Quit:
        // Quitting a stopped app succeeds without a second Quit call. Clearing the flag keeps Run
        // from quitting once more at the end.
        if (running) {
            app.Quit();
            running = false;
        }
        return {true, "ok"};
    }
    // The switch has no default, so that a compiler can warn of a new kind without a case; this
    // line catches such a kind at run time.
    return {false, "not a command"};
}

void HeadlessDriver::Frames(long long count) {
    // A count of zero or less runs no frame.
    for (long long i = 0; i < count; ++i) {
        app.CurrentScene().Advance(FRAME_SECONDS);
    }
}

Node* HeadlessDriver::FindNode(const std::string& path) {
    return app.CurrentScene().Find(path);
}

HeadlessDriver::Outcome HeadlessDriver::Tap(const std::string& path) {
    Node* node = FindNode(path);
    if (node == nullptr) {
        return {false, "unknown path " + path};
    }
    return TapNode(*node);
}

HeadlessDriver::Outcome HeadlessDriver::Scroll(const std::string& path, float units) {
    Node* node = FindNode(path);
    if (node == nullptr) {
        return {false, "unknown path " + path};
    }
    // A hidden node is refused, though its place on the screen could still be worked out: a player
    // could not point at it.
    if (!node->ActiveInHierarchy()) {
        return {false, node->Path() + " is hidden"};
    }
    Scene& scene = app.CurrentScene();
    scene.PointerWheel(ScreenCentre(scene, *node), units);
    Frames(1);
    return {true, "ok"};
}

// Taps the point of the screen at the node's centre, not the node itself, so whatever covers that
// point gets the tap. Tap and Type both go through here.
HeadlessDriver::Outcome HeadlessDriver::TapNode(Node& node) {
    if (!node.ActiveInHierarchy()) {
        return {false, node.Path() + " is hidden"};
    }
    Scene& scene = app.CurrentScene();
    const Vec2 at = ScreenCentre(scene, node);
    // Asked before the tap, since the tap and the frame after it may change what lies at this
    // point.
    const Node* hit = scene.ButtonAt(at);
    scene.Tap(at);
    Frames(1);
    // A tap that lands on something else (an overlay, a popup) is what a player would get: it is
    // said, not refused.
    if (hit == nullptr) {
        return {true, "ok (no button there)"};
    }
    // A button counts as the target when it is the node itself or one of its ancestors, so tapping
    // the label inside a button gives a plain "ok". A button found below the node or elsewhere is
    // named in the result.
    for (const Node* up = &node; up != nullptr; up = up->Parent()) {
        if (up == hit) {
            return {true, "ok"};
        }
    }
    return {true, "ok (landed on " + hit->Path() + ")"};
}

HeadlessDriver::Outcome HeadlessDriver::WaitScreen(const std::string& name) {
    const long long limit = std::llround(WAIT_SCREEN_LIMIT / FRAME_SECONDS);
    for (long long frames = 0;; ++frames) {
        const std::string screen = app.CurrentScreen();
        const std::string blocker = app.TapBlocker();
        if (screen == name && blocker.empty()) {
            std::ostringstream waited;
            waited << std::fixed << std::setprecision(2)
                   << static_cast<double>(frames) * FRAME_SECONDS;
            return {true, "ok (after " + waited.str() + " s)"};
        }
        // Tested after the success check, so the state reached by the last allowed frame still
        // counts.
        if (frames == limit) {
            std::ostringstream reason;
            reason << "after " << WAIT_SCREEN_LIMIT << " s ";
            // A wrong screen is reported first. When the name matches, the blocker cannot be empty
            // here, or the wait would have succeeded.
            if (screen != name) {
                reason << "the screen is " << (screen.empty() ? "none" : screen);
            } else {
                reason << name << " takes no taps: " << blocker;
            }
            return {false, reason.str()};
        }
        Frames(1);
    }
}

HeadlessDriver::Outcome HeadlessDriver::Type(const std::string& text) {
    // The whole text is checked before the first tap, so invalid UTF-8 types nothing. A failure
    // further on leaves the characters before it typed.
    const auto characters = Characters(text);
    if (!characters) {
        return {false, "the text is not UTF-8"};
    }
    for (const std::string& character : *characters) {
        // Looked up anew for each character, because the previous tap may have changed or closed
        // the keyboard.
        Node* key = app.KeyForCharacter(character);
        if (key == nullptr) {
            return {false, "no on-screen key for " + Quote(character)};
        }
        const Outcome tapped = TapNode(*key);
        // A tap that lands on an overlay is still ok for TapNode, so what stops the typing here is
        // a hidden key.
        if (!tapped.ok) {
            return tapped;
        }
    }
    return {true, "ok"};
}

// Sends a named key as a key press and any other single character as text input: "Enter" goes to
// KeyDown, "a" to TextInput, and "ab" is an error. Names must match exactly, case included.
HeadlessDriver::Outcome HeadlessDriver::Key(const std::string& value) {
    Scene& scene = app.CurrentScene();
    if (const auto named = NamedKeys().find(value); named != NamedKeys().end()) {
        scene.KeyDown(named->second);
    } else {
        const auto characters = Characters(value);
        if (!characters || characters->size() != 1) {
            return {false, "a key is one character or one of Backspace, Enter, Escape, Tab, "
                           "Space, Left, Right, Up, Down"};
        }
        scene.TextInput(value);
    }
    Frames(1);
    return {true, "ok"};
}

HeadlessDriver::Outcome HeadlessDriver::ExpectText(const std::string& path,
                                                   const std::string& text) {
    const Node* node = FindNode(path);
    if (node == nullptr) {
        return {false, "unknown path " + path};
    }
    // No text at all is told apart from an empty text, which can be expected like any other. The
    // comparison is exact.
    const auto shown = TextBelow(*node);
    if (!shown) {
        return {false, path + " holds no text"};
    }
    if (*shown != text) {
        return {false, "the text is " + Quote(*shown)};
    }
    return {true, "ok"};
}

// Checks whether the node is active together with its ancestors, not whether something covers it.
// An unknown path fails for expect-hidden as well, so a misspelt path does not pass as hidden.
HeadlessDriver::Outcome HeadlessDriver::ExpectShown(const std::string& path, bool visible) {
    const Node* node = FindNode(path);
    if (node == nullptr) {
        return {false, "unknown path " + path};
    }
    if (node->ActiveInHierarchy() != visible) {
        return {false, path + (visible ? " is hidden" : " is visible")};
    }
    return {true, "ok"};
}

HeadlessDriver::Outcome HeadlessDriver::Screenshot(const std::string& file) {
    // Made at the first screenshot, so scripts without one load no sprites or fonts for it. An
    // atlas or font library given in the options is used in place of an own one.
    if (!renderer) {
        if (options.atlas == nullptr) {
            // Without a sprite folder the atlas stays empty instead of failing.
            atlas = std::make_unique<SvgSpriteAtlas>(
                options.spriteFolder.empty() ? SvgSpriteAtlas()
                                             : SvgSpriteAtlas::Load(options.spriteFolder));
        }
        if (options.fonts == nullptr) {
            fonts = std::make_unique<FontLibrary>(FindFaceFiles(FrenchLetters()));
        }
        renderer =
            std::make_unique<DrawListRenderer>(options.atlas != nullptr ? *options.atlas : *atlas,
                                               options.fonts != nullptr ? *options.fonts : *fonts);
    }
    OffscreenTarget target(options.screenshotWidth, options.screenshotHeight);
    if (!target.Valid()) {
        return {false, "cannot make an offscreen target"};
    }
    // Draws the scene as it stands; taking a screenshot advances no frame.
    renderer->Render(target.Canvas(), app.CurrentScene().BuildDrawList());
    const std::filesystem::path path(file);
    std::error_code error;
    if (path.has_parent_path()) {
        // An error here is not looked at: if the folder is missing after all, saving fails just
        // below and is reported.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    if (!target.SavePng(file)) {
        return {false, "cannot write " + file};
    }
    return {true, "ok " + std::to_string(options.screenshotWidth) + "x" +
                      std::to_string(options.screenshotHeight)};
}

// Gives the value in one of three forms: absent, a bare integer such as 12, or a text in quotes
// such as "12". A missing key is an answer, not a failure.
HeadlessDriver::Outcome HeadlessDriver::Pref(const std::string& key) {
    const PreferenceStore& store = app.Store();
    if (!store.HasKey(key)) {
        return {true, "absent"};
    }
    // A text never equals this marker, so getting it back means the key holds an integer.
    static const std::string NOT_TEXT = std::string("\x01not text\x01");
    const std::string text = store.GetString(key, NOT_TEXT);
    if (text == NOT_TEXT) {
        return {true, std::to_string(store.GetInt(key))};
    }
    return {true, Quote(text)};
}

HeadlessDriver::Outcome HeadlessDriver::ExpectPref(const std::string& key,
                                                   const std::string& value) {
    const Outcome stored = Pref(key);
    // Compares with the form Pref prints, so a script must write a text with its quotes, and can
    // expect a missing key with the word absent.
    if (stored.text != value) {
        return {false, "the value is " + stored.text};
    }
    return {true, "ok"};
}

// Handles both pref-json, which replaces one value inside a stored JSON text, and
// expect-pref-json, which compares it. The two share the reading and the search and part ways once
// the value is found.
HeadlessDriver::Outcome HeadlessDriver::PrefJson(const ScriptCommand& command) {
    PreferenceStore& store = app.Store();
    const std::string& key = command.path;
    static const std::string NOT_TEXT = std::string("\x01not text\x01");
    // A missing key and a key holding an integer both end up as the marker, and so give the same
    // message.
    const std::string text = store.HasKey(key) ? store.GetString(key, NOT_TEXT) : NOT_TEXT;
    if (text == NOT_TEXT) {
        return {false, key + " holds no text"};
    }
    // With exceptions turned off, a bad text gives a discarded document, tested next. The ordered
    // type keeps the members in their stored order when the document is written back.
    auto document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return {false, key + " holds no JSON text"};
    }
    // Both were checked when the script was parsed.
    const auto place = JsonPath::Parse(command.place);
    const auto wanted = nlohmann::ordered_json::parse(command.text);
    std::string missing;
    // The pointer leads into `document`, so assigning through it changes the document that is then
    // written back whole. `missing` names the part of the path that was not found.
    nlohmann::ordered_json* value = place->Find(document, missing);
    if (value == nullptr) {
        return {false, "no value at \"" + missing + "\" of " + command.place};
    }
    if (command.kind == Kind::ExpectPrefJson) {
        if (*value != wanted) {
            return {false, "the value is " + value->dump()};
        }
        return {true, "ok"};
    }
    *value = wanted;
    store.SetString(key, document.dump());
    return FlushStore();
}

HeadlessDriver::Outcome HeadlessDriver::FlushStore() {
    PreferenceStore& store = app.Store();
    if (!store.Flush()) {
        // The store may fail without giving a problem, hence the fallback text.
        const StorageProblem* problem = store.Problem();
        return {false, "the preference store could not save: " +
                           (problem != nullptr ? problem->detail : std::string("no reason given"))};
    }
    return {true, "ok"};
}

HeadlessDriver::Outcome HeadlessDriver::SoundOutput(const ScriptCommand& command) {
    const AudioOutput& audio = app.CurrentScene().Audio();
    // Being muted or having a volume of 0 is each enough to count as silent.
    const bool silent = audio.IsMuted() || audio.Volume() <= 0;
    char level[16];
    std::snprintf(level, sizeof level, "%.2f", static_cast<double>(audio.Volume()));
    // Unmuted at half volume this reads "heard (not muted, volume 0.50)".
    const std::string state = std::string(silent ? "silent" : "heard") + " (" +
                              (audio.IsMuted() ? "muted" : "not muted") + ", volume " + level + ")";
    if (command.kind == Kind::ExpectSound) {
        // Any other word is refused by name, rather than reported as a mismatch with the sound's
        // state.
        if (command.path != "heard" && command.path != "silent") {
            return {false, "expect-sound takes heard or silent"};
        }
        if (command.path != (silent ? "silent" : "heard")) {
            return {false, "the sound is " + state};
        }
    }
    return {true, state};
}

// Unlike quit, stop lets the script go on, so that it can change the store or the clock before
// start. Stopping twice is a failure.
HeadlessDriver::Outcome HeadlessDriver::Stop() {
    if (!running) {
        return {false, "the app is already stopped"};
    }
    app.Quit();
    running = false;
    return {true, "ok"};
}

HeadlessDriver::Outcome HeadlessDriver::StartAgain() {
    if (running) {
        return {false, "the app is already running"};
    }
    // Run has already started the app once, so this is a later start, after stop, on the same data
    // directory.
    app.Start();
    running = true;
    return {true, "ok"};
}

// Writes a node and its subtree depth first, two spaces of indent per level. Inactive nodes are
// listed too.
void HeadlessDriver::Dump(const Node& root, std::ostream& out, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << DescribeNode(root) << '\n';
    for (const Node* child : root.Children()) {
        // A destroyed node still among the children is left out together with all below it.
        if (!child->IsDestroyed()) {
            Dump(*child, out, depth + 1);
        }
    }
}

} // namespace tavik
