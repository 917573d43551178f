/*
 * Fills, shows and closes the three popup forms, which are built once, hidden, and reused for
 * every alert. Showing a form drops its pending close, sets the text and the press handlers,
 * activates the root and then starts the mood clip. Closing starts a routine that deactivates the
 * root, either after a fade or without waiting. Each form has its own close handle, but they share
 * the mood picture, the mood animation and the closing time.
 */
#include "shell/AlertManager.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/EffectLibrary.h"
#include "presentation/FXManager.h"
#include "presentation/PopupOpeningAnimation.h"
#include "services/AdsManager.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/MoodPictureReveal.h"
#include "shell/ShellSounds.h"

#include <algorithm>
#include <array>

namespace tavik {

AlertManager::AlertManager(std::string name) : Overlay(std::move(name)) {
    instance = this;
    // The forms must exist before the subscription below, since TellNoVideo uses their roots and
    // labels without checking them.
    BuildPlainForm();
    BuildShinyForm();
    BuildShortageForm();
    // Hidden as a reset clip leaves it, until a clip plays on it.
    moodPicture = &AddChild<Sprite>("MoodPicture");
    moodPicture->SetSize(100, 100);
    moodPicture->SetAlpha(0);
    moodPicture->SetDepth(7);
    // The question is asked through a callback, so carriers added later count too.
    moodPicture->AddComponent<MoodPictureReveal>(MOOD_PICTURE_SIZE, MOOD_PICTURE_DEPTH,
                                                 [this] { return MoodCarrierShown(); });
    // Not owned: an animation set in place of the manager's own clips must outlive its use here.
    mood = &clips;
    AdsManager::OnNoVideo.Remove(this);
    AdsManager::OnNoVideo.Add(this, [this](const std::string& text) {
        // Several managers may be subscribed at once; only the current one answers, so one event
        // opens one popup.
        if (instance == this) {
            TellNoVideo(text);
        }
    });
}

void AlertManager::AddMoodCarrier(Widget& carrier) {
    // Entries are never taken out; a carrier whose reference comes back null is skipped when asked
    // about.
    moodCarriers.emplace_back(carrier);
}

bool AlertManager::FormShown() const {
    return std::ranges::any_of(std::array{root, rootShiny, rootShortage}, [](const Panel* form) {
        return form != nullptr && form->ActiveInHierarchy();
    });
}

bool AlertManager::MoodCarrierShown() const {
    if (FormShown()) {
        return true;
    }
    for (const auto& carrier : moodCarriers) {
        if (const Widget* shown = carrier.Get(); shown != nullptr && shown->ActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

AlertManager::~AlertManager() {
    AdsManager::OnNoVideo.Remove(this);
    // A newer manager may have taken the place already and must keep it.
    if (instance == this) {
        instance = nullptr;
    }
}

const char* AlertManager::ShortageSpriteName(ShortageType shortageType) {
    switch (shortageType) {
    case ShortageType::Life:
        return "heart";
    case ShortageType::Key:
        return "key";
    case ShortageType::Bonus:
        return "gift_box";
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new type lacks its picture.
    return "heart";
}

void AlertManager::ClearHandlers(const AnswerButton& answer) {
    answer.button->OnPress().Clear();
}

void AlertManager::Wire(const AnswerButton& answer, const ButtonAction& action) {
    // The buttons are reused, so the previous alert's callback has to go first or one press would
    // run both.
    ClearHandlers(answer);
    // Copied, because the caller's action may be gone by the time the button is pressed.
    auto callback = action.Callback;
    answer.button->OnPress().Add(answer.button, [callback] {
        PlayTap();
        if (callback) {
            callback();
        }
    });
    // A button without a label inside still gets its handler and keeps its look.
    if (answer.MainWidget != nullptr) {
        if (auto* label = answer.MainWidget->FindChildOfType<Label>()) {
            label->SetText(action.Label);
        }
    }
}

void AlertManager::PlayTap() {
    AudioManager::PlaySound(shellsounds::BUTTON_TAP);
}

void AlertManager::PlayMood(VideoClipHandler::Theme theme, const Panel& form) {
    AudioManager::PlaySound(shellsounds::POPUP_OPEN);
    // The mascot peeks over the top edge of the popup that asked for it.
    if (const auto* body = form.FindAs<Widget>("Popup")) {
        // For the plain form the body is centred on -20 and 700 high, so its top edge is at 330
        // and the picture's centre at 399.6. The lowest 50.4 of its 240 then overlap the popup and
        // the rest stands above it.
        moodPicture->SetLocalPosition(body->LocalPosition() +
                                      Vec2{0, body->Height() * 0.5f + MOOD_PICTURE_SIZE * 0.29f});
    }
    if (mood != nullptr) {
        mood->PlayVideo(theme);
    }
}

void AlertManager::LaunchCelebration() {
    // Twinkles around the popup, behind its body so the text stays clear.
    FXManager::LaunchFXStatic(std::string(EffectName::BACKGROUND_STAR_GIFT), *shinySprite,
                              FXManager::Side::CENTER, true, FXManager::RenderQueueMode::Behind,
                              shinySprite);
}

void AlertManager::SingleAnswerAlert(const std::string& alertContent, VideoClipHandler::Theme theme,
                                     const std::optional<ButtonAction>& actionToDo) {
    // Comes first, so that a close still waiting in DisableRoot does not hide the alert being
    // shown.
    closeRoutine.Reset();
    TweenToAppear->PlayForward();
    AlertContentLabel->SetText(alertContent);
    // Without a button the text moves from 90 down to -20, the centre of the body.
    AlertContentLabel->SetLocalPosition({0, actionToDo ? TEXT_Y_OVER_BUTTONS : TEXT_Y_ALONE});
    root->SetActive(true);
    SingleAnswerMode.RootObject->SetActive(actionToDo.has_value());
    DoubleAnswerMode.RootObject->SetActive(false);
    // Done even when there is no action, so the hidden button does not hold on to an earlier
    // alert's callback.
    ClearHandlers(SingleAnswerMode.Buttons[0]);
    if (actionToDo) {
        Wire(SingleAnswerMode.Buttons[0], *actionToDo);
    }
    PlayMood(theme, *root);
}

void AlertManager::DoubleAnswerAlert(const std::string& alertContent, VideoClipHandler::Theme theme,
                                     const ButtonAction& actionToDo1,
                                     const ButtonAction& actionToDo2) {
    closeRoutine.Reset();
    TweenToAppear->PlayForward();
    AlertContentLabel->SetText(alertContent);
    AlertContentLabel->SetLocalPosition({0, TEXT_Y_OVER_BUTTONS});
    Wire(DoubleAnswerMode.Buttons[0], actionToDo1);
    Wire(DoubleAnswerMode.Buttons[1], actionToDo2);
    root->SetActive(true);
    SingleAnswerMode.RootObject->SetActive(false);
    DoubleAnswerMode.RootObject->SetActive(true);
    if (rootOpening != nullptr) {
        rootOpening->Open();
    }
    // Last, once the root is active: the mood picture counts as shown only while a form or a
    // carrier is up.
    PlayMood(theme, *root);
}

void AlertManager::CloseAlert(bool hideAlert) {
    Close(closeRoutine, *root, hideAlert);
}

void AlertManager::SingleAnswerAlertShiny(const std::string& alertContent,
                                          VideoClipHandler::Theme theme,
                                          const ButtonAction& actionToDo) {
    closeShinyRoutine.Reset();
    AlertContentShinyLabel->SetText(alertContent);
    SingleAnswerShinyMode.RootObject->SetActive(true);
    Wire(SingleAnswerShinyMode.Buttons[0], actionToDo);
    rootShiny->SetActive(true);
    if (rootShinyOpening != nullptr) {
        rootShinyOpening->Open();
    }
    PlayMood(theme, *rootShiny);
    LaunchCelebration();
    // The emitters get their size a frame later, from a routine, after the form and its
    // celebration have been started.
    StartRoutine(ResizeParticleSystem());
}

void AlertManager::CloseAlertShiny() {
    Close(closeShinyRoutine, *rootShiny, true);
}

void AlertManager::ShortageAlert(const std::string& alertContent, ShortageType shortageType,
                                 VideoClipHandler::Theme theme,
                                 const std::optional<ButtonAction>& actionToDoAd,
                                 const std::optional<ButtonAction>& actionToDoClose) {
    closeShortageRoutine.Reset();

    pubSprite->SetSpriteName(ShortageSpriteName(shortageType));
    // The pictures may differ in shape, so the ratio is freed, read from the new sprite and then
    // tied to the height again: a ratio of 0.8 at a height of 230 gives a width of 184.
    pubSprite->SetKeepAspect(KeepAspect::Free);
    pubSprite->SetAspectRatio(pubSprite->SourceAspect());
    pubSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    pubSprite->MakePixelPerfect();
    for (Anchor* anchor : {&pubSprite->LeftAnchor(), &pubSprite->RightAnchor(),
                           &pubSprite->BottomAnchor(), &pubSprite->TopAnchor()}) {
        // With no offsets left, the sides are taken from PubFrame again, whatever size the calls
        // above gave the picture.
        anchor->absolute = 0;
    }
    pubSprite->UpdateAnchors();

    const AnswerButton& video = ShortageAnswerMode.Buttons[0];
    ClearHandlers(video);
    if (actionToDoAd) {
        // Not done through Wire, which would replace the offer's own label with the caller's.
        // Without an action the button stays visible but has no handler.
        auto callback = actionToDoAd->Callback;
        video.button->OnPress().Add(video.button, [callback] {
            PlayTap();
            if (callback) {
                callback();
            }
        });
    }
    const AnswerButton& close = ShortageAnswerMode.Buttons[1];
    ClearHandlers(close);
    if (actionToDoClose) {
        Wire(close, *actionToDoClose);
    }

    AlertContentShortageLabel->SetText(alertContent);
    rootShortage->SetActive(true);
    if (rootShortageOpening != nullptr) {
        rootShortageOpening->Open();
    }
    PlayMood(theme, *rootShortage);
}

void AlertManager::CloseShortageAlert(bool hideAlert) {
    Close(closeShortageRoutine, *rootShortage, hideAlert);
}

void AlertManager::TellNoVideo(const std::string& text) {
    // Removed without the fade, the closing sound or a mood reset, as the shiny alert takes over
    // at once and starts its own clip.
    CloseShortageAlert(false);
    SingleAnswerAlertShiny(text, VideoClipHandler::Theme::TRISTE,
                           ButtonAction(
                               [] {
                                   AdsManager::PreventTimer();
                                   // Looked up at the press rather than captured, so the handler
                                   // reaches the current manager, or does nothing if there is
                                   // none.
                                   if (instance != nullptr) {
                                       instance->CloseAlertShiny();
                                   }
                               },
                               GameTexts::Text(terms::ALERT_BUTTON_COMPRIS)));
}

void AlertManager::Close(RoutineHandle& routine, Panel& form, bool hideAlert) {
    if (hideAlert) {
        AudioManager::PlaySound(shellsounds::POPUP_CLOSE);
        TweenToAppear->PlayReverse();
    }
    // Kept in the form's own handle, so showing that form again can drop this close without
    // touching the closing of another.
    routine = StartRoutine(DisableRoot(TweenToAppear->Duration(), &form, hideAlert));
}

// A coroutine that outlives its caller's frame, so it takes plain values and a pointer to a form
// the manager keeps. Without hideAlert it has nothing to wait for and leaves the mood as it is.
Routine AlertManager::DisableRoot(double timeToWait, Panel* form, bool hideAlert) {
    if (hideAlert) {
        co_await wait(timeToWait);
        if (mood != nullptr) {
            mood->ResetVideo();
        }
    }
    form->SetActive(false);
}

Routine AlertManager::ResizeParticleSystem() {
    co_await next_frame();
    const Vec2 box = shinySprite->Size();
    if (shinyParticle != nullptr) {
        shinyParticle->SetEmissionBox(box);
    }
    // Covers shinyParticle again, along with Glitter and any other emitter directly under the
    // root; deeper ones are not visited.
    for (Node* child : rootShiny->Children()) {
        if (auto* effect = dynamic_cast<ParticleEmitter*>(child)) {
            effect->SetEmissionBox(box);
        }
    }
}

} // namespace tavik
