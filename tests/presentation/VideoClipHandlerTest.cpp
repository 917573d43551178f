/*
 * Drives the clip handler through its whole path: frame names are fetched from a source over a few
 * frames, clips are indexed by mood, and PlayVideo then picks one and hands its frames to a sprite
 * animation that starts after a delay. PlayVideo and ResetVideo are static, so they act on the
 * handler the fixture has put in the scene. Tests that play a clip call StartAndLoad first, as
 * loading fills the mood index. The last two tests read the real asset folders instead of
 * FakeFrames.
 */
#include "presentation/VideoClipHandler.h"

#include "platform/LogCapture.h"
#include "platform/engine/Sprite.h"
#include "presentation/FolderClipFrames.h"
#include "presentation/SpriteFrameAnimation.h"
#include "tests/presentation/PresentationScene.h"

#include <set>

#include <gtest/gtest.h>

namespace tavik {
namespace {

using Theme = VideoClipHandler::Theme;

// Three frames per clip, named after the folder asked for.
class FakeFrames final : public ClipFrameSource {
public:
    std::vector<std::string> FramesIn(const std::string& folder) const override {
        asked.push_back(folder);
        return {folder + "/a", folder + "/b", folder + "/c"};
    }
    mutable std::vector<std::string> asked;
};

class VideoClipHandlerTest : public ::testing::Test {
protected:
    VideoClipHandler& MakeHandler(std::vector<VideoClipHandler::VideoClipData> clips) {
        auto& made = world.scene.Root().AddChild<VideoClipHandler>("Video", frames);
        made.videosData = std::move(clips);
        made.SetSprite(picture);
        return made;
    }
    void StartAndLoad() {
        // Three clips need three frames; the limit of five makes a stalled load fail the check
        // below instead of looping for ever.
        for (int i = 0; i < 5 && !handler.IsReady(); ++i) {
            world.Frame();
        }
        ASSERT_TRUE(handler.IsReady());
    }

    // Order matters here: members are initialised from top to bottom, and MakeHandler uses world,
    // frames and picture.
    testing::PresentationScene world;
    FakeFrames frames;
    Sprite& picture = world.screen.AddChild<Sprite>("Mood");
    VideoClipHandler& handler = MakeHandler({
        {"Happy", {}, {Theme::JOYEUX}},
        {"Both", {}, {Theme::JOYEUX, Theme::TRISTE}},
        {"Calm", {}, {Theme::NEUTRE}},
    });
};

TEST_F(VideoClipHandlerTest, MemoryOfExactly1024MegabytesLoadsTheHighEndFrames) {
    struct Case {
        int megabytes;
        std::string folder;
    };
    for (const Case& c : {Case{1023, "Miniclips/LowEnd/"}, Case{1024, "Miniclips/HighEnd/"},
                          Case{512, "Miniclips/LowEnd/"}, Case{8192, "Miniclips/HighEnd/"}}) {
        EXPECT_EQ(VideoClipHandler::ResourceFolder(c.megabytes), c.folder) << c.megabytes;
    }
    // Memory is set after the handler exists but before its first frame, so the choice of folder
    // must wait until loading.
    world.services.device.memoryMegabytes = 1024;
    StartAndLoad();
    EXPECT_EQ(frames.asked,
              (std::vector<std::string>{"Miniclips/HighEnd/Happy", "Miniclips/HighEnd/Both",
                                        "Miniclips/HighEnd/Calm"}));
}

TEST_F(VideoClipHandlerTest, ClipsLoadAboutTwoPerFrameAndAreListedByMood) {
    // Frame 1 loads clip 0 and waits, frame 2 loads clips 1 and 2 and waits again, frame 3 finds
    // nothing left and reports ready.
    world.Frame();
    EXPECT_EQ(frames.asked.size(), 1u);
    EXPECT_FALSE(handler.IsReady());
    world.Frame();
    EXPECT_EQ(frames.asked.size(), 3u);
    // A wait follows the last clip too, as it follows every even one.
    EXPECT_FALSE(handler.IsReady());
    world.Frame();
    EXPECT_TRUE(handler.IsReady());
    EXPECT_EQ(handler.videosData[1].video.front(), "Miniclips/HighEnd/Both/a");
    // The entries are indexes into videosData; clip 1 has two moods and so appears in two lists.
    EXPECT_EQ(handler.allVideosData[Theme::JOYEUX], (std::vector<std::size_t>{0, 1}));
    EXPECT_EQ(handler.allVideosData[Theme::NEUTRE], (std::vector<std::size_t>{2}));
    EXPECT_EQ(handler.allVideosData[Theme::TRISTE], (std::vector<std::size_t>{1}));
}

TEST_F(VideoClipHandlerTest, PlayResetsThePictureAndStartsTheClipAfterFourFifthsOfASecond) {
    StartAndLoad();
    // Start from values unlike those PlayVideo sets, so the checks below prove that it wrote them.
    picture.SetAlpha(1);
    picture.SetDepth(2);
    picture.SetSpriteName("old");
    VideoClipHandler::PlayVideo(Theme::NEUTRE);
    EXPECT_EQ(picture.Depth(), 7);
    EXPECT_EQ(picture.Size(), (Vec2{100, 100}));
    EXPECT_EQ(picture.Alpha(), 0);
    EXPECT_EQ(picture.SpriteName(), "");
    // 0.79 s falls just short of the 0.8 s delay; the next 0.01 s completes it.
    world.Step(0.79);
    EXPECT_EQ(picture.SpriteName(), "");
    world.Step(0.01);
    EXPECT_EQ(picture.SpriteName(), "Miniclips/HighEnd/Calm/a");
    ASSERT_NE(handler.spriteAnimation, nullptr);
    EXPECT_TRUE(handler.spriteAnimation->IsPlaying());
}

TEST_F(VideoClipHandlerTest, ResetStopsTheAnimationAndAClipAboutToStart) {
    StartAndLoad();
    VideoClipHandler::PlayVideo(Theme::TRISTE);
    // 0.5 s lies within the 0.8 s delay, so the reset has to drop a pending start; the 1.0 s that
    // follows would otherwise reach it.
    world.Step(0.5);
    VideoClipHandler::ResetVideo();
    world.Step(1.0);
    EXPECT_EQ(picture.SpriteName(), "");
    EXPECT_FALSE(handler.spriteAnimation->IsPlaying());
    EXPECT_TRUE(handler.spriteAnimation->frames.empty());

    VideoClipHandler::PlayVideo(Theme::TRISTE);
    // This time the delay has passed, so the reset meets a running animation and must rewind it to
    // frame 0.
    world.Step(1.0);
    VideoClipHandler::ResetVideo();
    EXPECT_EQ(handler.spriteAnimation->frameIndex, 0);
    EXPECT_EQ(picture.SpriteName(), "");
}

TEST_F(VideoClipHandlerTest, ClipsAreDrawnAmongTheMoodsClips) {
    StartAndLoad();
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        VideoClipHandler::PlayVideo(Theme::JOYEUX);
        seen.insert(handler.spriteAnimation->frames.front());
    }
    EXPECT_EQ(seen,
              (std::set<std::string>{"Miniclips/HighEnd/Happy/a", "Miniclips/HighEnd/Both/a"}));
}

TEST_F(VideoClipHandlerTest, MoodWithoutClipPlaysNothing) {
    // Calm, the one clip for NEUTRE, is taken out before loading so that it does not enter the
    // mood index.
    handler.videosData.pop_back();
    StartAndLoad();
    LogCapture log;
    picture.SetAlpha(1);
    VideoClipHandler::PlayVideo(Theme::NEUTRE);
    world.Step(1.0);
    // Alpha is still 1: with no clip to show, the picture is left alone rather than blanked.
    EXPECT_EQ(picture.Alpha(), 1);
    EXPECT_FALSE(handler.spriteAnimation->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[VideoClipHandler] No clip for the mood NEUTRE"));
}

TEST_F(VideoClipHandlerTest, FrameAnimationLoopsAtItsFrameRate) {
    auto& animation = *handler.spriteAnimation;
    animation.frames = {"f0", "f1", "f2"};
    animation.framesPerSecond = 10;
    animation.Play();
    EXPECT_EQ(picture.SpriteName(), "f0");
    // At 10 frames per second a frame lasts 0.1 s. After f1, another 0.2 s passes f2 and wraps to
    // f0; with loop off, 0.5 s is more than enough to reach f2, where it stops.
    world.Step(0.1);
    EXPECT_EQ(picture.SpriteName(), "f1");
    world.Step(0.2);
    EXPECT_EQ(picture.SpriteName(), "f0");
    animation.loop = false;
    world.Step(0.5);
    EXPECT_EQ(picture.SpriteName(), "f2");
    EXPECT_FALSE(animation.IsPlaying());
}

TEST(MoodClipAssets, EveryMoodHasAClipWithFramesInBothSets) {
    const FolderClipFrames frames(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/miniclips");
    for (const char* set : {"Miniclips/LowEnd/", "Miniclips/HighEnd/"}) {
        std::set<Theme> moods;
        for (const auto& clip : VideoClipHandler::DefaultClips()) {
            const auto found = frames.FramesIn(set + clip.name);
            EXPECT_GE(found.size(), 3u) << set << clip.name;
            if (!found.empty()) {
                EXPECT_EQ(found.front(), set + clip.name + "/frame_00");
                moods.insert(clip.type.begin(), clip.type.end());
            }
        }
        EXPECT_EQ(moods, (std::set<Theme>{Theme::JOYEUX, Theme::NEUTRE, Theme::TRISTE})) << set;
    }
    const auto all = frames.AllFrames();
    ASSERT_FALSE(all.empty());
    EXPECT_TRUE(std::filesystem::exists(all.front().file));
}

TEST(MoodClipAssets, FolderOutsideTheClipsIsRefused) {
    const FolderClipFrames frames(std::filesystem::path(TAVIK_SOURCE_DIR) / "assets/miniclips");
    LogCapture log;
    // Three refusals: a path that climbs out with "..", another root, and a clip that does not
    // exist. Each gives an empty list, and three errors are logged in all.
    EXPECT_TRUE(frames.FramesIn("Miniclips/../../sprites").empty());
    EXPECT_TRUE(frames.FramesIn("Sprites/HighEnd").empty());
    EXPECT_TRUE(frames.FramesIn("Miniclips/HighEnd/NoSuchClip").empty());
    EXPECT_EQ(log.Texts(LogLevel::Error).size(), 3u);
}

} // namespace
} // namespace tavik
