/*
 * Lays out seven buttons, each of which opens one popup through the shared AlertManager. The
 * constructor hands AddDemo one closure per popup, and the closure looks up its texts when the
 * button is pressed, not when the row is built. Popups with answers are closed by their own button
 * actions, the one without by a routine of this widget. The three shortage demos share one helper,
 * whose video button leads on to a second popup.
 */
#include "app/AlertDemo.h"

#include "platform/engine/Button.h"
#include "services/GameTexts.h"
#include "services/TranslationManagerTerms.h"
#include "shell/AlertManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;
using Theme = VideoClipHandler::Theme;

namespace {

// Read afresh at each call, so an AlertManager has to exist by the time a button is pressed;
// building the row needs none.
AlertManager& Alerts() {
    return *AlertManager::instance;
}

// The game's own words for each popup, as the screens that open them say them.
std::string Text(std::string_view term) {
    return GameTexts::Text(term);
}

void VideoWatched(std::string_view won) {
    // A popup straight after another: the shortage goes at once and the mood plays on.
    Alerts().CloseShortageAlert(false);
    Alerts().SingleAnswerAlertShiny(
        Text(won), Theme::JOYEUX,
        ButtonAction([] { Alerts().CloseAlertShiny(); }, Text(terms::ALERT_BUTTON_OK)));
}

// The won term is captured as a view and read only once the video button is pressed, after this
// call has returned, so it must point at text that outlives the popup.
void Shortage(std::string_view text, ShortageType type, std::string_view adLabel,
              std::string_view won) {
    Alerts().ShortageAlert(Text(text), type, Theme::TRISTE,
                           ButtonAction([won] { VideoWatched(won); }, Text(adLabel)),
                           ButtonAction([] { Alerts().CloseShortageAlert(true); },
                                        Text(terms::ALERT_BUTTON_BACK_TO_MAIN_MENU)));
}

} // namespace

AlertDemo::AlertDemo(std::string name) : Widget(std::move(name)) {
    SetSize(1080, 110);
    // Seven buttons from -450 in steps of 150 end at 450, symmetric about 0, and at 130 wide they
    // leave gaps of 20. An eighth would sit at 600, beyond half the row's width (540).
    float x = -450;
    const float step = 150;
    AddDemo("Single", "OK", x, [] {
        Alerts().SingleAnswerAlert(
            Text(terms::FTUE_ALERT_FINISHED), Theme::JOYEUX,
            ButtonAction([] { Alerts().CloseAlert(true); }, Text(terms::ALERT_BUTTON_COMPRIS)));
    });
    AddDemo("Double", "2", x += step, [] {
        Alerts().DoubleAnswerAlert(
            Text(terms::MAIN_MENU_ALERT_RESTART_TUTORIAL), Theme::NEUTRE,
            ButtonAction([] { Alerts().CloseAlert(true); }, Text(terms::ALERT_BUTTON_YES)),
            ButtonAction([] { Alerts().CloseAlert(true); }, Text(terms::ALERT_BUTTON_NO)));
    });
    AddDemo("NoButton", "0", x += step, [this] {
        Alerts().SingleAnswerAlert(Text(terms::ALERT_ADS_NO_VIDEO), Theme::TRISTE, std::nullopt);
        // With no answer button, nothing in the popup can close it, so the routine does after
        // NO_BUTTON_SECONDS.
        StartRoutine(CloseLater());
    });
    AddDemo("Shiny", "★", x += step, [] {
        Alerts().SingleAnswerAlertShiny(
            Text(terms::MQ_END_MENU_ALERT_ENOUGH_KEYS), Theme::JOYEUX,
            ButtonAction([] { Alerts().CloseAlertShiny(); }, Text(terms::ALERT_BUTTON_OK)));
    });
    AddDemo("ShortageLife", "♥", x += step, [] {
        Shortage(terms::CHOSE_LEVEL_MENU_ALERT_NO_LIFE_QUIZZ, ShortageType::Life,
                 terms::ALERT_BUTTON_VIDEO_LIFE, terms::END_MENU_ALERT_VIDEO_LIFE_WON);
    });
    AddDemo("ShortageKey", "⚷", x += step, [] {
        Shortage(terms::CHOSE_LEVEL_MENU_ALERT_NO_KEY_CLUE, ShortageType::Key,
                 terms::ALERT_BUTTON_VIDEO_KEY, terms::END_MENU_ALERT_VIDEO_KEY_WON);
    });
    AddDemo("ShortageBonus", "+", x += step, [] {
        Shortage(terms::GAMEPLAY_MENU_ALERT_NO_BONUS, ShortageType::Bonus,
                 terms::ALERT_SHORTAGE_VIDEO_OFFER_BONUS, terms::GAMEPLAY_MENU_ALERT_BONUS_WON);
    });
}

void AlertDemo::AddDemo(const std::string& name, const std::string& label, float x,
                        std::function<void()> open) {
    Button& button = AddRoundedButton(*this, name, label, ACCENT_DARK, {130, 96}, {x, 0}, 20);
    button.OnPress().Add(this, std::move(open));
}

Routine AlertDemo::CloseLater() {
    co_await wait(NO_BUTTON_SECONDS);
    Alerts().CloseAlert(true);
}

} // namespace tavik
