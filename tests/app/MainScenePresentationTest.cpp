/*
 * Builds the whole main scene from the real assets over fake services and checks what the player
 * sees and hears: mood clips, sounds, effects, grids, labels and screen openings. Build() is
 * called by the tests rather than by the constructor, so that a test can first change the fake
 * device. After that, time moves only through Frames() and Wait(), and the checks fall at chosen
 * moments before, during and after an animation. Several services are reached through static
 * instances that the scene sets up.
 */
#include "app/MainScene.h"
#include "platform/engine/Label.h"
#include "platform/engine/RecordingAudioOutput.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/FXManager.h"
#include "presentation/SpriteFrameAnimation.h"
#include "presentation/VideoClipHandler.h"
#include "progression/PlayerManager.h"
#include "services/GameTexts.h"
#include "services/StringInfos.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/GridLine.h"
#include "shell/GridManager.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"
#include "tests/support/TestServices.h"
#include "tutorial/FTUEOverlayMenu.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// Sixty steps a second; the waits below are turned into whole numbers of these steps.
constexpr double FRAME = 1.0 / 60;
using Theme = VideoClipHandler::Theme;

// The screens registered with the navigation manager. The tutorial layer and the popup layer are
// not among them and are checked apart.
const std::vector<std::string> SCREENS = {
    menus::MAIN_MENU,       menus::CHOSE_LEVEL_MENU,      menus::RULES_MENU,  menus::GAMEPLAY_MENU,
    menus::MQ_END_MENU,     menus::MI_END_MENU,           menus::MS_END_MENU, menus::INFO_MENU,
    menus::CADEAU_WIN_MENU, menus::CADEAU_WIN_MENU_INDICE};

// A fresh main scene over fake services, its sounds going to a recording output.
class MainScenePresentationTest : public ::testing::Test {
public:
    // For a player who has finished the tutorial: the main menu stays in view.
    void Build() {
        // The flag and the audio output are both in place before the scene is built, so nothing it
        // starts can miss them.
        PlayerManager::HasEndedTuto(true);
        scene.SetAudioOutput(&audio);
        // The root takes ownership of the scene node; main is a plain pointer into it, valid as
        // long as the scene member lives.
        main = &scene.Root().AdoptChild(std::make_unique<MainScene>(
            std::filesystem::path(TAVIK_SOURCE_DIR) / "assets",
            std::string(TAVIK_SOURCE_DIR) + "/assets/content", scene.ScreenSize()));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Adding a half before the cut to an integer rounds to the nearest frame: 0.2 s is 12 frames
    // even if the division gives 11.999.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    // The order of these members matters: the scene uses the services' clock and the audio output,
    // and as it is declared after them it is destroyed before them.
    testing::TestServices services;
    RecordingAudioOutput audio;
    Scene scene{services.gameClock};
    MainScene* main = nullptr;
};

TEST_F(MainScenePresentationTest, TheSceneBuildsEveryPresentationService) {
    Build();
    Frames(1);
    // The static instances must be the very objects this scene owns, not ones left by an earlier
    // test.
    EXPECT_EQ(FXManager::instance, &main->Effects());
    EXPECT_EQ(AudioManager::instance, &main->Sound());
    EXPECT_EQ(VideoClipHandler::instance, &main->MoodClips());
    // The clips are drawn on the popup layer's picture, so both managers must point at the same
    // sprite.
    EXPECT_EQ(main->MoodClips().sprite.Get(), main->Alerts().moodPicture);
    ASSERT_NE(TranslationManager::instance, nullptr);
    ASSERT_NE(GameTexts::instance, nullptr);
    EXPECT_TRUE(GameTexts::CurrentKit().HasProvider(*TranslationManager::instance));
    EXPECT_TRUE(GameTexts::CurrentKit().HasTerm(terms::ALERT_SHORTAGE_WATCH_VIDEO));
    EXPECT_NE(StringInfos::instance, nullptr);

    // Effects draw over every screen and overlay and under the popups.
    const int effects = main->Effects().Depth();
    for (const NavigationManager::MenuData& screen : main->Navigation().menuDatas) {
        EXPECT_LT(screen.menu->Depth(), effects) << screen.menuName;
        for (const Menu* carried : screen.menu->overlay) {
            EXPECT_LT(carried->Depth(), effects) << carried->Name();
        }
    }
    EXPECT_LT(effects, main->Alerts().Depth());

    // Every mood has clips, and their frames are the pictures of the clips' folders.
    Wait(0.2);
    // Asserted before the clip tables are read, since the checks below rely on them being filled.
    ASSERT_TRUE(main->MoodClips().IsReady());
    for (const Theme theme : {Theme::JOYEUX, Theme::NEUTRE, Theme::TRISTE}) {
        const auto& clips = main->MoodClips().allVideosData.at(theme);
        ASSERT_FALSE(clips.empty());
        // The mood table holds indexes into videosData, not the clips themselves, so a clip is
        // looked up in two steps.
        for (const std::size_t clip : clips) {
            const auto& data = main->MoodClips().videosData[clip];
            ASSERT_FALSE(data.video.empty()) << data.name;
            EXPECT_EQ(data.video.front(), "Miniclips/HighEnd/" + data.name + "/frame_00");
        }
    }
}

// A device's screen in pixels with its density, and the number of grid rows expected on it. The
// column count is the same for both devices, so it is no part of the case.
struct GridCase {
    const char* device;
    int widthPixels;
    int heightPixels;
    float dpi;
    int rows;
};

// The shared fixture takes no parameter of its own, so the parameter interface is added beside it.
class ScreenGridTest : public MainScenePresentationTest,
                       public ::testing::WithParamInterface<GridCase> {};

TEST_P(ScreenGridTest, EveryScreenAndThePopupLayerHasAGridFoundByItsName) {
    // The device has to be described before Build(), which passes the scene's screen size on to
    // the new main scene.
    services.device.widthPixels = GetParam().widthPixels;
    services.device.heightPixels = GetParam().heightPixels;
    services.device.dpi = GetParam().dpi;
    Build();
    Frames(2);
    std::vector<std::string> names = SCREENS;
    // The popup layer is no navigation screen, yet its grid is found by the same lookup.
    names.push_back("AlertManager");
    for (const std::string& name : names) {
        GridManager* grid = NavigationManager::GetGridManagerStatic(name);
        ASSERT_NE(grid, nullptr) << name;
        // The lookup goes by name, so the parent is checked to be sure the grid sits in the screen
        // asked for.
        EXPECT_EQ(grid->Parent()->Name(), name);
        EXPECT_EQ(grid->GetHeight(), GetParam().rows) << name;
        EXPECT_EQ(grid->GetWidth(), GridManager::COLUMNS) << name;
        // The grid spans the whole screen: its outer lines are the screen's edges.
        const GridLine* top = grid->GetHorizontalLineFrom(Side::TOP, 0);
        const GridLine* right = grid->GetVerticalLineFrom(Side::RIGHT, 0);
        ASSERT_NE(top, nullptr) << name;
        ASSERT_NE(right, nullptr) << name;
        // These are layout units measured from the centre, not pixels: both devices expect 960 and
        // 540, although half the tablet's width is 768 pixels.
        EXPECT_FLOAT_EQ(top->LocalPosition().y, 960) << name;
        EXPECT_FLOAT_EQ(right->LocalPosition().x, 540) << name;
    }
    // The tutorial layer is no registered screen but carries a grid all the same.
    const auto* tutorial = main->UIRoot().FindAs<Menu>(menus::FTUE_OVERLAY_MENU);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_NE(tutorial->gridManager, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Devices, ScreenGridTest,
                         ::testing::Values(GridCase{"phone", 1080, 1920, 400.5f, 11},
                                           GridCase{"tablet", 1536, 2048, 264, 10}),
                         [](const auto& info) { return std::string(info.param.device); });

// The clip folders of each mood, by the start of their names.
bool ClipOfMood(const std::string& frame, Theme theme) {
    // The slashes on both sides make the whole folder name match, so a clip whose name merely
    // begins another's is not taken for it. The first clip found decides, and it may belong to
    // several moods.
    for (const auto& clip : VideoClipHandler::DefaultClips()) {
        if (frame.find("/" + clip.name + "/") != std::string::npos) {
            return std::find(clip.type.begin(), clip.type.end(), theme) != clip.type.end();
        }
    }
    // A frame from no known clip folder, or an empty sprite name, belongs to no mood.
    return false;
}

class AlertMoodTest : public MainScenePresentationTest,
                      public ::testing::WithParamInterface<Theme> {};

// Follows one alert through its life: hidden during the delay, half faded in just after the clip
// starts, fully shown, then cleared on closing. The waits add up from the moment the alert opens,
// so changing one of them shifts the later checks.
TEST_P(AlertMoodTest, AnAlertPlaysAClipOfItsMoodOnThePictureFadedInAndHidesItWhenItCloses) {
    Build();
    Wait(0.2);
    AlertManager& alerts = main->Alerts();
    Sprite& picture = *alerts.moodPicture;
    alerts.SingleAnswerAlert("Texte", GetParam(),
                             ButtonAction([&alerts] { alerts.CloseAlert(true); }, "OK"));
    Wait(0.5);
    EXPECT_EQ(picture.Alpha(), 0) << "shown before the clip starts";

    // Half a second has already passed, so this brings the total to the play delay plus 0.1 s, a
    // moment when the fade has begun but not ended.
    Wait(VideoClipHandler::PLAY_DELAY - 0.5 + 0.1);
    EXPECT_TRUE(picture.GetComponent<SpriteFrameAnimation>()->IsPlaying());
    EXPECT_TRUE(ClipOfMood(picture.SpriteName(), GetParam())) << picture.SpriteName();
    EXPECT_GT(picture.Alpha(), 0);
    EXPECT_LT(picture.Alpha(), 1) << "fades in";
    EXPECT_EQ(picture.Size(),
              (Vec2{AlertManager::MOOD_PICTURE_SIZE, AlertManager::MOOD_PICTURE_SIZE}));
    EXPECT_EQ(picture.Depth(), AlertManager::MOOD_PICTURE_DEPTH);
    // It peeks over the popup.
    const auto* body = alerts.root->FindAs<Widget>("Popup");
    EXPECT_GT(picture.WorldBounds().MaxY(), body->WorldBounds().MaxY());
    // Now 0.4 s after the clip's start, by which time the fade must be complete.
    Wait(0.3);
    EXPECT_EQ(picture.Alpha(), 1);

    // Pressing the button runs the action given above, which closes the alert with its animation;
    // the next wait covers that animation and a little more.
    alerts.SingleAnswerMode.Buttons[0].button->Press();
    Wait(AlertManager::APPEAR_SECONDS + 0.1);
    EXPECT_FALSE(alerts.root->ActiveInHierarchy());
    EXPECT_EQ(picture.Alpha(), 0);
    EXPECT_TRUE(picture.SpriteName().empty());
    // A further second would reveal a late fade or clip bringing the picture back.
    Wait(1);
    EXPECT_EQ(picture.Alpha(), 0) << "comes back without a clip";
}

INSTANTIATE_TEST_SUITE_P(Moods, AlertMoodTest,
                         ::testing::Values(Theme::JOYEUX, Theme::NEUTRE, Theme::TRISTE));

TEST_F(MainScenePresentationTest, TheMapThemePlaysAndPopupsSoundAsTheyOpenAndAnswer) {
    Build();
    Frames(2);
    EXPECT_EQ(audio.CurrentMusic(), std::optional<std::string>("MUSIC_02_MAP_THEME"));

    AlertManager& alerts = main->Alerts();
    // Forgets the sounds made while the scene started, so the list below holds the popup's alone.
    audio.Clear();
    alerts.DoubleAnswerAlert("Question ?", Theme::NEUTRE,
                             ButtonAction([&alerts] { alerts.CloseAlert(true); }, "OUI"),
                             ButtonAction([&alerts] { alerts.CloseAlert(true); }, "NON"));
    Wait(1);
    // Index 1 is the second answer, "NON". Both answers close the alert in the same way, but this
    // one is expected to add the cancel sound after the button's.
    alerts.DoubleAnswerMode.Buttons[1].button->Press();
    Wait(1);
    EXPECT_EQ(audio.SoundsPlayed(), (std::vector<std::string>{"OS_08_POP_HINT", "OS_02_BUTTON_FADE",
                                                              "OS_03_CANCEL_CLUE"}));

    // A popup replaced at once by another sounds only the newcomer's opening.
    audio.Clear();
    alerts.ShortageAlert("Manque", ShortageType::Life, Theme::TRISTE, std::nullopt, std::nullopt);
    // No frame runs between these three calls. The two sounds expected are the two openings, the
    // shortage's and then the shiny alert's; closing with false must add none.
    alerts.CloseShortageAlert(false);
    alerts.SingleAnswerAlertShiny("Gagné", Theme::JOYEUX,
                                  ButtonAction([&alerts] { alerts.CloseAlertShiny(); }, "OK"));
    EXPECT_EQ(audio.SoundsPlayed(), (std::vector<std::string>{"OS_08_POP_HINT", "OS_08_POP_HINT"}));
}

TEST_F(MainScenePresentationTest, TheShinyAlertCelebratesWithTwinklesBehindItsPopup) {
    Build();
    Frames(2);
    AlertManager& alerts = main->Alerts();
    alerts.SingleAnswerAlertShiny("Gagné", Theme::JOYEUX,
                                  ButtonAction([&alerts] { alerts.CloseAlertShiny(); }, "OK"));
    ASSERT_EQ(main->Effects().FXs.size(), 1u);
    const ParticleEmitter* twinkles = main->Effects().FXs.front().Get();
    ASSERT_NE(twinkles, nullptr);
    EXPECT_EQ(twinkles->Parent(), alerts.shinySprite);
    // The emitter is drawn relative to the shiny sprite, and side -1 puts it behind. Being its
    // child alone would not settle the drawing order.
    EXPECT_EQ(twinkles->DrawOrderReference(), alerts.shinySprite);
    EXPECT_EQ(twinkles->DrawOrderSide(), -1);
    // A one-shot: gone once played out.
    Wait(6);
    // The list must drop the finished effect by itself, or it would grow with each celebration.
    EXPECT_TRUE(main->Effects().FXs.empty());
}

TEST_F(MainScenePresentationTest, ATermLabelShowsItsParameterAndFollowsItsChanges) {
    Build();
    Frames(2);
    Label& lives = shellstyle::AddTermLabel(main->UIRoot(), "Probe", terms::TOP_BAR_LIVES, "?", 40,
                                            Color::White(), {200, 60});
    PlayerManager& player = main->Managers().Player();
    EXPECT_EQ(lives.Text(), std::to_string(player.RemainingLife()));
    // No frame is run between a change and the reading of the text, so the label has to follow at
    // once. Both directions are tried: one life lost, then three added.
    player.LooseLife();
    EXPECT_EQ(lives.Text(), std::to_string(player.RemainingLife()));
    player.AddLife(3, "test");
    EXPECT_EQ(lives.Text(), std::to_string(player.RemainingLife()));
}

TEST(ShellTermLabelTest, WithoutTheGameTextsALabelShowsItsFallback) {
    testing::TestServices services;
    Scene scene{services.gameClock};
    // The fallback shows only when no game texts exist, so an instance left by an earlier test
    // would spoil this one.
    ASSERT_EQ(GameTexts::instance, nullptr);
    Label& label = shellstyle::AddTermLabel(scene.Root(), "Probe", terms::INFO_MENU_BACK, "RETOUR",
                                            40, Color::White(), {200, 60});
    EXPECT_EQ(label.Text(), "RETOUR");
}

// The second visit is the one that matters: an animation left at its end by the first would show
// the card at full size from the first frame.
TEST_F(MainScenePresentationTest, AScreenPlaysItsOpeningFromTheStartEachTimeItOpens) {
    Build();
    Frames(2);
    Menu& info = *main->Navigation().GetMenu(menus::INFO_MENU);
    const auto* card = info.FindAs<Widget>("Card");
    const auto* title = info.FindAs<Widget>("Title");
    for (int visit = 0; visit < 2; ++visit) {
        NavigationManager::GoToNextMenuStatic(menus::INFO_MENU, Side::TOP, std::nullopt);
        Frames(1);
        // One frame after opening, the card is still growing and the title still mostly
        // transparent; a second later both are at rest.
        EXPECT_LT(card->LocalScale().x, 1) << "visit " << visit;
        EXPECT_LT(title->Alpha(), 0.5f) << "visit " << visit;
        Wait(1);
        EXPECT_FLOAT_EQ(card->LocalScale().x, 1) << "visit " << visit;
        EXPECT_FLOAT_EQ(title->Alpha(), 1) << "visit " << visit;
        NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::BOTTOM, std::nullopt);
        // Lets the return to the main menu finish, so that the next visit starts from a settled
        // screen.
        Wait(1);
    }
}

} // namespace
} // namespace tavik

namespace tavik {
namespace {

// Covers a swap of popups while a clip is in full view. The old picture must vanish during the new
// clip's delay instead of sitting on the new popup.
TEST_F(MainScenePresentationTest, APopupReplacedAtOnceHidesThePictureUntilTheNextClipStarts) {
    Build();
    Wait(0.2);
    AlertManager& alerts = main->Alerts();
    Sprite& picture = *alerts.moodPicture;
    alerts.ShortageAlert("Manque", ShortageType::Key, Theme::TRISTE, std::nullopt, std::nullopt);
    // Long enough for the play delay and the fade together, so the picture is fully shown before
    // the swap.
    Wait(1.5);
    ASSERT_EQ(picture.Alpha(), 1);

    // The video was watched: the shortage goes at once and the win follows.
    alerts.CloseShortageAlert(false);
    alerts.SingleAnswerAlertShiny("Gagné", Theme::JOYEUX,
                                  ButtonAction([&alerts] { alerts.CloseAlertShiny(); }, "OK"));
    Wait(0.5);
    // Half a second after the swap the new clip is still waiting. An alpha of 1 here would be the
    // old mood's picture left in place.
    EXPECT_EQ(picture.Alpha(), 0);
    Wait(1);
    EXPECT_EQ(picture.Alpha(), 1);
    EXPECT_EQ(picture.Depth(), AlertManager::MOOD_PICTURE_DEPTH);
    // Checks the mood too, since a picture at full alpha could still be showing the sad clip.
    EXPECT_TRUE(ClipOfMood(picture.SpriteName(), Theme::JOYEUX)) << picture.SpriteName();
}

TEST_F(MainScenePresentationTest, AnAlertOverATutorialPanelKeepsTheMascotOnItsOwnPopup) {
    Build();
    Wait(0.2);
    auto& overlay =
        *main->FindAs<FTUEOverlayMenu>("UIRoot/" + std::string(menus::FTUE_OVERLAY_MENU));
    // The layer is made active and told which panel to show before the display call, which takes
    // the panel from those parameters.
    overlay.SetActive(true);
    ParameterTable panel;
    panel[params::OVERLAY_NAME] = std::string(FTUEOverlayMenu::GAMEPLAY_SCORE_BAR);
    overlay.SetFTUEParams(panel);
    overlay.DisplayCurrentOverlay();
    Wait(0.5);
    // Without a panel on display the alert would have nothing to compete with, and the checks
    // below would prove little.
    ASSERT_TRUE(overlay.IsDisplayed());

    AlertManager& alerts = main->Alerts();
    alerts.DoubleAnswerAlert("Quitter ?", Theme::NEUTRE,
                             ButtonAction([&alerts] { alerts.CloseAlert(true); }, "OUI"),
                             ButtonAction([&alerts] { alerts.CloseAlert(true); }, "NON"));
    Wait(1.5);
    const Sprite& picture = *alerts.moodPicture;
    ASSERT_EQ(picture.Alpha(), 1);
    // Centred over the alert's popup and peeking over it, not on the panel's mascot below.
    const Rect body = alerts.root->FindAs<Widget>("Popup")->WorldBounds();
    // The popup's own bounds are the reference, within one unit, so the test still holds if the
    // popup is moved.
    EXPECT_NEAR(picture.WorldBounds().Center().x, body.Center().x, 1);
    EXPECT_GT(picture.WorldBounds().MaxY(), body.MaxY());
}

// Tries a clip request in three situations: with no popup, with one up, and just after one has
// closed. The sprite and the animation are both checked, as a clip could run on unseen behind a
// transparent picture.
TEST_F(MainScenePresentationTest, AMoodClipPlaysOnlyWhileAPopupCarryingItIsUp) {
    Build();
    Wait(0.2);
    AlertManager& alerts = main->Alerts();
    Sprite& picture = *alerts.moodPicture;
    const auto* clip = picture.GetComponent<SpriteFrameAnimation>();
    ASSERT_NE(clip, nullptr);
    // Asked for with no popup up (as a round's hint banner once did): nothing shows.
    VideoClipHandler::PlayVideo(Theme::NEUTRE);
    // Longer than the delay and fade of a normal clip, so a request that was merely postponed
    // would have shown by now.
    Wait(1.5);
    EXPECT_EQ(picture.Alpha(), 0);
    EXPECT_FALSE(clip->IsPlaying());

    alerts.SingleAnswerAlertShiny("Gagné", Theme::JOYEUX,
                                  ButtonAction([&alerts] { alerts.CloseAlertShiny(); }, "OK"));
    Wait(1.5);
    EXPECT_EQ(picture.Alpha(), 1);
    EXPECT_TRUE(clip->IsPlaying());
    // The popup goes: so does the clip, even one asked for again meanwhile.
    alerts.CloseAlertShiny();
    // Asked for right after closing, with no frame in between: the late request must not revive
    // the picture.
    VideoClipHandler::PlayVideo(Theme::NEUTRE);
    Wait(1.5);
    EXPECT_EQ(picture.Alpha(), 0);
    EXPECT_FALSE(clip->IsPlaying());
}

} // namespace
} // namespace tavik
