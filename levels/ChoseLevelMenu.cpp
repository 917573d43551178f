/*
 * Builds the screen of one level, with its quiz strip above its clue strip and a secret word
 * button below, and opens and closes it. The constructor creates the widgets and hands many of
 * them to the LevelRoundsManager held in createLevelAnimation, which does the work on the rounds.
 * Init either sets the screen up for the current sequence or brings back the one already loaded.
 * Round state changes arrive through a static event and are passed on only while this menu is the
 * current instance.
 */
#include "levels/ChoseLevelMenu.h"

#include "content/LevelsLoader.h"
#include "levels/LevelRoundsManager.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorContrast.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/Sequencer.h"
#include "presentation/Tools.h"
#include "progression/ProgressionDatas.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "shell/ConsumeFeedback.h"
#include "shell/GradientBackground.h"
#include "shell/LevelGradientAnimationHandler.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"

namespace tavik {

using namespace shellstyle;

namespace {

constexpr float QUIZZ_STRIP_Y = 400;
constexpr float CLUE_STRIP_Y = -250;
constexpr double OPENING_SECONDS = 0.8;
// The contrast with white asked of the backdrop's top colour, before the quiz band's 10 percent
// white veil lightens it.
constexpr double BACKDROP_CONTRAST = 5.6;

// The label is created empty and its text is left to the LocalizedLabel component, which gets the
// term as a string of its own.
Label& AddTranslated(Node& parent, const std::string& name, std::string_view term, float fontSize,
                     Color color, Vec2 size, Vec2 at, int depth) {
    Label& label = AddLabel(parent, name, "", fontSize, color, size, at, depth);
    label.AddComponent<LocalizedLabel>(std::string(term));
    return label;
}

// At 5 lights a second living 4 to 7 seconds, some 20 to 35 are in the air once the flow is
// steady.
EmitterDesc FloatingLights() {
    EmitterDesc lights;
    lights.duration = 6;
    lights.looping = true;
    lights.rate = 5;
    lights.lifetime = FloatRange::Between(4, 7);
    lights.startSize = FloatRange::Between(10, 26);
    lights.startSpeed = FloatRange::Between(20, 60);
    lights.direction = 90;
    lights.spread = 40;
    lights.startColor = {Color::White().WithAlpha(0.3f), Color::White().WithAlpha(0.15f)};
    // Fades each light in over the first fifth of its life and out over the rest, so none appears
    // or vanishes abruptly.
    lights.colorOverLife = {
        {0, Color::White().WithAlpha(0)}, {0.2f, Color::White()}, {1, Color::White().WithAlpha(0)}};
    lights.sprite = "map_path_dot";
    lights.seed = 7;
    return lights;
}

} // namespace

// The LevelRoundsManager has to exist first, since the Build methods store widgets in it.
// BuildOpening must come after BuildHeader, whose header it looks up by name.
ChoseLevelMenu::ChoseLevelMenu(std::string name) : Menu(std::move(name)) {
    createLevelAnimation = &AddComponent<LevelRoundsManager>();
    BuildBackground();
    BuildHeader();
    BuildStrips();
    BuildSecretButton();
    BuildOpening();
    // The menu itself is the key of the subscription; removing that key first clears a handler
    // left under the same address.
    ProgressionDatas::OnRoundStatesChanged.Remove(this);
    ProgressionDatas::OnRoundStatesChanged.Add(this, [this] {
        // Until Init has made this menu the current one, or once another has taken its place, the
        // change is ignored.
        if (instance == this) {
            UpdateRounds();
        }
    });
}

// The event is static and outlives the menu, so the handler must go before its captured pointer
// dangles. The instance is cleared only if it is this menu, to leave a newer one in place.
ChoseLevelMenu::~ChoseLevelMenu() {
    ProgressionDatas::OnRoundStatesChanged.Remove(this);
    if (instance == this) {
        instance = nullptr;
    }
}

void ChoseLevelMenu::BuildBackground() {
    background = &AddChild<GradientBackground>("Background");
    background->SetSize(1080, 1920);
    background->SetColors(ACCENT, ACCENT_DARK);
    // The quiz half and the clue half of the screen, each stretched from the middle line.
    for (int half = 0; half < 2; ++half) {
        const bool quizz = half == 0;
        auto& band =
            AddSprite(*this, quizz ? "QuizzBand" : "ClueBand", "", {1080, 900}, {},
                      quizz ? Color::White().WithAlpha(0.1f) : Color::Black().WithAlpha(0.1f), 1);
        // A pivot on the bottom edge makes the quiz half grow upwards from the middle line, and
        // one on the top edge makes the clue half grow downwards.
        band.SetPivot({0.5f, quizz ? 0.0f : 1.0f});
        // On a tablet the halves carry on into the bars beside the screen, as the backdrop does.
        band.SetFillsLetterbox(true);
        // Index 0 is the quiz half and 1 the clue half. Both ends of the tween are 1, so as built
        // here it changes no size.
        createLevelAnimation->backgroundTweens[static_cast<std::size_t>(half)] =
            &band.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1, 1}, 0.4);
    }
    particles = &AddChild<ParticleEmitter>("Particles", FloatingLights());
    // Above the bands at depth 1 and below the title tabs and arrows at depth 3.
    particles->SetDepth(2);
    createLevelAnimation->myParticleSystem = particles;
}

void ChoseLevelMenu::BuildHeader() {
    auto& header = AddChild<Widget>("Header");
    header.SetSize(1080, 200);
    header.SetLocalPosition({0, 840});
    auto& back = AddBackButton(header, "BackButton", {-450, 0}, 6);
    back.OnPress().Add(this, [this] { GoBackToMap(); });
    wayBack = &back;
    // At 520 wide and centred on -40, the title spans -300 to 220, which leaves it clear of the
    // resources pill starting at 390 - 125 = 265.
    NumLevelLabel = &AddTranslated(header, "NumLevelLabel", terms::CHOSE_LEVEL_MENU_TITLE, 84,
                                   Color::White(), {520, 120}, {-40, 0}, 6);

    auto& pill = AddSprite(header, "Resources", "card", {250, 96}, {390, 0}, Color::White(), 5);
    pill.SetType(SpriteType::Sliced);
    AddSprite(pill, "LifeIcon", "heart", {54, 50}, {-92, 2}, Color::White(), 6);
    LifeValue =
        &AddTranslated(pill, "LifeValue", terms::TOP_BAR_LIVES, 44, INK, {56, 60}, {-38, 2}, 6);
    AddSprite(pill, "KeyIcon", "key", {56, 56}, {30, 2}, Color::White(), 6);
    KeyValue = &AddTranslated(pill, "KeyValue", terms::TOP_BAR_KEYS, 44, INK, {56, 60}, {84, 2}, 6);
}

void ChoseLevelMenu::BuildStrips() {
    // Each strip's title on a shaded tab: the floating lights pass behind it without paling it.
    for (const auto& [name, y] : {std::pair{"QuizzTitleTab", QUIZZ_STRIP_Y + 290},
                                  std::pair{"ClueTitleTab", CLUE_STRIP_Y + 200}}) {
        auto& tab = AddSprite(*this, name, "card", {360, 92}, {0, y}, NIGHT.WithAlpha(0.5f), 3);
        tab.SetType(SpriteType::Sliced);
    }
    AddTranslated(*this, "QuizzTitle", terms::CHOSE_LEVEL_MENU_QUIZZ_STRIP, 56, Color::White(),
                  {600, 80}, {0, QUIZZ_STRIP_Y + 290}, 4);
    AddTranslated(*this, "ClueTitle", terms::CHOSE_LEVEL_MENU_CLUE_STRIP, 56, Color::White(),
                  {600, 80}, {0, CLUE_STRIP_Y + 200}, 4);
    // Both containers are created empty and handed to the LevelRoundsManager; their positions set
    // where each strip is centred.
    auto& quizz = AddChild<Widget>("QuizzsContainer");
    quizz.SetLocalPosition({0, QUIZZ_STRIP_Y});
    auto& clues = AddChild<Widget>("CluesContainer");
    clues.SetLocalPosition({0, CLUE_STRIP_Y});
    createLevelAnimation->quizzsContainer = &quizz;
    createLevelAnimation->cluesContainer = &clues;

    // The first two arrows sit side by side under the quiz strip at y 190, the third under the
    // clue strip at y -515. Their order is that of the manager's arrows array.
    const std::array<Vec2, 3> arrowPlaces{Vec2{-150, QUIZZ_STRIP_Y - 210},
                                          Vec2{150, QUIZZ_STRIP_Y - 210},
                                          Vec2{0, CLUE_STRIP_Y - 265}};
    for (std::size_t a = 0; a < arrowPlaces.size(); ++a) {
        auto& arrow = AddSprite(*this, "Arrow" + std::to_string(a), "arrow_down", {70, 70},
                                arrowPlaces[a], Color::White(), 3);
        auto& fade = arrow.AddComponent<AlphaTween>(0.45f, 1.0f, 0.6);
        // Runs back and forth between alpha 0.45 and 1, so the arrows pulse instead of fading
        // once.
        fade.SetStyle(TweenStyle::PingPong);
        createLevelAnimation->arrows[a] = &fade;
    }
}

void ChoseLevelMenu::BuildSecretButton() {
    auto& secret = AddButton(*this, "SecretButton", "", ButtonRole::Primary, {720, 170},
                             {0, CLUE_STRIP_Y - 500}, 6);
    // Relies on AddButton giving the button a child label named "Label"; renaming that child would
    // break this lookup.
    auto* label = secret.FindAs<Label>("Label");
    label->SetFontSize(60);
    createLevelAnimation->SecretButton = &secret;
    createLevelAnimation->SecretButtonLabel = label;
    createLevelAnimation->SecretButtonLock =
        &AddSprite(secret, "Lock", "lock", {90, 90}, {-270, 8}, Color::White(), 8);
    secret.OnPress().Add(this, [this] { createLevelAnimation->DisplaySecretWordUI(); });
    // The type needs its namespace here because the member of the same name hides it inside the
    // class.
    ConsumeFeedback = &AddChild<tavik::ConsumeFeedback>("ConsumeFeedback");
    // Rises towards the key counter as it fades.
    ConsumeFeedback->SetLocalPosition({330, 590});
    ConsumeFeedback->SetDepth(10);
    // Starts fully transparent at y -620, in the gap between the third arrow and the secret
    // button, whose top edge is at -750 + 85 = -665.
    createLevelAnimation->BottomArrowSprite =
        &AddSprite(*this, "BottomArrowSprite", "arrow_down", {70, 70}, {0, CLUE_STRIP_Y - 370},
                   Color::White().WithAlpha(0), 3);
}

// The header's fade goes into a START sequence as its single animation. The sequence keeps a
// pointer to the tween, so the header has to live as long as the sequencer.
void ChoseLevelMenu::BuildOpening() {
    auto* header = FindAs<Widget>("Header");
    auto& fade = header->AddComponent<AlphaTween>(0.0f, 1.0f, OPENING_SECONDS);
    AnimationSequence opening;
    opening.animationsToRun.emplace_back(&fade, nullptr, AnimationCurve::EaseOut(),
                                         OPENING_SECONDS);
    createLevelAnimation->sequencer =
        &AddComponent<Sequencer>(SequencerType::START, std::move(opening));
}

// Done on opening and not in the constructor, so the backdrop follows the colour the map has at
// that moment. Without a gradient handler it falls back to ACCENT.
void ChoseLevelMenu::ColourFromMap() {
    const Color middle = LevelGradientAnimationHandler::instance != nullptr
                             ? LevelGradientAnimationHandler::instance->GetMiddleColor()
                             : ACCENT;
    // Deep enough at its top, under the quiz half's light veil, for the white titles.
    const Color top = DarkenUnder(middle, Color::White(), BACKDROP_CONTRAST);
    // The bottom colour comes from the already darkened top, not from the map's colour, so the
    // gradient keeps running from lighter to darker.
    background->SetColors(top, Tools::ChangeColorBrightness(top, -0.35f));
}

// A missing rebuild parameter counts as false: the menu then keeps its rounds and colours and only
// has its tween scales reset.
void ChoseLevelMenu::Init(const OptionalParameters& hash) {
    if (GetParameter<bool>(hash, params::NEED_TO_REBUILD_RING).value_or(false)) {
        AudioManager::PlaySound(SoundID::SM_04_OPEN_LEVEL);
        AudioManager::PlaySound(SoundID::OS_11_RINGS_MOVEMENT);
        // From here on, round state changes reach this menu.
        instance = this;
        ColourFromMap();
        // Reads the loader's current sequence, so the level must have been chosen before the menu
        // is opened with a rebuild.
        createLevelAnimation->Init(LevelsLoader::CurrentSequence);
        if (startAnimation != nullptr) {
            startAnimation->RunSequence();
        }
    } else {
        AudioManager::PlaySound(SoundID::SM_05_OPEN_LEVEL_ALREADY_LOADED);
        createLevelAnimation->ResetTweenScale();
    }
    // Needed on both paths, because CloseAfterAnimation switches the lights off.
    particles->SetActive(true);
}

void ChoseLevelMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    particles->SetActive(false);
}

void ChoseLevelMenu::UpdateRounds() {
    createLevelAnimation->UpdateRoundsState();
}

// A press while the start animation is running is dropped, not kept for later, so the player has
// to press again once it ends.
void ChoseLevelMenu::GoBackToMap() {
    if (startAnimation != nullptr && startAnimation->IsRunning()) {
        return;
    }
    AudioManager::PlaySound(SoundID::OS_22_WOOSH_TO_ROUNDS);
    if (startAnimation != nullptr) {
        startAnimation->opened = false;
    }
    AudioManager::PlaySound(SoundID::MUSIC_02_MAP_THEME);
    // The UPDATE parameter is passed to the main menu along with the move.
    NavigationManager::GoToNextMenuStatic(menus::MAIN_MENU, Side::RIGHT,
                                          ParameterTable{{params::UPDATE, true}});
}

// Shows the spending of one key, with the same sprite name as the header's key icon; the feedback
// starts below that counter.
void ChoseLevelMenu::AlertPlayerWithKeyFeedback() {
    ConsumeFeedback->ActivateFeedback("key", -1);
}

} // namespace tavik
