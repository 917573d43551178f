/*
 * Builds the home screen and keeps its parts in step. The scroll bar and the map drive each other
 * through OnBarChanged and OnMapScrolled, with the syncing flag stopping the echo. SetProgressBar
 * moves both to the player's progress and then nudges the map so that entries are not cut. The
 * counters are read again at Start, at Init and when a translation parameter about lives, keys,
 * bonuses or time changes. The progression record and the player may be absent; the steps that
 * need them are then skipped.
 */
#include "home/MainMenu.h"

#include "content/LevelsLoader.h"
#include "home/LevelManager.h"
#include "home/LevelPackManager.h"
#include "home/LevelsManager.h"
#include "home/MapEdgeSnap.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ProgressBar.h"
#include "platform/engine/ScrollView.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/Sequencer.h"
#include "progression/PlayerManager.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManager.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/LevelGradientAnimationHandler.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace tavik {

using namespace shellstyle;

namespace {

constexpr float MAP_TOP = 760;
constexpr float MAP_BOTTOM = -700;
constexpr float SCROLL_BAR_X = 506;
constexpr float SCROLL_BAR_HEIGHT = 1280;
constexpr float THUMB_SIZE = 64;

// Returns the value label, which the caller keeps for RefreshCounters. It reads "0" until a player
// is there to ask.
Label& AddCounter(Node& bar, const std::string& name, const std::string& icon, float x) {
    auto& pill = AddSprite(bar, name, "card", {300, 124}, {x, 0}, Color::White(), 4);
    pill.SetType(SpriteType::Sliced);
    AddSprite(pill, "Icon", icon, {92, 92}, {-88, 4}, Color::White(), 5);
    return AddLabel(pill, "Value", "0", 64, INK, {150, 90}, {52, 4}, 5);
}

void Translate(Label& label, std::string_view term) {
    label.AddComponent<LocalizedLabel>(std::string(term));
}

} // namespace

MainMenu::MainMenu(std::string name) : Menu(std::move(name)) {
    instance = this;
    // The order of these calls matters. BuildScrollBar uses the gradient and the map, and
    // BuildRoueChance hangs its sequencer on the parent of the button that BuildBottomBar makes.
    // The map must not scroll before BuildScrollBar has set LevelsProgressBar, which OnMapScrolled
    // uses unchecked.
    BuildBackground();
    BuildResourceBar();
    BuildMap();
    BuildScrollBar();
    BuildBottomBar();
    BuildRoueChance();
    StartSocialKit();

    // Subscriptions are keyed by this pointer: dropping an earlier one under the same key first
    // leaves a single handler.
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    TranslationManager::OnTranslationParamUpdated.Add(this, [this](const std::string& param) {
        if (param == "NB LIFES" || param == "NB KEYS" || param == "NB BONUS" ||
            param == "REMAINING TIME") {
            RefreshCounters();
        }
    });
}

MainMenu::~MainMenu() {
    // The handler captures this, so it must not outlive the menu.
    TranslationManager::OnTranslationParamUpdated.Remove(this);
    if (instance == this) {
        instance = nullptr;
    }
}

void MainMenu::BuildBackground() {
    gradient = &AddChild<LevelGradientAnimationHandler>("LevelGradientAnimationHandler");
    auto& top = AddChild<GradientBackground>("GradientSpriteTop");
    top.SetSize(1080, 960);
    top.SetLocalPosition({0, 480});
    auto& bottom = AddChild<GradientBackground>("GradientSpriteBot");
    bottom.SetSize(1080, 960);
    bottom.SetLocalPosition({0, -480});
    // The handler needs both halves before BuildScrollBar first calls PercentageChanged.
    gradient->GradientSpriteTop = &top;
    gradient->GradientSpriteBot = &bottom;
    // Whole rings inside the screen: a ring cut by its edge shows the cut beside the bars.
    for (const auto& [glowName, x, y, size, alpha] :
         {std::tuple{"GlowTop", -250.0f, 560.0f, 560.0f, 0.16f},
          std::tuple{"GlowRight", 280.0f, -60.0f, 500.0f, 0.12f},
          std::tuple{"GlowLow", -300.0f, -640.0f, 460.0f, 0.1f}}) {
        // GlowTop, for example, reaches left to -250 - 280 = -530, inside the screen's edge at
        // -540.
        AddSprite(*this, glowName, "ring_glow", {size, size}, {x, y},
                  Color::White().WithAlpha(alpha), 1);
    }
}

void MainMenu::BuildResourceBar() {
    auto& bar = AddChild<Widget>("ResourceBar");
    bar.SetSize(1000, 130);
    bar.SetLocalPosition({0, 845});
    LifeValue = &AddCounter(bar, "LifeCounter", "heart", -330);
    KeyValue = &AddCounter(bar, "KeyCounter", "key", 0);
    BonusValue = &AddCounter(bar, "BonusCounter", "star", 330);
    // On a dark pill: the map's colours behind it run from deep to pale.
    auto& pill =
        AddSprite(bar, "LifeTimerPill", "card", {250, 52}, {-330, -92}, NIGHT.WithAlpha(0.78f), 4);
    pill.SetType(SpriteType::Sliced);
    LifeTimer = &AddLabel(pill, "LifeTimer", "", 34, Color::White(), {230, 46}, {}, 5);
}

void MainMenu::BuildMap() {
    levelsManager = &AddChild<LevelsManager>("LevelsManager");
    // From -700 to 760 the map is 1460 high, centred at y = 30.
    levelsManager->SetSize(1080, MAP_TOP - MAP_BOTTOM);
    levelsManager->SetLocalPosition({0, (MAP_TOP + MAP_BOTTOM) / 2});
    levelsManager->SetDepth(3);
    levelsManager->LevelScrollList->SetDepth(3);
    levelsManager->LevelScrollList->OnScrolled().Add(
        this, [this](float position) { OnMapScrolled(position); });
}

void MainMenu::BuildScrollBar() {
    auto& bar = AddChild<tavik::ProgressBar>("LevelsProgressBar");
    bar.SetSize(24, SCROLL_BAR_HEIGHT);
    bar.SetLocalPosition({SCROLL_BAR_X, (MAP_TOP + MAP_BOTTOM) / 2});
    bar.SetDirection(tavik::ProgressBar::Direction::Vertical);
    auto& track = AddSprite(bar, "Track", "card", {24, SCROLL_BAR_HEIGHT}, {},
                            Color::White().WithAlpha(0.35f), 5);
    track.SetType(SpriteType::Sliced);
    scrollThumb =
        &AddSprite(bar, "Thumb", "map_path_dot", {THUMB_SIZE, THUMB_SIZE}, {}, Color::White(), 6);
    LevelsProgressBar = &bar;
    gradient->ProgressBar = &bar;
    bar.OnValueChanged().Add(this, [this](float value) { OnBarChanged(value); });
    bar.SetValue(1, false);
    // Runs the handler directly, so that thumb, map and background all start at the bottom of the
    // map. The thumb, the bar pointers and the gradient must be set by now.
    OnBarChanged(1);
}

void MainMenu::BuildBottomBar() {
    auto& wheel = AddChild<Widget>("RoueChance");
    wheel.SetSize(560, 150);
    wheel.SetLocalPosition({-230, -820});
    roueChanceButton = &AddButton(wheel, "Button", "", ButtonRole::Primary, {560, 150}, {}, 8);
    AddSprite(*roueChanceButton, "Icon", "wheel", {104, 104}, {-205, 6}, Color::White(), 9);
    roueChanceLabel = roueChanceButton->FindAs<Label>("Label");
    // The label moves right to make room for the icon: the icon ends at -205 + 52 = -153 and the
    // label starts at 48 - 195 = -147.
    roueChanceLabel->SetSize(390, 90);
    roueChanceLabel->SetLocalPosition({48, 6});
    Translate(*roueChanceLabel, terms::MAIN_MENU_WHEEL_BUTTON);
    roueChanceButton->OnPress().Add(this, [this] { ChangeRoueChanceState(); });

    InfoButton =
        &AddButton(*this, "InfoButton", "", ButtonRole::Secondary, {360, 150}, {320, -820}, 8);
    Translate(*InfoButton->FindAs<Label>("Label"), terms::MAIN_MENU_INFO_BUTTON);
    InfoButton->OnPress().Add(this, [this] { GoToInfoMenu(); });
}

void MainMenu::OnBarChanged(float value) {
    // The thumb's centre travels 1280 - 64 = 1216 units, so it stays within the track: value 0
    // puts it at +608, the top, and value 1 at -608, the bottom.
    const float travel = SCROLL_BAR_HEIGHT - THUMB_SIZE;
    scrollThumb->SetLocalPosition({0, (0.5f - value) * travel});
    // The bar counts from the top and the scroll view from the bottom, hence 1 - value. While
    // syncing is set, the scroll event this causes is ignored by OnMapScrolled. If the change came
    // from the map, the map is left where it is.
    if (!syncing) {
        syncing = true;
        levelsManager->LevelScrollList->SetNormalizedPosition(1 - value);
        syncing = false;
    }
    gradient->PercentageChanged();
}

// The other half of the pair: a drag to position 0.25 sets the bar to 0.75. The bar's change then
// reaches OnBarChanged, which moves the thumb and the background but, with syncing set, does not
// scroll the map again.
void MainMenu::OnMapScrolled(float position) {
    if (syncing) {
        return;
    }
    syncing = true;
    LevelsProgressBar->SetValue(1 - position, true);
    syncing = false;
}

void MainMenu::LogProgression() const {
    if (const ProgressionDatas* progression = LevelsLoader::ProgressionSave()) {
        Log::Info("Progression percentage:" +
                  std::to_string(progression->GetLevelUnlockedPercentage()));
    }
}

void MainMenu::Start() {
    Menu::Start();
    ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    if (progression != nullptr && !progression->CanPlayRoueChance()) {
        DisableRoueChanceButton();
    }
    AudioManager::PlaySound(SoundID::MUSIC_02_MAP_THEME);
    if (roueChance != nullptr) {
        // Shrinks the wheel panel on screens lower than 1728 and never enlarges it: a height of
        // 1296 gives 0.75, a height of 1920 stays at 1.
        const float scale = std::min(1.0f, Height() / static_cast<float>(heightRef));
        roueChance->SetLocalScale(scale);
    }
    if (progression != nullptr) {
        LogProgression();
        if (LevelsLoader::LD != nullptr) {
            // The gradient learns the number of levels before SetProgressBar makes it work out its
            // colours for the new position.
            gradient->Initalize(static_cast<int>(LevelsLoader::LD->sequences.size()));
        }
        SetProgressBar();
    }
    RefreshCounters();
}

// Gives the wheel's button back once a spin is available again, with the menu still open. It also
// undoes the switching off in WaitBeforeReset when the wheel closed without spending the spin.
void MainMenu::Update(const FrameTime& /*time*/) {
    const ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    if (progression != nullptr && progression->CanPlayRoueChance()) {
        // The look stays as it was: only the touch and the label come back.
        roueChanceButton->SetTouchZoneEnabled(true);
        roueChanceLabel->SetAlpha(1);
    }
}

void MainMenu::Init(const OptionalParameters& hash) {
    Menu::Init(hash);
    // The levels are refreshed on request only, and before SetProgressBar below, so that the share
    // it reads is up to date. The bar and the counters follow on every call.
    if (HasParameter(hash, params::UPDATE)) {
        if (LevelsLoader::instance != nullptr) {
            LevelsLoader::instance->UpdateLevels();
        }
        if (NavigationManager::instance != nullptr) {
            Menu* levelScreen = NavigationManager::instance->GetMenu(menus::CHOSE_LEVEL_MENU);
            if (levelScreen != nullptr && levelScreen->startAnimation != nullptr) {
                levelScreen->startAnimation->opened = false;
            }
        }
    }
    if (LevelsLoader::ProgressionSave() != nullptr) {
        LogProgression();
        SetProgressBar();
    }
    RefreshCounters();
}

void MainMenu::Close() {
    Menu::Close();
    if (roueChanceOpen) {
        CloseRoueChance();
    }
}

void MainMenu::GoToInfoMenu() {
    if (roueChancePlaying) {
        return;
    }
    NavigationManager::GoToNextMenuStatic(menus::INFO_MENU, Side::TOP, std::nullopt);
}

void MainMenu::GoToChoseLevelMenu(const Sequence& sequence) {
    if (roueChancePlaying) {
        return;
    }
    // Set before the navigation and the NUM_LEVEL update, so that the level screen and the texts
    // already find the new level.
    LevelsLoader::CurrentSequence = sequence;
    NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::LEFT,
                                          ParameterTable{{params::NEED_TO_REBUILD_RING, true}});
    SetProgressBar();
    TranslationManager::TranslationParamUpdated(std::string(TranslationManager::NUM_LEVEL));
}

void MainMenu::SetProgressBar() {
    const ProgressionDatas* progression = LevelsLoader::ProgressionSave();
    if (progression == nullptr) {
        return;
    }
    // With a quarter of the levels unlocked, the bar gets 0.75 and the map goes to position 0.25,
    // a quarter of the way up.
    LevelsProgressBar->SetValue(1 - progression->GetLevelUnlockedPercentage(), false);
    // The map may have been rebuilt under an unchanged value: it follows the bar all the same.
    OnBarChanged(LevelsProgressBar->Value());
    // Comes last because it measures the entries at the position just set.
    KeepEdgeEntriesWhole();
}

// Works in world units, since the counters and buttons lie outside the scroll view. It finds the
// band that stays uncovered, clips the view under the counters, gathers the boxes of entries and
// path dots, and lets WholeEntriesShift choose the shift.
void MainMenu::KeepEdgeEntriesWhole() {
    ScrollView& list = *levelsManager->LevelScrollList;
    const Rect whole = list.WorldBounds();
    // Without a height there is nothing to measure, and the divisions by the height and by the
    // scale below would be by zero.
    if (list.Height() <= 0 || whole.height <= 0) {
        return;
    }
    const float scale = whole.height / list.Height();
    float bandTop = whole.MaxY();
    // The lower of the two decides. In the layout built above, the timer pill ends at 845 - 92 -
    // 26 = 727, below the bar's 780 and the view's top at 760.
    for (const char* counters : {"ResourceBar", "ResourceBar/LifeTimerPill"}) {
        if (const Widget* part = FindAs<Widget>(counters)) {
            bandTop = std::min(bandTop, part->WorldBounds().MinY());
        }
    }
    float bandBottom = whole.MinY();
    // The buttons count where they reach into the view. At -820 and 150 high they end at -745,
    // under the view's bottom at -700, so that layout leaves the band's lower edge at the view's.
    for (const Button* button : {roueChanceButton, InfoButton}) {
        if (button != nullptr) {
            bandBottom = std::max(bandBottom, button->WorldBounds().MaxY());
        }
    }
    // The view stops under the counters, so no entry shows behind them.
    const Rect local = list.LocalRect();
    // Dividing by the scale turns the world height back into the list's own units. Uncovered from
    // -700 to 727, the clip is 1427 high, measured from the view's bottom edge.
    const float clipHeight = (bandTop - whole.MinY()) / scale;
    list.SetClipRegion({local.x + local.width / 2, local.MinY() + clipHeight / 2},
                       {local.width, clipHeight});
    const Rect view{whole.x, whole.MinY(), whole.width, bandTop - whole.MinY()};
    // Stays set until the nudge is done, so that neither move reaches the bar. The position is
    // first taken from the bar again, so an earlier nudge does not add up with this one.
    syncing = true;
    list.SetNormalizedPosition(1 - LevelsProgressBar->Value());
    std::vector<Rect> entries;
    for (const LevelManager* entry : levelsManager->levelList) {
        Rect box = entry->WorldBounds();
        // The lock sticks out past the ring, so a ring's box alone could still leave a lock cut.
        // Hidden parts do not count.
        for (const Sprite* part : {entry->LevelSprite, entry->LockSprite}) {
            if (part != nullptr && part->ActiveInHierarchy()) {
                box = Rect::Union(box, part->WorldBounds());
            }
        }
        entries.push_back(box);
    }
    std::vector<Rect> dots;
    for (const LevelPackManager* pack : levelsManager->levelPacks) {
        for (const Widget* trail : pack->trails) {
            for (const Sprite* dot : trail->FindAllInChildren<Sprite>()) {
                if (dot->ActiveInHierarchy()) {
                    dots.push_back(dot->WorldBounds());
                }
            }
        }
    }
    const auto [lowest, highest] = list.RoomToEnds();
    // The room left towards both ends goes in as world units, and the resulting shift is divided
    // by the scale because the list scrolls in its own units.
    list.ScrollDistance(WholeEntriesShift(entries, dots, view, bandBottom, bandTop, lowest * scale,
                                          highest * scale) /
                        scale);
    syncing = false;
}

std::string MainMenu::LifeTimerText(long long secondsLeft) {
    // A time already run out shows as 00:00 rather than with a minus sign.
    if (secondsLeft < 0) {
        secondsLeft = 0;
    }
    char text[32];
    // Minutes are not folded into hours: 125 seconds give "+1 dans 02:05" and 3725 give "+1 dans
    // 62:05". Even the largest long long needs 18 digits of minutes, 30 characters with the
    // terminator, so the buffer suffices.
    std::snprintf(text, sizeof text, "+1 dans %02lld:%02lld", secondsLeft / 60, secondsLeft % 60);
    return text;
}

void MainMenu::RefreshCounters() {
    PlayerManager* player = PlayerManager::instance;
    if (player == nullptr) {
        return;
    }
    const int lives = player->RemainingLife();
    LifeValue->SetText(std::to_string(lives));
    KeyValue->SetText(std::to_string(player->RemainingKey()));
    BonusValue->SetText(std::to_string(player->RemainingBonus()));
    // At or above the free maximum no life is being earned, so the text is empty.
    LifeTimer->SetText(lives < PlayerManager::MAX_FREE_LIFE
                           ? LifeTimerText(player->RemainingTimeBeforeEarningLife.count())
                           : std::string());
    // The label's parent is the dark pill, which would otherwise stay on the map with nothing in
    // it.
    LifeTimer->Parent()->SetActive(!LifeTimer->Text().empty());
}

} // namespace tavik
