/*
 * Checks the information screen from the outside: how text is escaped for a mail link, which pages
 * and mails its buttons hand to the system, and how the sound switch acts on the label, the stored
 * setting and the output. Build stores the sound state, makes the audio manager and the screen,
 * sets the links and runs two frames. After it the tests call the screen's handlers, advance the
 * scene frame by frame and read what the fake services recorded.
 */
#include "home/InfoMenu.h"

#include "content/LevelsLoader.h"
#include "platform/LogCapture.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/RecordingAudioOutput.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "platform/i18n/Localization.h"
#include "platform/i18n/TextTable.h"
#include "presentation/AudioManager.h"
#include "services/GameInfo.h"
#include "services/GameTexts.h"
#include "tests/support/TestServices.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

constexpr double FRAME = 1.0 / 60;

TEST(MyEscapeURL, EscapesAsAFormWouldWithSpacesAsPercentTwenty) {
    struct Case {
        std::string text, escaped;
    };
    // Letters outside ASCII are escaped byte by byte in UTF-8, so è becomes %C3%A8 and Œ becomes
    // %C5%92, while the hyphen, underscore, dot and star stay as they are.
    const std::vector<Case> cases{
        {"Support Tavik", "Support%20Tavik"},
        {"Pixel 7 Pro", "Pixel%207%20Pro"},
        // Escaped before the spaces are replaced: the plus survives as its own escape.
        {"1+1 = 2", "1%2B1%20%3D%202"},
        {"Votre problème: ", "Votre%20probl%C3%A8me%3A%20"},
        {"Œuvre à l'été", "%C5%92uvre%20%C3%A0%20l%27%C3%A9t%C3%A9"},
        {"a\nb&c?d#e/f", "a%0Ab%26c%3Fd%23e%2Ff"},
        {"keep-these_.*", "keep-these_.*"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoMenu::MyEscapeURL(c.text), c.escaped) << c.text;
    }
}

// The information screen alone in a scene, with the game's French texts, fake services and a
// sound output that says what it lets through. Its buttons' handlers are called as a tap calls
// them (the screen hides itself once laid out, as every screen but the main menu does).
class InfoMenuTest : public ::testing::Test {
protected:
    InfoMenuTest() {
        Log::SetConsoleEnabled(false);
        services.device.model = "Pixel 7 Pro";
        services.device.operatingSystem = "Android 14";
        ui.SetSize(1080, 1920);
    }

    InfoMenu& Build(bool soundOn = true) {
        // The stored value is inverted: 0 means on and 1 means off. It is written before the audio
        // manager and the screen exist, so that both start in that state.
        services.store.SetInt("SoundState", soundOn ? 0 : 1);
        info = std::make_unique<GameInfo>();
        audio = &scene.Root().AddChild<AudioManager>("Audio", output);
        menu = &ui.AddChild<InfoMenu>("InfoMenu");
        menu->SetAnchor(ui);
        menu->helpLink = "https://tavik.example/retours";
        menu->creditsLink = "https://tavik.example/credits";
        menu->supportMail = "support@tavik.example";
        // Links assigned after the screen was made reach the state of the buttons through this
        // call.
        menu->RefreshLinks();
        Frames(2);
        return *menu;
    }
    // helpLink is static, so without this the address would carry over into the next test.
    ~InfoMenuTest() override { InfoMenu::helpLink.clear(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Rounds to the nearest whole frame, so 0.15 s is 9 frames and 0.25 s is 15; plain truncation
    // could lose a frame to floating-point error.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }
    std::string SoundText() const { return menu->soundLabel->Text(); }

    // The order of declaration matters: texts takes kit, scene takes the clock of services, and ui
    // is a child of the scene's root. Members are destroyed in reverse, so the scene, with the
    // audio manager in it, goes before the output that manager was given.
    testing::TestServices services;
    LogCapture log;
    Localization kit{TextTable::Load(std::string(TAVIK_SOURCE_DIR) + "/assets/i18n/fr.json")};
    GameTexts texts{kit};
    std::unique_ptr<GameInfo> info;
    RecordingAudioOutput output;
    Scene scene{services.gameClock};
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    // Both pointers lead into the scene's tree, which owns the objects, and are null until Build
    // runs.
    AudioManager* audio = nullptr;
    InfoMenu* menu = nullptr;
};

TEST_F(InfoMenuTest, TheSupportMailCarriesTheFactsTheSupportNeedsEscapedForAMailProgram) {
    // The body holds one fact per line, each ended by %0A; the double %0A leaves a blank line
    // before the place where the player describes the problem.
    EXPECT_EQ(InfoMenu::SupportMailLink("support@tavik.example", "1734451503AbCdEf", "1.0.18",
                                        "Pixel 7 Pro", "Android 14 (API 34)"),
              "mailto:support@tavik.example?subject=Support%20Tavik&body=ID%20Utilisateur%3A%"
              "201734451503AbCdEf%0AVersion%3A%201.0.18%0AModele%3A%20Pixel%207%20Pro%0AOS%3A%"
              "20Android%2014%20%28API%2034%29%0A%0AVotre%20probl%C3%A8me%3A%20%0A");
}

TEST_F(InfoMenuTest, EachLinkButtonHandsItsLinkToTheSystem) {
    Build();
    menu->Help();
    menu->Credits();
    menu->ContactSupport();
    ASSERT_EQ(services.browser.pages.size(), 2u);
    const BrowserPage& feedback = services.browser.pages[0];
    EXPECT_EQ(feedback.url, "https://tavik.example/retours");
    EXPECT_EQ(feedback.title, "Vos retours et suggestions");
    EXPECT_EQ(feedback.backButtonText, "Retour");
    EXPECT_EQ(feedback.barColour, "#42B7E3");
    EXPECT_EQ(feedback.textColour, "#FFFFFF");
    EXPECT_FALSE(feedback.showUrlAsTitle);
    const BrowserPage& credits = services.browser.pages[1];
    EXPECT_EQ(credits.url, "https://tavik.example/credits");
    EXPECT_EQ(credits.title, "Credits");
    EXPECT_EQ(credits.backButtonText, "Back");
    EXPECT_EQ(credits.barColour, "#BFCBE9");
    EXPECT_EQ(credits.textColour, "#000000");
    // The feedback form, once opened, is not offered again at login.
    EXPECT_EQ(services.store.GetInt("FirstPlay"), 2);
    ASSERT_EQ(services.browser.mails.size(), 1u);
    // The user id is empty here, so its line in the mail has a label and no value; model and
    // system are those set by the fixture.
    EXPECT_EQ(services.browser.mails[0],
              InfoMenu::SupportMailLink("support@tavik.example", "", "1.0.18", "Pixel 7 Pro",
                                        "Android 14"));
}

TEST_F(InfoMenuTest, AnUnsetLinkOrAddressDisablesItsButtonAndSaysWhy) {
    Build();
    menu->helpLink.clear();
    menu->supportMail.clear();
    menu->creditsLink.clear();
    menu->RefreshLinks();
    for (Button* button :
         {&menu->FeedbackButton(), &menu->SupportButton(), &menu->CreditsButton()}) {
        EXPECT_EQ(button->State(), ButtonState::Disabled) << button->Name();
        EXPECT_FALSE(button->TouchZoneEnabled()) << button->Name();
    }
    // Called directly although the buttons are disabled, so the handlers have to refuse an empty
    // link themselves. FirstPlay must stay absent too, since no form was opened.
    menu->Help();
    menu->ContactSupport();
    menu->Credits();
    EXPECT_TRUE(services.browser.pages.empty());
    EXPECT_TRUE(services.browser.mails.empty());
    EXPECT_FALSE(services.store.HasKey("FirstPlay"));
    const auto* reason = menu->FindAs<Label>("Card/CreditsUnavailable");
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->ActiveSelf());
    EXPECT_EQ(reason->Text(), "La page des crédits n'est pas fournie avec cette version.");
    EXPECT_EQ(menu->BackButton().State(), ButtonState::Normal);
}

TEST_F(InfoMenuTest, TheSoundSwitchFadesTheVolumeAndKeepsTheSetting) {
    Build(true);
    EXPECT_EQ(SoundText(), "SON ACTIVÉ");
    EXPECT_EQ(menu->soundSprite->SpriteName(), "bruitage_on");
    // Kept to check that the sprite swapped in by the switch is drawn at the same height.
    const float height = menu->soundSprite->Height();

    menu->ChangeSoundState();
    EXPECT_EQ(SoundText(), "SON COUPÉ");
    EXPECT_EQ(menu->soundSprite->SpriteName(), "bruitage_off");
    EXPECT_FLOAT_EQ(menu->soundSprite->Height(), height);
    EXPECT_EQ(services.store.GetInt("SoundState"), 1);
    // Heard while the volume falls over 0.3 s, then silent.
    Wait(0.15);
    EXPECT_FALSE(output.IsMuted());
    // Nine frames are half of the fade; the wide bounds leave the shape of the curve open.
    EXPECT_GT(output.Volume(), 0.2f);
    EXPECT_LT(output.Volume(), 0.8f);
    Wait(0.25);
    // 24 frames, or 0.4 s, have now passed since the switch, so the 0.3 s fade is over and the
    // output, still open halfway, is muted.
    EXPECT_FLOAT_EQ(output.Volume(), 0);
    EXPECT_TRUE(output.IsMuted());

    menu->ChangeSoundState();
    EXPECT_EQ(SoundText(), "SON ACTIVÉ");
    EXPECT_EQ(services.store.GetInt("SoundState"), 0);
    // One frame is enough to lift the mute, since a rising volume could not be heard through it.
    Frames(1);
    EXPECT_FALSE(output.IsMuted());
    Wait(0.4);
    EXPECT_FLOAT_EQ(output.Volume(), 1);
    EXPECT_FALSE(output.IsMuted());
}

TEST_F(InfoMenuTest, StartingWithTheSoundOffShowsItOffAndSilencesTheOutput) {
    Build(false);
    EXPECT_EQ(SoundText(), "SON COUPÉ");
    EXPECT_EQ(menu->soundSprite->SpriteName(), "bruitage_off");
    // Build ran only two frames, about 0.03 s, so the silence is there from the start and was not
    // reached through the 0.3 s fade.
    EXPECT_FLOAT_EQ(output.Volume(), 0);
    EXPECT_TRUE(output.IsMuted());
}

} // namespace
} // namespace tavik
