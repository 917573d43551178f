/*
 * Drives the plain, double, shiny and shortage alerts in a small scene and checks what the player
 * would see and press. Opening a form sets its text, mood video and buttons; closing it either
 * fades it out and resets the mood, or drops it at once and leaves the mood to the next popup.
 * Scene time moves only when a test runs frames, so animations are checked at chosen moments. The
 * shiny alert is also checked through its particle emitters and the scene's draw list.
 */
#include "shell/AlertManager.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "shell/MoodAnimation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavik {
namespace {

// One step of scene time, at 60 frames per second.
constexpr double FRAME = 1.0 / 60;

// Keeps the mood calls in order, so a test can see both a missing reset and an extra one. Themes
// are written as their numbers: 0 for JOYEUX, 1 for NEUTRE and 2 for TRISTE.
class RecordingMood final : public MoodAnimation {
public:
    void PlayVideo(VideoClipHandler::Theme theme) override {
        calls.push_back("PlayVideo " + std::to_string(static_cast<int>(theme)));
    }
    void ResetVideo() override { calls.push_back("ResetVideo"); }
    std::vector<std::string> calls;
};

class AlertTest : public ::testing::Test {
public:
    // The canvas size, the anchor and the mood are all set before the first frame runs, so each
    // test starts from a scene that has already advanced once.
    AlertTest() {
        ui.SetSize(1080, 1920);
        alerts.SetAnchor(ui);
        alerts.mood = &mood;
        Frames(1);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Advance(FRAME);
        }
    }
    // Adding 0.5 rounds to the nearest whole frame, as the cast alone would cut a quotient just
    // under 60 down to 59.
    void Wait(double seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5)); }

    static std::string LabelOf(const AnswerButton& answer) {
        return answer.button->FindAs<Label>("Label")->Text();
    }
    // The action refers to the caller's counter, so that counter must still exist whenever the
    // button is pressed.
    ButtonAction Counting(int& presses, std::string label) {
        return ButtonAction([&presses] { ++presses; }, std::move(label));
    }

    // The mood is declared before the scene and so outlives the alerts that point to it. The same
    // order keeps the clock alive for the scene. ui and alerts are references to nodes in the
    // scene's tree.
    RecordingMood mood;
    GameClock clock;
    Scene scene{clock};
    Widget& ui = scene.Root().AddChild<Widget>("UI");
    AlertManager& alerts = ui.AddChild<AlertManager>("AlertManager");
};

TEST_F(AlertTest, APlainAlertWithoutActionShowsItsTextAndNoButton) {
    alerts.SingleAnswerAlert("Plus de vies !", VideoClipHandler::Theme::TRISTE, std::nullopt);
    EXPECT_TRUE(alerts.root->ActiveInHierarchy());
    EXPECT_EQ(alerts.AlertContentLabel->Text(), "Plus de vies !");
    EXPECT_FALSE(alerts.SingleAnswerMode.RootObject->ActiveInHierarchy());
    EXPECT_FALSE(alerts.DoubleAnswerMode.RootObject->ActiveInHierarchy());
    // Hiding the button is not enough; it must not hold a handler either.
    EXPECT_FALSE(alerts.SingleAnswerMode.Buttons[0].button->OnPress().HasHandlers());
    EXPECT_EQ(mood.calls, std::vector<std::string>{"PlayVideo 2"});
    // Alone, the text stands in the middle of the popup; with a button, above it.
    const auto* body = alerts.root->FindAs<Widget>("Popup");
    // A lambda, because the position has to be measured again after the second opening moves the
    // text.
    const auto textY = [this] { return alerts.AlertContentLabel->WorldBounds().Center().y; };
    EXPECT_FLOAT_EQ(textY(), body->WorldBounds().Center().y);
    alerts.SingleAnswerAlert("Encore", VideoClipHandler::Theme::TRISTE, ButtonAction([] {}, "OK"));
    // World y grows upwards, so a greater value means the text is above the top edge of the
    // button.
    EXPECT_GT(textY(), alerts.SingleAnswerMode.Buttons[0].button->WorldBounds().MaxY());
}

TEST_F(AlertTest, ASecondOpeningReplacesTheTextAndTheButtonsHandler) {
    int first = 0;
    int second = 0;
    alerts.SingleAnswerAlert("Un", VideoClipHandler::Theme::NEUTRE, Counting(first, "OK"));
    // The second opening comes without a close in between. The counts after the press show that
    // its handler replaced the first one and was not added to it.
    alerts.SingleAnswerAlert("Deux", VideoClipHandler::Theme::JOYEUX, Counting(second, "COMPRIS"));
    const AnswerButton& button = alerts.SingleAnswerMode.Buttons[0];
    EXPECT_TRUE(button.button->ActiveInHierarchy());
    EXPECT_EQ(LabelOf(button), "COMPRIS");
    EXPECT_EQ(alerts.AlertContentLabel->Text(), "Deux");
    button.button->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The button does not close its alert by itself.
    Wait(1);
    EXPECT_TRUE(alerts.root->ActiveInHierarchy());
}

TEST_F(AlertTest, TheDoubleFormWiresBothButtonsInOrder) {
    int yes = 0;
    int no = 0;
    alerts.DoubleAnswerAlert("Utiliser une clé ?", VideoClipHandler::Theme::NEUTRE,
                             Counting(yes, "OUI"), Counting(no, "NON"));
    EXPECT_FALSE(alerts.SingleAnswerMode.RootObject->ActiveInHierarchy());
    ASSERT_TRUE(alerts.DoubleAnswerMode.RootObject->ActiveInHierarchy());
    EXPECT_EQ(LabelOf(alerts.DoubleAnswerMode.Buttons[0]), "OUI");
    EXPECT_EQ(LabelOf(alerts.DoubleAnswerMode.Buttons[1]), "NON");
    Wait(1);
    alerts.DoubleAnswerMode.Buttons[1].button->Press();
    EXPECT_EQ(yes, 0);
    EXPECT_EQ(no, 1);
}

TEST_F(AlertTest, AHidingCloseFadesOutThenStopsTheMoodAndRemovesThePopup) {
    alerts.SingleAnswerAlert("Bravo", VideoClipHandler::Theme::JOYEUX, std::nullopt);
    // Lets the opening finish, so the fade measured below starts from a fully shown popup.
    Wait(1);
    alerts.CloseAlert(true);
    // The fade out lasts as long as the opening. Two frames before its end the popup is still
    // active but no longer opaque, and the mood has not been reset.
    Wait(AlertManager::APPEAR_SECONDS - 2 * FRAME);
    EXPECT_TRUE(alerts.root->ActiveInHierarchy());
    EXPECT_LT(alerts.root->Alpha(), 1);
    EXPECT_EQ(mood.calls, std::vector<std::string>{"PlayVideo 0"});
    // Two frames reach the end of the fade, and the third leaves room for rounding in the summed
    // time.
    Frames(3);
    EXPECT_FALSE(alerts.root->ActiveInHierarchy());
    EXPECT_EQ(mood.calls, (std::vector<std::string>{"PlayVideo 0", "ResetVideo"}));
}

TEST_F(AlertTest, OpeningAPlainAlertWhileItFadesOutCancelsTheClose) {
    alerts.SingleAnswerAlert("Premier", VideoClipHandler::Theme::NEUTRE, std::nullopt);
    Wait(1);
    alerts.CloseAlert(true);
    // Stops halfway through the fade, while the close is still pending.
    Wait(AlertManager::APPEAR_SECONDS / 2);
    int presses = 0;
    alerts.SingleAnswerAlert("Second", VideoClipHandler::Theme::NEUTRE, Counting(presses, "OK"));
    // Two seconds run well past the end of the old fade, so a close that had not been cancelled
    // would have hidden the popup by now.
    Wait(2);
    EXPECT_TRUE(alerts.root->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(alerts.root->Alpha(), 1);
    EXPECT_EQ(alerts.AlertContentLabel->Text(), "Second");
    EXPECT_TRUE(alerts.SingleAnswerMode.RootObject->ActiveInHierarchy());
    // There is no ResetVideo between the two openings, because the cancelled close never reached
    // its end.
    EXPECT_EQ(mood.calls, (std::vector<std::string>{"PlayVideo 1", "PlayVideo 1"}));
}

TEST_F(AlertTest, ACloseWithoutHidingKeepsTheMoodForThePopupThatFollows) {
    alerts.ShortageAlert("Il te manque une vie.", ShortageType::Life,
                         VideoClipHandler::Theme::TRISTE, std::nullopt, std::nullopt);
    Wait(1);
    // Without hiding, the popup is gone at once; no frame runs before the check.
    alerts.CloseShortageAlert(false);
    EXPECT_FALSE(alerts.rootShortage->ActiveInHierarchy());
    int presses = 0;
    alerts.SingleAnswerAlertShiny("Tu as gagné une vie !", VideoClipHandler::Theme::JOYEUX,
                                  Counting(presses, "OK"));
    Wait(2);
    EXPECT_TRUE(alerts.rootShiny->ActiveInHierarchy());
    // The mood goes straight from theme 2 to theme 0. A ResetVideo from the first popup would
    // interrupt the video of the one that follows.
    EXPECT_EQ(mood.calls, (std::vector<std::string>{"PlayVideo 2", "PlayVideo 0"}));
}

TEST_F(AlertTest, TheShinyParticleBoxesTakeThePopupSizeOneFrameAfterOpening) {
    int presses = 0;
    alerts.SingleAnswerAlertShiny("Bravo !", VideoClipHandler::Theme::JOYEUX,
                                  Counting(presses, "SUPER"));
    const Vec2 popup = alerts.shinySprite->Size();
    // The box must differ from the popup before the frame runs, or the check below would prove
    // nothing.
    ASSERT_NE(alerts.shinyParticle->Desc().emissionBox, popup);
    Frames(1);
    std::vector<ParticleEmitter*> effects;
    // Looks at the direct children of the shiny root and picks out the particle emitters by their
    // type.
    for (Node* child : alerts.rootShiny->Children()) {
        if (auto* effect = dynamic_cast<ParticleEmitter*>(child)) {
            effects.push_back(effect);
        }
    }
    // Requires several emitters, so the loop below cannot pass by having nothing to check.
    ASSERT_GE(effects.size(), 2u);
    for (const ParticleEmitter* effect : effects) {
        EXPECT_EQ(effect->Desc().emissionBox, popup) << effect->Name();
    }
    EXPECT_EQ(LabelOf(alerts.SingleAnswerShinyMode.Buttons[0]), "SUPER");
}

TEST_F(AlertTest, NoStarOfTheShinyAlertIsDrawnOverItsText) {
    int presses = 0;
    alerts.SingleAnswerAlertShiny("Bravo ! Vous avez gagné assez de clés pour la suite.",
                                  VideoClipHandler::Theme::JOYEUX, Counting(presses, "OK"));
    // The comparisons are strict, so rectangles that merely touch do not overlap. A text ending at
    // x 10 and a star starting at x 10 give 10 < 10, which is false.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.MinX() < b.MaxX() && b.MinX() < a.MaxX() && a.MinY() < b.MaxY() &&
               b.MinY() < a.MaxY();
    };
    // Measured once after opening, and compared with the stars of every frame below.
    const Rect text = alerts.AlertContentShinyLabel->WorldBounds();
    // The popup's own corner stars are part of its frame.
    std::vector<Rect> corners;
    for (const char* name : {"StarLeft", "StarRight", "StarLow"}) {
        corners.push_back(alerts.rootShiny->FindAs<Widget>(name)->WorldBounds());
    }
    // Recognises a frame star by its position alone, to within one unit on each axis, because the
    // draw list carries sprite names and not the widgets' names.
    const auto isCorner = [&corners](const Rect& star) {
        return std::ranges::any_of(corners, [&star](const Rect& corner) {
            return std::abs(corner.x - star.x) < 1 && std::abs(corner.y - star.y) < 1;
        });
    };
    int stars = 0;
    // 120 frames are two seconds of animation, long enough to look at the stars at many moments
    // and not just one.
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const DrawList list = scene.BuildDrawList();
        // The list is in drawing order, so a command after the popup frame is painted over it and
        // one before it is covered. The loop relies on this when it compares iterators, hence the
        // fatal check that the frame was found.
        const auto body = std::ranges::find(list, std::string("popup_frame"), &DrawCommand::sprite);
        ASSERT_NE(body, list.end());
        for (auto command = list.begin(); command != list.end(); ++command) {
            if (command->sprite != "star") {
                continue;
            }
            // Screen y grows downwards, so MaxY is the bottom edge, and converting it gives the
            // lower left corner in world space. The width and height are carried over unchanged,
            // so the test counts on the same scale in both spaces.
            const Vec2 corner = scene.ScreenToWorld({command->rect.x, command->rect.MaxY()});
            const Rect star{corner.x, corner.y, command->rect.width, command->rect.height};
            if (isCorner(star)) {
                continue;
            }
            ++stars;
            // Drawn over the popup and on its text, a star sits between the words.
            EXPECT_FALSE(command > body && overlap(star, text)) << "frame " << frame;
        }
    }
    // Without a single twinkling star the overlap check would have passed on nothing.
    EXPECT_GT(stars, 0) << "the alert still twinkles";
}

struct ShortageCase {
    ShortageType type;
    const char* sprite;
};

class ShortageTest : public AlertTest, public ::testing::WithParamInterface<ShortageCase> {};

TEST_P(ShortageTest, TheShortageShowsTheMissingResourceAndKeepsTheVideoLabel) {
    int watched = 0;
    int closed = 0;
    const AnswerButton& video = alerts.ShortageAnswerMode.Buttons[0];
    // Read before the alert opens. The video action brings the label "+1 VIE", which must not
    // replace this one, whereas the second button does take the label of its action.
    const std::string videoLabel = LabelOf(video);
    alerts.ShortageAlert("Il te manque quelque chose.", GetParam().type,
                         VideoClipHandler::Theme::TRISTE, Counting(watched, "+1 VIE"),
                         Counting(closed, "RETOUR AU MENU PRINCIPAL"));
    EXPECT_EQ(alerts.pubSprite->SpriteName(), GetParam().sprite);
    EXPECT_EQ(LabelOf(video), videoLabel);
    EXPECT_EQ(LabelOf(alerts.ShortageAnswerMode.Buttons[1]), "RETOUR AU MENU PRINCIPAL");
    Wait(1);
    video.button->Press();
    // The second press follows directly on the first, so pressing the video button must leave the
    // other one working.
    alerts.ShortageAnswerMode.Buttons[1].button->Press();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(closed, 1);
}

INSTANTIATE_TEST_SUITE_P(Resources, ShortageTest,
                         ::testing::Values(ShortageCase{ShortageType::Life, "heart"},
                                           ShortageCase{ShortageType::Key, "key"},
                                           ShortageCase{ShortageType::Bonus, "gift_box"}));

TEST_F(AlertTest, AShortageWithoutActionsLeavesItsButtonsWithoutHandlers) {
    int earlier = 0;
    // This first opening gives both buttons a handler, so the second one has something to remove.
    // A handler left behind would run an action of the earlier alert.
    alerts.ShortageAlert("Avant", ShortageType::Key, VideoClipHandler::Theme::NEUTRE,
                         Counting(earlier, "+1 CLÉ"), Counting(earlier, "FERMER"));
    alerts.ShortageAlert("Après", ShortageType::Key, VideoClipHandler::Theme::NEUTRE, std::nullopt,
                         std::nullopt);
    for (const AnswerButton& answer : alerts.ShortageAnswerMode.Buttons) {
        EXPECT_FALSE(answer.button->OnPress().HasHandlers());
    }
}

TEST_F(AlertTest, TheFormsCloseIndependently) {
    alerts.SingleAnswerAlert("Texte", VideoClipHandler::Theme::NEUTRE, std::nullopt);
    alerts.ShortageAlert("Manque", ShortageType::Bonus, VideoClipHandler::Theme::TRISTE,
                         std::nullopt, std::nullopt);
    Wait(1);
    // Each form has its own root and its own close, so closing the plain alert must leave the
    // shortage open with its text. The wait that follows gives a late effect of the close time to
    // show.
    alerts.CloseAlert(false);
    Wait(1);
    EXPECT_FALSE(alerts.root->ActiveInHierarchy());
    EXPECT_TRUE(alerts.rootShortage->ActiveInHierarchy());
    EXPECT_EQ(alerts.AlertContentShortageLabel->Text(), "Manque");
}

} // namespace
} // namespace tavik
