#include "app/AlertDemo.h"

#include "platform/engine/Button.h"
#include "shell/AlertManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;
using Theme = VideoClipHandler::Theme;

namespace {

AlertManager& Alerts() {
    return *AlertManager::instance;
}

void VideoWatched(const std::string& won) {
    // A popup straight after another: the shortage goes at once and the mood plays on.
    Alerts().CloseShortageAlert(false);
    Alerts().SingleAnswerAlertShiny("Bravo ! Tu as gagné " + won + ".", Theme::JOYEUX,
                                    ButtonAction([] { Alerts().CloseAlertShiny(); }, "SUPER"));
}

void Shortage(const std::string& text, ShortageType type, const std::string& adLabel,
              const std::string& won) {
    Alerts().ShortageAlert(
        text, type, Theme::TRISTE, ButtonAction([won] { VideoWatched(won); }, adLabel),
        ButtonAction([] { Alerts().CloseShortageAlert(true); }, "RETOUR AU MENU PRINCIPAL"));
}

} // namespace

AlertDemo::AlertDemo(std::string name) : Widget(std::move(name)) {
    SetSize(1080, 110);
    float x = -450;
    const float step = 150;
    AddDemo("Single", "OK", x, [] {
        Alerts().SingleAnswerAlert("Bienvenue ! Retrouve les mots cachés derrière les syllabes.",
                                   Theme::NEUTRE,
                                   ButtonAction([] { Alerts().CloseAlert(true); }, "COMPRIS"));
    });
    AddDemo("Double", "2", x += step, [] {
        Alerts().DoubleAnswerAlert("Utiliser une clé pour ouvrir cette manche indice ?",
                                   Theme::NEUTRE,
                                   ButtonAction([] { Alerts().CloseAlert(true); }, "OUI"),
                                   ButtonAction([] { Alerts().CloseAlert(true); }, "NON"));
    });
    AddDemo("NoButton", "0", x += step, [this] {
        Alerts().SingleAnswerAlert("Un instant, la partie se prépare…", Theme::NEUTRE,
                                   std::nullopt);
        StartRoutine(CloseLater());
    });
    AddDemo("Shiny", "★", x += step, [] {
        Alerts().SingleAnswerAlertShiny("Félicitations ! Tu as trouvé le mot secret.",
                                        Theme::JOYEUX,
                                        ButtonAction([] { Alerts().CloseAlertShiny(); }, "GÉNIAL"));
    });
    AddDemo("ShortageLife", "♥", x += step, [] {
        Shortage("Tu n'as plus de vie. Regarde une vidéo pour en gagner une !", ShortageType::Life,
                 "+1 VIE", "une vie");
    });
    AddDemo("ShortageKey", "⚷", x += step, [] {
        Shortage("Il te faut une clé pour ouvrir cette manche.", ShortageType::Key, "+1 CLÉ",
                 "une clé");
    });
    AddDemo("ShortageBonus", "+", x += step, [] {
        Shortage("Tu n'as plus de bonus de ce type.", ShortageType::Bonus, "+1 BONUS", "un bonus");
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
