/*
 * Plays short text scripts through HeadlessDriver against the in-memory DemoApp, then checks the
 * exit code, the echoed lines and what the app recorded. A test prepares the app's public fields,
 * calls the fixture's Run and reads Lines or the raw output. Run has the driver start the app,
 * play the script and close the app, while the store, the clocks and the counters stay in the app
 * object and carry over to the next Run. Fields that DemoApp::Start reads, such as loadingFrames
 * and titleColor, must therefore be set before Run. The tests at the end call RunFile instead,
 * with scripts that cannot be read.
 */
#include "platform/headless/HeadlessDriver.h"

#include "tests/platform/headless/DemoApp.h"
#include "tests/support/TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <SDL_image.h>
#include <gtest/gtest.h>

namespace tavik {
namespace {

using testing::DemoApp;

// GoogleTest builds a new fixture for each test, so app state is shared between the Run calls of
// one test but not between tests.
class HeadlessDriverTest : public ::testing::Test {
protected:
    // Clears the output first, so Lines shows the latest script alone; check it before calling Run
    // again. The driver is new each time but the app is not, which is why app.starts and app.quits
    // add up over several calls.
    int Run(const std::string& script, HeadlessDriver::Options options = {}) {
        output.str("");
        HeadlessDriver driver(app, output, std::move(options));
        return driver.Run(script);
    }
    // Splits what the driver wrote at the newlines. With no output the result is empty, and
    // calling back() on it would be undefined.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(output.str());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    DemoApp app;
    std::ostringstream output;
};

TEST_F(HeadlessDriverTest, TapRunsTheButtonsHandlerAndEachLineEchoesItsResult) {
    // Nine script lines give seven echoes: the comment line prints nothing, and quit ends the
    // script before the last tap. The text Jouer sits on the label below Menu/Play, so expect-text
    // given the button's path has to look at its children too.
    const int code = Run("expect-screen Menu\n"
                         "# the play button opens the game\n"
                         "tap Menu/Play\n"
                         "expect-screen Game\n"
                         "expect-text Menu/Title Bonjour à tous\n"
                         "expect-text Menu/Play Jouer\n"
                         "tap Menu/Off\n"
                         "quit\n"
                         "tap Menu/Play\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "expect-screen Menu -> ok",
                           "tap Menu/Play -> ok",
                           "expect-screen Game -> ok",
                           "expect-text Menu/Title Bonjour à tous -> ok",
                           "expect-text Menu/Play Jouer -> ok",
                           // A disabled button lets the tap through to what lies below.
                           "tap Menu/Off -> ok (no button there)",
                           "quit -> ok",
                       }));
    EXPECT_EQ(app.starts, 1);
    // The script's own quit already closed the app, so the end of the run must not close it a
    // second time.
    EXPECT_EQ(app.quits, 1);
    EXPECT_EQ(app.quitNotices, 1);
}

// A script that must fail, with the last line the driver should print for it.
struct FailingScript {
    const char* script;
    const char* lastLine;
};

class HeadlessDriverFailureTest : public HeadlessDriverTest,
                                  public ::testing::WithParamInterface<FailingScript> {};

TEST_P(HeadlessDriverFailureTest, StopsWithExitCodeOneAndTheReason) {
    // The extra tap is a tripwire: if the driver went on after the failure, it would switch the
    // screen to Game.
    const std::string script = std::string(GetParam().script) + "\ntap Menu/Play\n";
    EXPECT_EQ(Run(script), 1);
    const auto lines = Lines();
    // Stops the test here when nothing was printed, because back() below needs at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), GetParam().lastLine);
    // Nothing after the failure ran, and the app was still closed properly.
    EXPECT_EQ(app.screen == "Game", false);
    // Compared with starts rather than with 1, so the check holds whether or not a script got as
    // far as starting the app.
    EXPECT_EQ(app.quits, app.starts);
}

// In "type AZ" the A has a key, so the reason must name Z. Advancing by the largest 64-bit number
// must be refused rather than wrap around. From 23:59:00 on the last day, 59 seconds would still
// fit, while 60 lands one second past the end. The malformed wait is reported by its line number,
// without an echo of the command.
INSTANTIATE_TEST_SUITE_P(
    Failures, HeadlessDriverFailureTest,
    ::testing::Values(
        FailingScript{"expect-text Menu/Title Bonsoir",
                      "expect-text Menu/Title Bonsoir -> FAILED: the text is \"Bonjour à tous\""},
        FailingScript{"tap Menu/Nope", "tap Menu/Nope -> FAILED: unknown path Menu/Nope"},
        FailingScript{"expect-text Nope x", "expect-text Nope x -> FAILED: unknown path Nope"},
        FailingScript{"expect-text Keyboard x",
                      "expect-text Keyboard x -> FAILED: Keyboard holds no text"},
        FailingScript{"expect-visible Menu/Hidden",
                      "expect-visible Menu/Hidden -> FAILED: Menu/Hidden is hidden"},
        FailingScript{"expect-hidden Menu/Title",
                      "expect-hidden Menu/Title -> FAILED: Menu/Title is visible"},
        FailingScript{"expect-screen Game", "expect-screen Game -> FAILED: the screen is Menu"},
        FailingScript{"wait-screen Game",
                      "wait-screen Game -> FAILED: after 30 s the screen is Menu"},
        FailingScript{"tap Menu/Hidden", "tap Menu/Hidden -> FAILED: Menu/Hidden is hidden"},
        FailingScript{"type AZ", "type AZ -> FAILED: no on-screen key for \"Z\""},
        FailingScript{"key Home", "key Home -> FAILED: a key is one character or one of "
                                  "Backspace, Enter, Escape, Tab, Space, Left, Right, Up, Down"},
        FailingScript{"dump Nope", "dump Nope -> FAILED: unknown path Nope"},
        FailingScript{"clock-advance 9223372036854775807",
                      "clock-advance 9223372036854775807 -> FAILED: the clock holds times from "
                      "0000-01-01T00:00:00Z to 9999-12-31T23:59:59Z only"},
        FailingScript{"clock-set 9999-12-31T23:59:00Z\nclock-advance 60",
                      "clock-advance 60 -> FAILED: the clock holds times from "
                      "0000-01-01T00:00:00Z to 9999-12-31T23:59:59Z only"},
        FailingScript{"frames 2\nwait later",
                      "FAILED: line 2: \"later\" is not a number of seconds"}));

TEST_F(HeadlessDriverTest, APreferenceThatCannotBeSavedFailsWithTheStoresReason) {
    app.store.SetFlushFails(true);
    // Each command needs its own Run, since the first failure ends a script. The refusal set above
    // stays on for all three.
    for (const char* command : {"pref-int RemainingLife 4", "pref-text A b", "pref-delete A"}) {
        EXPECT_EQ(Run(command), 1) << command;
        EXPECT_EQ(Lines().back(), std::string(command) +
                                      " -> FAILED: the preference store could not save: the "
                                      "flush was refused");
    }
}

TEST_F(HeadlessDriverTest, TypeTapsTheOnScreenKeysInOrder) {
    // The repeated A shows that each character gets its own tap, in script order. É takes two
    // bytes in UTF-8, so the text has to be split by character, not by byte, to find Key_É.
    EXPECT_EQ(Run("type BAÉA\nexpect-text Typed BAÉA\n"), 0) << output.str();
}

TEST_F(HeadlessDriverTest, WaitStepsSixtyFramesASecondOfGameTime) {
    ASSERT_EQ(Run("wait 1.5\nframes 3\n"), 0);
    // 1.5 s is 90 frames, and three more make 93, or 1.55 s. The tolerance absorbs the rounding of
    // many small steps; a single extra frame, about 0.017 s, would still fail.
    EXPECT_NEAR(app.clock.Now(), 1.5 + 3.0 / 60, 1e-9);
}

TEST_F(HeadlessDriverTest, KeysReachTheKeyboardListeners) {
    ASSERT_EQ(Run("key Backspace\nkey Enter\nkey é\n"), 0) << output.str();
    // Named keys arrive as key presses and a single character as text input, so é must be missing
    // from keys just as Backspace and Enter are from texts.
    EXPECT_EQ(app.keys, (std::vector<Key>{Key::Backspace, Key::Enter}));
    EXPECT_EQ(app.texts, (std::vector<std::string>{"é"}));
}

TEST_F(HeadlessDriverTest, PauseAndResumeAreTheAppsNotifications) {
    ASSERT_EQ(Run("pause\nclock-advance 3600\nresume\n"), 0);
    // True comes from pause and false from resume. Moving the wall clock by an hour in between,
    // and closing the app at the end, must add no notice.
    EXPECT_EQ(app.pauses, (std::vector<bool>{true, false}));
}

TEST_F(HeadlessDriverTest, ClockCommandsSetTheWallClockAndEchoIt) {
    // These commands answer with the resulting time instead of ok. 45 seconds after 23:59:30 is
    // 00:00:15 on the next day, so the date has to roll over as well.
    ASSERT_EQ(Run("clock-set 2024-12-17T23:59:30Z\nclock-advance 45\n"), 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "clock-set 2024-12-17T23:59:30Z -> 2024-12-17T23:59:30Z",
                           "clock-advance 45 -> 2024-12-18T00:00:15Z",
                       }));
}

TEST_F(HeadlessDriverTest, PreferencesAreReadWrittenAndKeptAcrossARestart) {
    // An integer is printed bare, a text in quotes and a missing key as absent. The values survive
    // the restart because the store belongs to the app object, not to the scene that Quit
    // destroys.
    const int code = Run("pref RemainingLife\n"
                         "pref-int RemainingLife 4\n"
                         "pref-text LastSavedDate \"17/12/2024 16:05:03\"\n"
                         "restart\n"
                         "pref RemainingLife\n"
                         "pref LastSavedDate\n"
                         "pref-delete RemainingLife\n"
                         "pref RemainingLife\n");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "pref RemainingLife -> absent",
                           "pref-int RemainingLife 4 -> ok",
                           "pref-text LastSavedDate \"17/12/2024 16:05:03\" -> ok",
                           "restart -> ok",
                           "pref RemainingLife -> 4",
                           "pref LastSavedDate -> \"17/12/2024 16:05:03\"",
                           "pref-delete RemainingLife -> ok",
                           "pref RemainingLife -> absent",
                       }));
    EXPECT_EQ(app.starts, 2);
    // One quit comes from restart and one from the end of the script.
    EXPECT_EQ(app.quits, 2);
}

// Comparing the printed form lets a single command tell the number 4, the text "4" and a missing
// key apart.
TEST_F(HeadlessDriverTest, ExpectPrefComparesTheValueAsPrefPrintsIt) {
    app.store.SetInt("RemainingLife", 4);
    app.store.SetString("PopupEndQuizzDone", "done");
    EXPECT_EQ(Run("expect-pref RemainingLife 4\n"
                  "expect-pref PopupEndQuizzDone \"done\"\n"
                  "expect-pref HasEndedTuto absent\n"),
              0)
        << output.str();
    // A text that reads like the number is still a text.
    app.store.SetString("RemainingKey", "4");
    EXPECT_EQ(Run("expect-pref RemainingKey 4\n"), 1);
    EXPECT_EQ(Lines().back(), "expect-pref RemainingKey 4 -> FAILED: the value is \"4\"");
}

TEST_F(HeadlessDriverTest, TheStoreIsReadOnceTheSavesInFlightHaveLanded) {
    app.store.SetInt("RemainingLife", 5);
    // The store still says 5 while the 4 waits in pendingLives. The driver has to call
    // SettleBackgroundWork before it reads, or the script would see the old 5.
    app.pendingLives = 4;
    EXPECT_EQ(Run("expect-pref RemainingLife 4\n"), 0) << output.str();
    // Stopped, the app has nothing in flight to settle.
    app.pendingLives = 3;
    // The store keeps the 4 from the first run. If the driver settled at the stop or at the read,
    // the pending 3 would land and the comparison would fail.
    EXPECT_EQ(Run("stop\nexpect-pref RemainingLife 4\n"), 0) << output.str();
}

// Member names are deliberately useful out of alphabetical order: num comes before locked, so a
// rewrite that sorted the members would change the text and be noticed.
constexpr const char* SAVE = R"({"levels":[{"num":0,"locked":false,"states":[4,0]},)"
                             R"({"num":1,"locked":true,"states":[0,0]}],"version":2})";

TEST_F(HeadlessDriverTest, PrefJsonChangesOneValueAndKeepsTheRestInOrder) {
    app.store.SetString("Save", SAVE);
    // The two edits reach a level in different ways, by its num member and by its index. The value
    // may contain spaces, as [1, 4] does, and is stored in compact form as [1,4].
    ASSERT_EQ(Run("pref-json Save /levels/num=1/locked false\n"
                  "pref-json Save /levels/0/states [1, 4]\n"
                  "expect-pref-json Save /levels/num=1/locked false\n"
                  "expect-pref-json Save /levels/num=0/states [1,4]\n"
                  "expect-pref-json Save /version 2\n"),
              0)
        << output.str();
    // Compares the whole text, so a changed order, added spacing or any edit beyond the two
    // requested ones would fail.
    EXPECT_EQ(app.store.GetString("Save"),
              R"({"levels":[{"num":0,"locked":false,"states":[1,4]},)"
              R"({"num":1,"locked":false,"states":[0,0]}],"version":2})");
}

// A single command and the reason expected after its FAILED mark.
struct JsonFailure {
    const char* line;
    const char* reason;
};

class HeadlessDriverJsonTest : public HeadlessDriverTest,
                               public ::testing::WithParamInterface<JsonFailure> {};

TEST_P(HeadlessDriverJsonTest, SaysWhyAStoredValueCannotBeReachedOrDiffers) {
    // Three kinds of stored value serve the cases: JSON text, text that is not JSON, and an
    // integer. The key Absent is left unset for a fourth.
    app.store.SetString("Save", SAVE);
    app.store.SetString("Plain", "not json");
    app.store.SetInt("Count", 3);
    EXPECT_EQ(Run(GetParam().line), 1);
    EXPECT_EQ(Lines().back(), std::string(GetParam().line) + " -> FAILED: " + GetParam().reason);
    // A failed change leaves the stored text as it was.
    EXPECT_EQ(app.store.GetString("Save"), SAVE);
}

// The save has two levels, so index 2 is one past the end and num=7 matches none. The number at
// /version has no members, and pref-json must not create the missing one. The reason names the
// first segment that leads nowhere, then the full path. An array is compared whole: [0] does not
// match [0,0].
INSTANTIATE_TEST_SUITE_P(
    Failures, HeadlessDriverJsonTest,
    ::testing::Values(
        JsonFailure{"expect-pref-json Save /levels/num=1/locked false", "the value is true"},
        JsonFailure{"expect-pref-json Save /levels/1/states [0]", "the value is [0,0]"},
        JsonFailure{"expect-pref-json Save /levels/num=7/locked true",
                    "no value at \"num=7\" of /levels/num=7/locked"},
        JsonFailure{"pref-json Save /levels/2/locked true",
                    "no value at \"2\" of /levels/2/locked"},
        JsonFailure{"pref-json Save /version/major 3", "no value at \"major\" of /version/major"},
        JsonFailure{"expect-pref-json Absent / {}", "Absent holds no text"},
        JsonFailure{"expect-pref-json Count / 3", "Count holds no text"},
        JsonFailure{"pref-json Plain /a 1", "Plain holds no JSON text"}));

TEST_F(HeadlessDriverTest, StoppedAppTakesPreferencesAndClockUntilItStartsAgain) {
    // Preferences and the wall clock need no scene, so their commands work after stop. The tap
    // does need one and ends the script.
    const int code = Run("tap Menu/Play\n"
                         "stop\n"
                         "pref-int RemainingLife 2\n"
                         "clock-advance 60\n"
                         "expect-pref RemainingLife 2\n"
                         "tap Menu/Play\n");
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Lines().back(), "tap Menu/Play -> FAILED: the app is stopped (start it first)");
    // The app was already stopped when the script failed, so closing up must not call Quit again.
    EXPECT_EQ(app.quits, 1);
    EXPECT_EQ(app.quitNotices, 1);

    ASSERT_EQ(Run("stop\nstart\nexpect-screen Menu\nstop\nquit\n"), 0) << output.str();
    // One start is from the first script; the second script adds its automatic start and the
    // explicit one. The quits match, since the final quit finds the app already stopped and adds
    // none.
    EXPECT_EQ(app.starts, 3);
    EXPECT_EQ(app.quits, 3);
}

TEST_F(HeadlessDriverTest, StopAndStartRefuseTheStateTheyWouldMake) {
    // Run has already started the app by the time the first command is played, so start is refused
    // at once.
    EXPECT_EQ(Run("start\n"), 1);
    EXPECT_EQ(Lines().back(), "start -> FAILED: the app is already running");
    EXPECT_EQ(Run("stop\nstop\n"), 1);
    EXPECT_EQ(Lines().back(), "stop -> FAILED: the app is already stopped");
    // A refused command must leave the counters alone: two runs give two starts and two quits.
    EXPECT_EQ(app.quits, app.starts);
}

TEST_F(HeadlessDriverTest, SeedReachesTheAppsRandomSource) {
    ASSERT_EQ(Run("seed 7\nstop\nseed 8\n"), 0) << output.str();
    // Both seeds arrive, so seeding works on a stopped app too. This is checked before seed 9,
    // because DemoApp records a seed even when it then refuses it.
    EXPECT_EQ(app.seeds, (std::vector<std::uint64_t>{7, 8}));
    app.seedable = false;
    EXPECT_EQ(Run("seed 9\n"), 1);
    EXPECT_EQ(Lines().back(), "seed 9 -> FAILED: this app has no random source to seed");
}

TEST_F(HeadlessDriverTest, WaitScreenAnswersOnceTheScreenTakesTaps) {
    // The cover hides on its 30th frame. The first tap uses one frame, leaving 29 for wait-screen,
    // and 29 / 60 is 0.48 s.
    app.loadingFrames = 30;
    const int code = Run("expect-screen Menu\n"
                         "tap Menu/Play\n"
                         "wait-screen Menu\n"
                         "tap Menu/Play\n"
                         "wait-screen Game\n");
    ASSERT_EQ(code, 0) << output.str();
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           // The screen is current while the cover still takes its taps.
                           "expect-screen Menu -> ok",
                           "tap Menu/Play -> ok (landed on Loading)",
                           // 29 frames after the tap's one.
                           "wait-screen Menu -> ok (after 0.48 s)",
                           "tap Menu/Play -> ok",
                           "wait-screen Game -> ok (after 0.00 s)",
                       }));

    // A negative count reaches HideAfterFrames as 0, which never counts down, so the cover stays.
    // The wait then gives up, and its message carries the reason from TapBlocker to show that the
    // screen itself was right.
    app.loadingFrames = -1;
    EXPECT_EQ(Run("wait-screen Menu\n"), 1);
    EXPECT_EQ(Lines().back(), "wait-screen Menu -> FAILED: after 30 s Menu takes no taps: the "
                              "loading screen covers it");
}

TEST_F(HeadlessDriverTest, RestartBuildsTheAppAgain) {
    // The tap moves to Game first, so finding Menu afterwards proves that Start ran again.
    ASSERT_EQ(Run("tap Menu/Play\nexpect-screen Game\nrestart\nexpect-screen Menu\n"), 0)
        << output.str();
    EXPECT_EQ(app.quitNotices, 2);
}

TEST_F(HeadlessDriverTest, DumpShowsNamesFlagsTextsAndButtonStates) {
    ASSERT_EQ(Run("dump Menu\n"), 0);
    // Checks the raw output, because indentation and line order are part of the result: two spaces
    // per level, children under their parent, and the ok line after the tree. Nodes outside Menu,
    // such as Typed, must not appear.
    EXPECT_EQ(output.str(), "dump Menu:\n"
                            "Menu\n"
                            "  Title label=\"Bonjour à tous\"\n"
                            "  Play button=normal\n"
                            "    Text label=\"Jouer\"\n"
                            "  Off button=disabled (disabled)\n"
                            "  Hidden [inactive]\n"
                            "dump Menu -> ok\n");
}

TEST_F(HeadlessDriverTest, ScreenshotWritesAPictureOfTheChosenSize) {
    testing::TempDirectory folder; // a fixed path would race with another run of this test
    // The test does not create the shots folder, so the driver has to make it before writing the
    // picture.
    const auto file = folder.Path() / "shots" / "menu.png";
    HeadlessDriver::Options options;
    options.screenshotWidth = 540;
    options.screenshotHeight = 720;
    ASSERT_EQ(Run("screenshot " + file.string() + "\n", options), 0) << output.str();
    EXPECT_EQ(Lines().back(), "screenshot " + file.string() + " -> ok 540x720");
    // Loads the file back from disk, so the size is proved by the picture itself and not just by
    // the echoed line.
    SDL_Surface* picture = IMG_Load(file.string().c_str());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 540);
    EXPECT_EQ(picture->h, 720);
    // IMG_Load hands the surface over to the caller, who must free it.
    SDL_FreeSurface(picture);
}

TEST_F(HeadlessDriverTest, ContrastCheckFailsAPaleLabelNamingItAndWritesTheRatios) {
    struct Case {
        Color title;
        bool passes;
        std::string ratio; // as the report writes the title's line
    };
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio there is. The dark grey
    // has a luminance of about 0.021, so (0.021 + 0.05) / 0.05 is roughly 1.42, well under the 4.5
    // needed.
    for (const Case& c : {Case{Color::White(), true, "21.00:1"},
                          Case{Color::FromBytes(40, 40, 40), false, "1.42:1"}}) {
        // A new folder for each colour keeps the first report from satisfying the check on the
        // second.
        testing::TempDirectory folder;
        const auto file = folder.Path() / "menu.png";
        app.titleColor = c.title;
        HeadlessDriver::Options options;
        options.contrast = ContrastMode::Check;
        EXPECT_EQ(Run("screenshot " + file.string() + "\n", options), c.passes ? 0 : 1)
            << output.str();
        const std::string titleLine = c.ratio + " (needs 4.5:1) Menu/Title \"Bonjour à tous\"";
        if (!c.passes) {
            EXPECT_EQ(Lines().back(), "screenshot " + file.string() +
                                          " -> FAILED: text below the contrast bar in " +
                                          file.string() + ": " + titleLine);
        }
        // The report lies beside the picture under the same base name, and is expected whether the
        // check passes or fails. Both marks are four characters wide, hence the two spaces after
        // ok.
        std::ifstream report(folder.Path() / "menu.contrast.txt");
        std::stringstream lines;
        lines << report.rdbuf();
        EXPECT_NE(lines.str().find((c.passes ? "ok  " : "LOW ") + titleLine + "\n"),
                  std::string::npos)
            << lines.str();
    }
}

TEST_F(HeadlessDriverTest, UnreadableScriptFileFails) {
    HeadlessDriver driver(app, output, {});
    EXPECT_EQ(driver.RunFile("/nonexistent/script.tvk"), 1);
    EXPECT_EQ(
        output.str(),
        "FAILED: cannot read the script /nonexistent/script.tvk: No such file or directory\n");
    // The script is read before the app is touched, so a bad path must not start it.
    EXPECT_EQ(app.starts, 0);
}

TEST_F(HeadlessDriverTest, AScriptThatIsAFolderFails) {
    HeadlessDriver driver(app, output, {});
    // On Linux a folder can be opened for reading like a file, so a successful open alone would
    // not reveal the mistake.
    testing::TempDirectory folder;
    EXPECT_EQ(driver.RunFile(folder.Path()), 1);
    EXPECT_EQ(output.str(), "FAILED: cannot read the script " + folder.Path().string() +
                                ": is a directory, not a regular file\n");
    EXPECT_EQ(app.starts, 0);
}

} // namespace
} // namespace tavik
