/*
 * Steps a SavingProblemNotice through a hand-driven scene and checks when its alert appears and
 * what it says. The fixture puts an alert manager, a navigation manager and a menu into the scene,
 * and a save failure is made by telling the in-memory store to refuse its flushes. Store and menu
 * changes are followed by Frames() before the alert is looked at, because the scene moves only
 * when a test advances it. The wording for each cause is checked separately, without a scene.
 */
#include "app/SavingProblemNotice.h"

#include "platform/GameClock.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Scene.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "shell/AlertManager.h"
#include "shell/Menu.h"
#include "shell/MoodAnimation.h"
#include "shell/NavigationManager.h"

#include <gtest/gtest.h>

namespace tavik {
namespace {

class SilentMood final : public MoodAnimation {
public:
    void PlayVideo(VideoClipHandler::Theme) override {}
    void ResetVideo() override {}
};

class SavingProblemNoticeTest : public ::testing::Test {
protected:
    SavingProblemNoticeTest() {
        ui.SetSize(1080, 1920);
        alerts.SetAnchor(ui);
        alerts.mood = &mood;
    }
    // The game shows its first screen: until then nothing is told.
    void ShowMainMenu() { navigation.RegisterMenu("MainMenu", mainMenu); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(1.0 / 60);
        }
    }
    bool AlertShown() const { return alerts.root->ActiveInHierarchy(); }

    // Members are built in this order: the scene takes the clock, the references need the scene,
    // and the notice takes the store, so each must stay above what uses it.
    SilentMood mood;
    GameClock clock;
    Scene scene{clock};
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");
    NavigationManager& navigation = scene.Root().AddChild<NavigationManager>("NavigationManager");
    Menu& mainMenu = ui.AddChild<Menu>("MainMenu");
    MemoryPreferenceStore store;
    SavingProblemNotice& notice = scene.Root().AddChild<SavingProblemNotice>("Notice", store);
};

TEST_F(SavingProblemNoticeTest, ToldOnceAnEpisodeInFrenchWithTheFolderAndTheReason) {
    Frames(2);
    EXPECT_FALSE(AlertShown());

    store.SetFlushFails(true);
    store.Flush();
    Frames(3);
    EXPECT_FALSE(AlertShown());
    ShowMainMenu();
    // The wait after the first screen ends between 25 and 35 frames, about 0.42 to 0.58 seconds at
    // 60 frames a second.
    Frames(25);
    EXPECT_FALSE(AlertShown());
    Frames(10);
    ASSERT_TRUE(AlertShown());
    // The expected text comes from the same Text(), so this checks the cause and reason handed on,
    // not the wording.
    EXPECT_EQ(
        alerts.AlertContentLabel->Text(),
        SavingProblemNotice::Text({StorageProblem::Cause::Other, "", "the flush was refused"}));
    alerts.SingleAnswerMode.Buttons[0].button->Press();
    Frames(60);
    EXPECT_FALSE(AlertShown());
    // Further failed saves of the same episode say nothing more.
    store.Flush();
    Frames(5);
    EXPECT_FALSE(AlertShown());

    // A flush that succeeds ends the episode, so the next failure is told again, this time within
    // one frame.
    store.SetFlushFails(false);
    store.Flush();
    Frames(1);
    store.SetFlushFails(true);
    store.Flush();
    Frames(1);
    EXPECT_TRUE(AlertShown());
}

TEST_F(SavingProblemNoticeTest, WaitsForTheLoadingScreenToGo) {
    // The first screen starts behind the loading screen (a round's start resets the mood clips).
    auto& loading = scene.Root().AddChild<Widget>("LoadingScreen");
    store.SetFlushFails(true);
    store.Flush();
    ShowMainMenu();
    // Two seconds behind the loading screen do not count towards the wait: it starts over once
    // that screen is inactive.
    Frames(120);
    EXPECT_FALSE(AlertShown());
    loading.SetActive(false);
    Frames(25);
    EXPECT_FALSE(AlertShown()) << "a moment after the screen is in place";
    Frames(10);
    EXPECT_TRUE(AlertShown());
}

TEST(SavingProblemNoticeText, NamesTheFolderAndTheReason) {
    using Cause = StorageProblem::Cause;
    // The reason "x" is absent from the expected text: a full disk has its own wording, while
    // Cause::Other quotes the reason in brackets.
    EXPECT_EQ(
        SavingProblemNotice::Text({Cause::DiskFull, "/home/léa/.local/share/tavik", "x"}),
        "Votre progression ne peut pas être enregistrée dans le dossier «\u00A0"
        "/home/léa/.local/share/tavik\u00A0»\u00A0: le disque est plein. Le jeu réessaie à chaque "
        "sauvegarde : libérez de la place ou rendez le dossier accessible en écriture pour "
        "ne rien perdre.");
    EXPECT_NE(SavingProblemNotice::Text({Cause::ReadOnly, "/d", ""}).find("en lecture seule"),
              std::string::npos);
    EXPECT_NE(SavingProblemNotice::Text({Cause::NoAccess, "/d", ""}).find("n'autorise pas"),
              std::string::npos);
    EXPECT_NE(
        SavingProblemNotice::Text({Cause::Other, "/d", "disk I/O error"}).find("(disk I/O error)"),
        std::string::npos);
}

} // namespace
} // namespace tavik
