/*
 * Builds the home screen from code and keeps its counters in step with the player's resources. The
 * constructor creates the children, and the value labels it stores start as "0" placeholders.
 * RefreshCounters fills them from PlayerManager when the screen starts, when a switch passes it a
 * parameter table, and when one of four translation parameters changes. That last path is a static
 * event, so the subscription is keyed by this object and dropped in the destructor. The
 * information button leads away through NavigationManager.
 */
#include "shell/MainMenu.h"

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/PositionTween.h"
#include "progression/PlayerManager.h"
#include "services/TranslationManager.h"
#include "shell/GradientBackground.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"

#include <cstdio>

namespace tavik {

using namespace shellstyle;

namespace {

// Returns the value label, not the pill, because the text is the part that changes later. Icon and
// text take depth 5 to lie over the pill at 4.
Label& AddCounter(Node& bar, const std::string& name, const std::string& icon, float x) {
    auto& pill = AddSprite(bar, name, "card", {300, 124}, {x, 0}, Color::White(), 4);
    pill.SetType(SpriteType::Sliced);
    AddSprite(pill, "Icon", icon, {92, 92}, {-88, 4}, Color::White(), 5);
    return AddLabel(pill, "Value", "0", 64, INK, {150, 90}, {52, 4}, 5);
}

} // namespace

MainMenu::MainMenu(std::string name) : Menu(std::move(name)) {
    BuildBackground();
    BuildResourceBar();
    BuildTitle();
    BuildMapCard();
    InfoButton =
        &AddRoundedButton(*this, "InfoButton", "INFORMATIONS", ACCENT, {600, 160}, {0, 0}, 8);
    InfoButton->BottomAnchor() = Anchor::To(*this, 0, 150);
    InfoButton->OnPress().Add(this, [this] { GoToInfoMenu(); });

    // Removing first leaves a single handler under this key.
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    TranslationManager::OnTranslationParamUpdated.Add(this, [this](const std::string& param) {
        // These four names are the resources shown here; changes to other parameters leave the
        // labels untouched.
        if (param == "NB LIFES" || param == "NB KEYS" || param == "NB BONUS" ||
            param == "REMAINING TIME") {
            RefreshCounters();
        }
    });
}

MainMenu::~MainMenu() {
    // The handler captures this object and the event outlives it, so a later update would
    // otherwise call into a destroyed menu.
    TranslationManager::OnTranslationParamUpdated.Remove(this);
}

void MainMenu::BuildBackground() {
    auto& sky = AddChild<GradientBackground>("Background");
    sky.SetColors(Color::FromBytes(150, 208, 242), Color::FromBytes(46, 112, 170));
    sky.SetAnchor(*this);
    for (const auto& [name, x, y, size, alpha] :
         {std::tuple{"GlowTop", -330.0f, 560.0f, 620.0f, 0.28f},
          std::tuple{"GlowRight", 420.0f, -60.0f, 520.0f, 0.18f},
          std::tuple{"GlowLow", -380.0f, -640.0f, 460.0f, 0.16f}}) {
        AddSprite(*this, name, "ring_glow", {size, size}, {x, y}, Color::White().WithAlpha(alpha),
                  1);
    }
}

void MainMenu::BuildResourceBar() {
    auto& bar = AddChild<Widget>("ResourceBar");
    bar.SetSize(1000, 130);
    bar.TopAnchor() = Anchor::To(*this, 1, -50);
    // The pills are 300 wide and 330 apart, which leaves a gap of 30 between neighbours. The timer
    // below shares x = -330 with the life pill.
    LifeValue = &AddCounter(bar, "LifeCounter", "heart", -330);
    KeyValue = &AddCounter(bar, "KeyCounter", "key", 0);
    BonusValue = &AddCounter(bar, "BonusCounter", "star", 330);
    LifeTimer = &AddLabel(bar, "LifeTimer", "", 34, Color::White(), {300, 50}, {-330, -95}, 5);
}

void MainMenu::BuildTitle() {
    auto& title = AddChild<Widget>("TitleBlock");
    title.SetSize(900, 420);
    title.SetLocalPosition({0, 420});
    AddLabel(title, "TitleShadow", "Tavik", 210, ACCENT_DARK.WithAlpha(0.55f), {880, 240}, {6, -10},
             3);
    AddLabel(title, "Title", "Tavik", 210, Color::White(), {880, 240}, {0, 0}, 4);
    AddLabel(title, "Tagline", "Le quiz des mots et des syllabes", 46, Color::White(), {860, 70},
             {0, -150}, 4);

    auto& mascot =
        AddSprite(*this, "Mascot", "mascot_joyeux", {300, 300}, {0, 20}, Color::White(), 5);
    // The bob starts at y = 20, where the sprite was placed, so starting it causes no jump.
    auto& bob = mascot.AddComponent<PositionTween>(Vec2{0, 20}, Vec2{0, 44}, 1.2);
    bob.SetStyle(TweenStyle::PingPong);
    bob.SetCurve(AnimationCurve::EaseInOut());
}

void MainMenu::BuildMapCard() {
    auto& card = AddSprite(*this, "MapCard", "panel", {820, 330}, {0, -330}, Color::White(), 4);
    card.SetType(SpriteType::Sliced);
    AddSprite(card, "MapIcon", "map_node", {150, 150}, {-290, 0}, Color::White(), 5);
    AddLabel(card, "MapTitle", "Carte des niveaux", 54, INK, {540, 80}, {80, 50}, 5);
    AddLabel(card, "MapSoon", "Bientôt ici : tous les niveaux à parcourir.", 36, INK_SOFT,
             {540, 110}, {80, -50}, 5);
}

void MainMenu::Start() {
    Menu::Start();
    // The name must match the one given in BuildTitle, which also adds the tween dereferenced
    // here.
    if (auto* mascot = FindAs<Sprite>("Mascot")) {
        mascot->GetComponent<PositionTween>()->PlayForward();
    }
    RefreshCounters();
}

void MainMenu::Init(const OptionalParameters& hash) {
    Menu::Init(hash);
    RefreshCounters();
}

void MainMenu::GoToInfoMenu() {
    // The press is dropped, not queued: the player has to tap again after the spin.
    if (roueChancePlaying) {
        return;
    }
    NavigationManager::GoToNextMenuStatic(menus::INFO_MENU, Side::TOP, std::nullopt);
}

// Minutes are not folded into hours: 1439 seconds give "+1 dans 23:59" and 3600 give "+1 dans
// 60:00". Negative input counts as zero, since the remainder would otherwise carry a minus sign
// into the text.
std::string MainMenu::LifeTimerText(long long secondsLeft) {
    if (secondsLeft < 0) {
        secondsLeft = 0;
    }
    char text[32];
    std::snprintf(text, sizeof text, "+1 dans %02lld:%02lld", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void MainMenu::RefreshCounters() {
    PlayerManager* player = PlayerManager::instance;
    // Without a player the labels keep their last text.
    if (player == nullptr) {
        return;
    }
    const int lives = player->RemainingLife();
    LifeValue->SetText(std::to_string(lives));
    KeyValue->SetText(std::to_string(player->RemainingKey()));
    BonusValue->SetText(std::to_string(player->RemainingBonus()));
    // At or above the free maximum no countdown applies, so the text is emptied.
    LifeTimer->SetText(lives < PlayerManager::MAX_FREE_LIFE
                           ? LifeTimerText(player->RemainingTimeBeforeEarningLife.count())
                           : std::string());
}

} // namespace tavik
