#pragma once

#include "platform/engine/NodeRef.h"
#include "platform/engine/RoutineHandle.h"
#include "presentation/VideoClipHandler.h"
#include "shell/AnswerMode.h"
#include "shell/ButtonAction.h"
#include "shell/Overlay.h"
#include "shell/ShortageType.h"
#include "shell/VideoClipMood.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavik {

class AlphaTween;
class Label;
class MoodAnimation;
class PopupOpeningAnimation;
class ParticleEmitter;
class Sprite;

// The game's popups over the current screen, in three independent forms that can be up at the
// same time: the plain alert (a text with one, two or no answer buttons), the shiny alert (a
// celebration with one button and sparkles) and the shortage alert (a missing life, key or
// bonus, with a video offer and a close button). Each form starts the mascot's mood clip, shown
// on the mood picture peeking over the popup. The buttons do what the callers say and never
// close their popup by themselves.
class AlertManager : public Overlay {
public:
    static constexpr double APPEAR_SECONDS = 0.3;
    // The mood picture as the clips play: its side and its drawing depth above the forms.
    static constexpr float MOOD_PICTURE_SIZE = 240;
    static constexpr int MOOD_PICTURE_DEPTH = 50;
    // The plain alert's text: above its buttons, or in the middle of the popup without them.
    static constexpr float TEXT_Y_OVER_BUTTONS = 90;
    static constexpr float TEXT_Y_ALONE = -20;

    // The last alert manager created; cleared when it goes.
    static inline AlertManager* instance = nullptr;

    explicit AlertManager(std::string name = "AlertManager");
    ~AlertManager() override;

    Label* AlertContentLabel = nullptr;
    AnswerMode SingleAnswerMode;
    AnswerMode DoubleAnswerMode;
    Panel* root = nullptr;
    Label* AlertContentShinyLabel = nullptr;
    AnswerMode SingleAnswerShinyMode;
    Panel* rootShiny = nullptr;
    // The shiny popup's body: its size is the popup's.
    Sprite* shinySprite = nullptr;
    ParticleEmitter* shinyParticle = nullptr;
    Label* AlertContentShortageLabel = nullptr;
    // The video button first, then the close button.
    AnswerMode ShortageAnswerMode;
    Panel* rootShortage = nullptr;
    Sprite* pubSprite = nullptr;
    AlphaTween* TweenToAppear = nullptr;
    RoutineHandle closeRoutine;
    RoutineHandle closeShinyRoutine;
    RoutineHandle closeShortageRoutine;

    // The picture the mood clips play on (the scene's VideoClipHandler shows its frames).
    Sprite* moodPicture = nullptr;
    // The mood animation behind the popups: the scene's mood clips unless set otherwise.
    MoodAnimation* mood = nullptr;
    // The popup openings on the three forms' roots.
    PopupOpeningAnimation* rootOpening = nullptr;
    PopupOpeningAnimation* rootShinyOpening = nullptr;
    PopupOpeningAnimation* rootShortageOpening = nullptr;

    // Plain alert with one button, or with no button when actionToDo is nothing.
    void SingleAnswerAlert(const std::string& alertContent, VideoClipHandler::Theme theme,
                           const std::optional<ButtonAction>& actionToDo);
    void DoubleAnswerAlert(const std::string& alertContent, VideoClipHandler::Theme theme,
                           const ButtonAction& actionToDo1, const ButtonAction& actionToDo2);
    // Fades the plain alert out (hideAlert) or removes it at once, leaving the mood running.
    void CloseAlert(bool hideAlert);
    void SingleAnswerAlertShiny(const std::string& alertContent, VideoClipHandler::Theme theme,
                                const ButtonAction& actionToDo);
    void CloseAlertShiny();
    // The video button keeps its own label; the close button takes actionToDoClose's.
    void ShortageAlert(const std::string& alertContent, ShortageType shortageType,
                       VideoClipHandler::Theme theme,
                       const std::optional<ButtonAction>& actionToDoAd,
                       const std::optional<ButtonAction>& actionToDoClose);
    void CloseShortageAlert(bool hideAlert);
    // No rewarded video can be shown: the shortage alert closes and the player reads why; the
    // "COMPRIS" button releases the round's clock and closes the alert.
    void TellNoVideo(const std::string& text);

    // A panel that shows the mood picture too (the popups' forms do): while none is up, no
    // clip plays.
    void AddMoodCarrier(Widget& carrier);
    bool MoodCarrierShown() const;
    // One of the three popups is up (or closing): the mood picture is its own.
    bool FormShown() const;

    // The picture shown for a missing resource.
    static const char* ShortageSpriteName(ShortageType shortageType);

private:
    std::vector<NodeRef<Widget>> moodCarriers;
    void BuildPlainForm();
    void BuildShinyForm();
    void BuildShortageForm();
    Panel& AddFormRoot(const std::string& formName, int depth);

    static void ClearHandlers(const AnswerButton& answer);
    static void Wire(const AnswerButton& answer, const ButtonAction& action);
    void PlayMood(VideoClipHandler::Theme theme, const Panel& form);
    void Close(RoutineHandle& routine, Panel& form, bool hideAlert);
    Routine DisableRoot(double timeToWait, Panel* form, bool hideAlert);
    Routine ResizeParticleSystem();

    // Says that something happened to a popup, for the ear.
    static void PlayTap();
    void LaunchCelebration();

    VideoClipMood clips;
};

} // namespace tavik
