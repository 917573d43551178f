/*
 * Builds and drives the screen shown just before a round. The constructor creates both panel
 * layouts once, and DisplayVariant later only switches which one is active and what it contains.
 * Init takes the round index and type from its parameters, looks the pattern up in the level
 * content and leaves index and pattern in LevelsLoader. The bonus words, the goal text and the
 * layout are then derived from that shared pattern, so it has to be chosen before them. The timer
 * and the play button both leave through GoToNextMenu.
 */
#include "levels/RulesMenu.h"

#include "content/LevelsLoader.h"
#include "platform/Log.h"
#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/AudioManager.h"
#include "presentation/Tools.h"
#include "progression/IndexOutOfRangeError.h"
#include "progression/PlayerManager.h"
#include "services/GameInfo.h"
#include "services/GameTexts.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "shell/GradientBackground.h"
#include "shell/MenuNames.h"
#include "shell/NavigationManager.h"
#include "shell/ShellWidgets.h"
#include "shell/TutorialGuide.h"

#include <nlohmann/json.hpp>

namespace tavik {

using namespace shellstyle;

namespace {

constexpr float PANEL_Y = 230;
constexpr Vec2 SINGLE_PANEL{880, 700};
constexpr Vec2 DOUBLE_PANEL{880, 340};
// The two stacked panels fill nearly the same area as the single one: at 178 above and below the
// centre, 340-high panels reach from 348 to -348, against 350 to -350, with a gap of 16 between
// them.
constexpr float DOUBLE_OFFSET = 178;
constexpr double ARROW_BOB_SECONDS = 0.7;

// The sprite name given here is just a starting value, since DisplayVariant replaces it with the
// variant's own background. Sliced drawing keeps the borders undistorted, which matters because
// the same art is used at 700 and at 340 high.
Sprite& AddPanel(Node& parent, const std::string& name, Vec2 size, Vec2 at, int depth) {
    auto& panel =
        AddSprite(parent, name, "fond_question-classique", size, at, Color::White(), depth);
    panel.SetType(SpriteType::Sliced);
    return panel;
}

// The picture sits inside a plain widget so that DisplayVariant can switch the whole illustration
// on or off through one pointer, whatever the widget holds.
Widget& AddIllustration(Node& parent, const std::string& name, const std::string& sprite,
                        float size, Vec2 at, int depth) {
    auto& object = parent.AddChild<Widget>(name);
    object.SetSize(size, size);
    object.SetLocalPosition(at);
    AddSprite(object, "Picture", sprite, {size, size}, {}, Color::White(), depth);
    return object;
}

EmitterDesc Sparkles() {
    EmitterDesc sparkles;
    sparkles.duration = 4;
    sparkles.looping = true;
    sparkles.rate = 9;
    sparkles.lifetime = FloatRange::Between(1.2f, 2.4f);
    sparkles.startSize = FloatRange::Between(14, 34);
    sparkles.startSpeed = FloatRange::Between(10, 40);
    sparkles.direction = 90;
    sparkles.spread = 360;
    // Alpha starts and ends at zero, so stars neither pop in nor vanish abruptly; they are
    // brightest at 30 percent of their life.
    sparkles.colorOverLife = {{0, Color::White().WithAlpha(0)},
                              {0.3f, Color::White().WithAlpha(0.9f)},
                              {1, Color::White().WithAlpha(0)}};
    sparkles.sprite = "star";
    sparkles.seed = 11;
    return sparkles;
}

} // namespace

// DisplayVariant comes last because it writes to sprites, widgets and labels that the builders
// create. Its argument is dereferenced without a check, so the table in RulesVariant.cpp has to
// keep an entry named question_classique.
RulesMenu::RulesMenu(std::string name) : Menu(std::move(name)) {
    BuildBackground();
    BuildHeader();
    BuildSingleMode();
    BuildDoubleMode();
    BuildTexts();
    BuildArrows();
    DisplayVariant(*RulesVariant::Find("question_classique"));
}

void RulesMenu::BuildBackground() {
    auto& sky = AddChild<GradientBackground>("Background");
    sky.SetSize(1080, 1920);
    sky.SetColors(Color::FromBytes(250, 248, 255), Color::FromBytes(226, 232, 244));
    // Positions are those of centres: 860 high at -530, the wave ends at -960, the lower edge of
    // the 1920-high layout. The fill inside it, 750 high at -55, ends at the same edge and starts
    // 110 below the wave's top.
    BottomBackgroundSprite = &AddSprite(*this, "BottomBackgroundSprite", "rules_wave", {1080, 860},
                                        {0, -530}, Color::White(), 1);
    // The panel's flat part, under the wave, carries on into the tablet's bars.
    auto& fill =
        AddSprite(*BottomBackgroundSprite, "BarFill", "", {1080, 750}, {0, -55}, Color::White(), 1);
    fill.SetFillsLetterbox(true);
    myParticleSystem = &AddChild<ParticleEmitter>("Particles", Sparkles());
    // Depth 2 puts the stars over the wave, which has depth 1, and behind the panels, which have
    // depth 3.
    myParticleSystem->SetDepth(2);
}

void RulesMenu::BuildHeader() {
    BackButton = &AddBackButton(*this, "BackButton", {-450, 850}, 8);
    BackButton->OnPress().Add(this, [this] { GoBackToLevelList(); });
    wayBack = BackButton;

    auto& title = AddLabel(*this, "Title", "", 130, INK, {700, 170}, {0, 790}, 6);
    // Parameters first, so the text is never built with gaps.
    Title = &title.AddComponent<LocalizedLabel>(std::string());
    // The quiz wording is a default; ChooseRoundPattern sets this parameter again for the round
    // being opened.
    Title->SetParameter("ROUND TYPE", GameTexts::Text(terms::RULES_MENU_ROUND_TYPE_QUIZZ));
    Title->SetTerm(std::string(terms::RULES_MENU_TITLE));
}

// The four illustrations share one position and one depth, so they would cover each other if
// several were active. DisplayVariant keeps exactly one of them visible.
void RulesMenu::BuildSingleMode() {
    SingleMode = &AddChild<Widget>("SingleMode");
    SingleMode->SetSize(SINGLE_PANEL.x, SINGLE_PANEL.y);
    SingleMode->SetLocalPosition({0, PANEL_Y});
    SingleModeBackgroundSprite =
        &AddPanel(*SingleMode, "SingleModeBackgroundSprite", SINGLE_PANEL, {}, 3);
    SingleModeQuestionClassiqueObject =
        &AddIllustration(*SingleMode, "SingleModeQuestionClassiqueObject",
                         "rules_question_classique", 420, {0, 70}, 4);
    SingleModeQuestionChronoObject = &AddIllustration(*SingleMode, "SingleModeQuestionChronoObject",
                                                      "rules_question_chrono", 420, {0, 70}, 4);
    SingleModeAnneauManquantObject = &AddIllustration(*SingleMode, "SingleModeAnneauManquantObject",
                                                      "rules_anneau_manquant", 420, {0, 70}, 4);
    SingleModeAnneauTropObject = &AddIllustration(*SingleMode, "SingleModeAnneauTropObject",
                                                  "rules_anneau_trop", 420, {0, 70}, 4);
    SingleModeDescriptionVariantLabel = &AddLabel(*SingleMode, "SingleModeDescriptionVariantLabel",
                                                  "", 76, NIGHT, {780, 110}, {0, -245}, 5);
}

// The upper panel has a single illustration because a combined variant is timed on top. The two
// ring illustrations share the lower slot, and DisplayVariant chooses between them.
void RulesMenu::BuildDoubleMode() {
    DoubleMode = &AddChild<Widget>("DoubleMode");
    DoubleMode->SetSize(SINGLE_PANEL.x, SINGLE_PANEL.y);
    DoubleMode->SetLocalPosition({0, PANEL_Y});
    DoubleModeBackgroundSpriteTop = &AddPanel(*DoubleMode, "DoubleModeBackgroundSpriteTop",
                                              DOUBLE_PANEL, {0, DOUBLE_OFFSET}, 3);
    DoubleModeBackgroundSpriteBot = &AddPanel(*DoubleMode, "DoubleModeBackgroundSpriteBot",
                                              DOUBLE_PANEL, {0, -DOUBLE_OFFSET}, 3);
    DoubleModeQuestionChronoObject =
        &AddIllustration(*DoubleMode, "DoubleModeQuestionChronoObject", "rules_question_chrono",
                         270, {-255, DOUBLE_OFFSET}, 4);
    DoubleModeAnneauManquantObject =
        &AddIllustration(*DoubleMode, "DoubleModeAnneauManquantObject", "rules_anneau_manquant",
                         270, {-255, -DOUBLE_OFFSET}, 4);
    DoubleModeAnneauTropObject =
        &AddIllustration(*DoubleMode, "DoubleModeAnneauTropObject", "rules_anneau_trop", 270,
                         {-255, -DOUBLE_OFFSET}, 4);
    // Picture and text stand side by side without touching: the 270-wide illustration at -255 ends
    // at -120, and the 480-wide label at 145 begins at -95.
    DoubleModeDescriptionVariantLabelTop =
        &AddLabel(*DoubleMode, "DoubleModeDescriptionVariantLabelTop", "", 70, NIGHT, {480, 120},
                  {145, DOUBLE_OFFSET}, 5);
    DoubleModeDescriptionVariantLabelBot =
        &AddLabel(*DoubleMode, "DoubleModeDescriptionVariantLabelBot", "", 70, NIGHT, {480, 120},
                  {145, -DOUBLE_OFFSET}, 5);
}

void RulesMenu::BuildTexts() {
    auto& goal = AddLabel(*this, "BonusDescription", "", 46, NIGHT, {940, 300}, {0, -430}, 6);
    goal.SetFace(TEXT_FACE);
    BonusDescription = &goal.AddComponent<LocalizedLabel>(std::string());
    BonusDescription->SetParameter("GOAL LABEL",
                                   GameTexts::Text(terms::RULES_MENU_DESCRIPTION_NORMAL));
    // An empty value stands in until SetBonusType finds the reward, so the parameter exists before
    // the term is set.
    BonusDescription->SetParameter("BONUS TYPE", std::string());
    BonusDescription->SetTerm(std::string(terms::RULES_MENU_BONUS_DESCRIPTION));
    auto& round = AddLabel(*this, "RoundDescription", "", 38, NIGHT, {900, 60}, {0, -640}, 6);
    round.SetFace(TEXT_FACE);
    RoundDescription =
        &round.AddComponent<LocalizedLabel>(std::string(terms::RULES_MENU_ROUND_DESCRIPTION));
    PlayButton = &AddButton(*this, "PlayButton", "", ButtonRole::Primary, {520, 150}, {0, -800}, 7);
    // The button is created without text and gets its wording from a localized component on its
    // child named Label. That child must exist, as the result of the search is used directly.
    PlayButton->FindAs<Label>("Label")->AddComponent<LocalizedLabel>(
        std::string(terms::RULES_MENU_PLAY_BUTTON));
    PlayButton->OnPress().Add(this, [this] { GoToNextMenu(); });
}

void RulesMenu::BuildArrows() {
    // The lower slot is derived from the panel: 230 - 350 - 70 gives -190, which is 70 under the
    // panel's lower edge at -120. The upper slot at 640 lies 60 above the panel's upper edge at
    // 580.
    const std::array<Vec2, 2> slots{Vec2{0, 640}, Vec2{0, PANEL_Y - SINGLE_PANEL.y / 2 - 70}};
    for (std::size_t a = 0; a < slots.size(); ++a) {
        // The slot never moves and draws nothing. It gives the arrow a fixed frame to anchor to,
        // while the arrow itself is moved by its tween.
        auto& slot = AddChild<Widget>(a == 0 ? "TopArrowSlot" : "BotArrowSlot");
        slot.SetSize(80, 80);
        slot.SetLocalPosition(slots[a]);
        auto& arrow = AddSprite(*this, a == 0 ? "TopArrow" : "BotArrow", "arrow_down", {80, 80},
                                slots[a], a == 0 ? ACCENT : Color::White(), 6);
        // The anchors decide the height and the ratio of 1 makes the width follow, so the arrow
        // stays square when SetArrowAnchors shortens it on tablets.
        arrow.SetKeepAspect(KeepAspect::BasedOnHeight);
        arrow.SetAspectRatio(1);
        // Anchors that were applied continuously would pull the arrow back against its position
        // tween. SetArrowAnchors therefore calls UpdateAnchors itself when a new offset has to
        // take effect.
        arrow.SetAnchorUpdate(AnchorUpdate::OnEnable);
        arrow.BottomAnchor() = Anchor::To(slot, 0);
        arrow.TopAnchor() = Anchor::To(slot, 1);
        auto& bob = arrow.AddComponent<PositionTween>();
        bob.SetDuration(ARROW_BOB_SECONDS);
        bob.SetStyle(TweenStyle::PingPong);
        bob.SetCurve(AnimationCurve::EaseInOut());
        // Index 0 is the top arrow and 1 the bottom one; SetArrowAnchors relies on the same order.
        arrowTweens[a] = &bob;
        (a == 0 ? TopArrow : BotArrow) = &arrow;
    }
}

// Init passes true to place the arrows and start their bobbing. CloseAfterAnimation passes false,
// which clears the top offset and applies the anchors without touching the tween.
void RulesMenu::SetArrowAnchors(bool playTween) {
    const bool tablet = GameInfo::IsTablet();
    Log::Info(tablet ? "Arrows mode tablet" : "Arrows mode mobile");
    for (std::size_t a = 0; a < 2; ++a) {
        Sprite* arrow = a == 0 ? TopArrow : BotArrow;
        // On a tablet the lower edge rises by 30 while the upper edge stays on the slot, so the
        // 80-high arrow shrinks to 50.
        arrow->BottomAnchor().absolute = tablet ? TABLET_ARROW_OFFSET : 0;
        if (!playTween) {
            arrow->TopAnchor().absolute = 0;
        }
        // The anchors must be applied before the tween reads its start. Otherwise the start would
        // be wherever the last bob left the arrow, and the arrow could creep downwards from one
        // opening to the next.
        arrow->UpdateAnchors();
        if (playTween) {
            PositionTween& bob = *arrowTweens[a];
            bob.SetStartToCurrentValue();
            // The end is computed from the start just captured: on a phone the top arrow bobs
            // between 640 and 621.
            bob.SetTo(bob.From() - Vec2{0, ARROW_TRAVEL});
            bob.ResetToBeginning();
            bob.PlayForward();
        }
    }
}

// The steps build on each other: the index is stored before ChooseRoundPattern reads it, the
// pattern is set before the bonus and the variant are derived from it, and the layout is switched
// before PlaceParticles measures it.
void RulesMenu::Init(const OptionalParameters& hash) {
    SetArrowAnchors(true);
    Menu::Init(hash);
    AudioManager::PlaySound(SoundID::OS_18_WOOSH_TO_PREGAME);
    LevelsLoader::CurrentRoundIndex = GetParameter<int>(hash, params::INDEX).value_or(0);
    ChooseRoundPattern(hash);
    SetBonusType();
    // No choice comes back for an empty pattern or an unknown clue variation, and the layout and
    // goal text are then left as they are. A timed quiz, for example, gives question_chrono with
    // the timed goal text.
    if (const auto choice = RulesChoice::For(LevelsLoader::CurrentRoundPattern)) {
        if (const RulesVariant* variant = RulesVariant::Find(choice->variant)) {
            DisplayVariant(*variant);
        }
        BonusDescription->SetParameter("GOAL LABEL", GameTexts::Text(choice->goalTerm));
    }
    PlaceParticles();
    // A countdown left from an earlier opening is stopped first, so that two of them can never be
    // running towards GoToNextMenu.
    moveScreenRoutine.Stop();
    moveScreenRoutine = StartRoutine(MoveAfterDelay());
}

// Resolves the round in two steps: the index selects an id in the sequence's quiz or clue list,
// and the id selects the pattern in the level content. The result goes into
// LevelsLoader::CurrentRoundPattern, where SetBonusType and Init pick it up. A missing round type
// counts as a quiz.
void RulesMenu::ChooseRoundPattern(const OptionalParameters& hash) {
    const RoundType roundType =
        GetParameter<RoundType>(hash, params::ROUND_TYPE).value_or(RoundType::QUIZZ);
    const bool quizz = roundType == RoundType::QUIZZ;
    const Sequence& level = LevelsLoader::CurrentSequence;
    const int index = LevelsLoader::CurrentRoundIndex;
    // The context is collected before the lookup, with the whole sequence as JSON, so that a
    // report on a bad index shows the lists it was meant for.
    const Suspects report{{"RoundType", quizz ? "Quizz" : "Indice"},
                          {"CurrentRoundIndex", std::to_string(index)},
                          {"LevelsLoader.CurrentSequence", nlohmann::json(level).dump()}};
    // The index has to fit the list of the chosen type: with three ids in quizzList, the usable
    // values are 0 to 2.
    GameInfo::CallBackFunction<IndexOutOfRangeError>("RulesMenu.Init", report, [&] {
        const LevelDesign* content = LevelsLoader::LD;
        if (quizz) {
            const int id = ElementAt(level.quizzList, index);
            if (content != nullptr) {
                if (const QuizzCategory* pattern = content->FindQuizzPattern(id)) {
                    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
                } else {
                    // An unknown id is logged and the pattern is not replaced; the title is still
                    // updated below.
                    Log::Error("RulesMenu: no quiz pattern " + std::to_string(id));
                }
            }
            Title->SetParameter("ROUND TYPE", GameTexts::Text(terms::RULES_MENU_ROUND_TYPE_QUIZZ));
        } else {
            // Clue rounds have their own list and their own pattern lookup, so the same index
            // means a different round here than in the quiz branch.
            const int id = ElementAt(level.clueList, index);
            if (content != nullptr) {
                if (const ClueCategory* pattern = content->FindCluePattern(id)) {
                    LevelsLoader::CurrentRoundPattern = CurrentRoundPattern(*pattern);
                } else {
                    Log::Error("RulesMenu: no clue pattern " + std::to_string(id));
                }
            }
            Title->SetParameter("ROUND TYPE", GameTexts::Text(terms::RULES_MENU_ROUND_TYPE_INDICE));
        }
    });
}

// Follows the chain from round pattern to reward id to reward pattern, and takes the first reward
// step as the one to announce. If a link is missing, or BonusTypeTerm does not know the step's
// name, the parameter is not touched. A first step named 2key, for example, shows the two-keys
// wording.
void RulesMenu::SetBonusType() {
    const RoundCategory* pattern = LevelsLoader::CurrentRoundPattern.RoundPattern;
    const LevelDesign* content = LevelsLoader::LD;
    if (pattern == nullptr || content == nullptr) {
        return;
    }
    const RewardPattern* reward = content->FindRewardPattern(pattern->rewardId);
    if (reward == nullptr || reward->rewardStep.empty()) {
        return;
    }
    if (const auto term = BonusTypeTerm(reward->rewardStep.front().name)) {
        BonusDescription->SetParameter("BONUS TYPE", GameTexts::Text(*term));
    }
}

void RulesMenu::DisplayVariant(const RulesVariant& variant) {
    // Only the address is kept, so the variant must outlive its display. Entries returned by
    // RulesVariant::Find do, as they live in a constant table; a temporary would leave
    // ShownVariant dangling.
    shownVariant = &variant;
    BottomBackgroundSprite->SetColor(Tools::HexToColor(variant.bottomColor));
    // The fill is a separate sprite and does not take its parent's tint here, so it is coloured
    // too; without this a band of another colour would show under the wave. The name must match
    // the one given in BuildBackground.
    if (auto* fill = BottomBackgroundSprite->FindAs<Sprite>("BarFill")) {
        fill->SetColor(Tools::HexToColor(variant.bottomColor));
    }
    const std::string label = GameTexts::Text(variant.labelTerm);
    if (!variant.combined) {
        SingleMode->SetActive(true);
        DoubleMode->SetActive(false);
        using Illustration = RulesVariant::Illustration;
        // Each widget is compared with the same value, so switching one on also switches off the
        // one shown before.
        SingleModeQuestionClassiqueObject->SetActive(variant.illustration ==
                                                     Illustration::QuestionClassique);
        SingleModeQuestionChronoObject->SetActive(variant.illustration ==
                                                  Illustration::QuestionChrono);
        SingleModeAnneauManquantObject->SetActive(variant.illustration ==
                                                  Illustration::AnneauManquant);
        SingleModeAnneauTropObject->SetActive(variant.illustration == Illustration::AnneauTrop);
        SingleModeBackgroundSprite->SetSpriteName(std::string(variant.background));
        SingleModeDescriptionVariantLabel->SetText(label);
        return;
    }
    SingleMode->SetActive(false);
    DoubleMode->SetActive(true);
    DoubleModeQuestionChronoObject->SetActive(true);
    DoubleModeAnneauManquantObject->SetActive(variant.illustration ==
                                              RulesVariant::Illustration::AnneauManquant);
    DoubleModeAnneauTropObject->SetActive(variant.illustration ==
                                          RulesVariant::Illustration::AnneauTrop);
    // In a combined variant the plain background and label belong to the lower panel. For
    // chrono_anneau_trop the upper panel gets fond_question-chrono and the lower one
    // fond_anneau-trop.
    DoubleModeBackgroundSpriteTop->SetSpriteName(std::string(variant.topBackground));
    DoubleModeBackgroundSpriteBot->SetSpriteName(std::string(variant.background));
    DoubleModeDescriptionVariantLabelTop->SetText(GameTexts::Text(variant.topLabelTerm));
    DoubleModeDescriptionVariantLabelBot->SetText(label);
}

// Fits the star emission area to the layout that is active, which is why Init calls it after
// DisplayVariant.
void RulesMenu::PlaceParticles() {
    float height = 0;
    Vec2 at{};
    if (SingleMode->ActiveSelf()) {
        height = SingleModeBackgroundSprite->Height();
        at = SingleModeBackgroundSprite->WorldPosition();
    } else {
        // Two 340-high panels give an area 680 high. Its centre is the upper panel's centre moved
        // down by 170, which is that panel's lower edge; the halving drops fractions, so a height
        // of 341 would also move it by 170.
        const float top = DoubleModeBackgroundSpriteTop->Height();
        height = top + DoubleModeBackgroundSpriteBot->Height();
        at = DoubleModeBackgroundSpriteTop->WorldPosition() -
             Vec2{0, static_cast<float>(static_cast<int>(top) / 2)};
    }
    myParticleSystem->SetWorldPosition(WorldPosition());
    myParticleSystem->SetEmissionBox({1080, height});
    // Nested emitters get the same area, so that their particles spread over the panels as well.
    for (ParticleEmitter* child : myParticleSystem->FindAllInChildren<ParticleEmitter>()) {
        child->SetEmissionBox({1080, height});
    }
    myParticleSystem->SetWorldPosition(at);
}

// Waits timeBeforeNextMenu, 3.5 seconds by default, and then does what a press on the play button
// does.
Routine RulesMenu::MoveAfterDelay() {
    co_await wait(timeBeforeNextMenu);
    GoToNextMenu();
}

// Both the countdown and the play button arrive here. While a screen switch is running the call is
// dropped, so a press close to the end of the countdown cannot open the round twice.
void RulesMenu::GoToNextMenu() {
    if (NavigationManager::instance == nullptr || NavigationManager::instance->IsInNavigation()) {
        return;
    }
    const auto quizzRounds = static_cast<int>(LevelsLoader::CurrentSequence.quizzList.size());
    // During the tutorial, the step just past the quiz rounds opens with the guide overlay: with
    // three quizzes that is step index 4. Other steps, and players who have finished the tutorial,
    // get the plain gameplay screen.
    if (!PlayerManager::HasEndedTuto() &&
        TutorialGuide::Current().CurrentStepIndex() == quizzRounds + 1) {
        NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt,
                                              {menus::FTUE_OVERLAY_MENU});
    } else {
        NavigationManager::GoToNextMenuStatic(menus::GAMEPLAY_MENU, Side::TOP, std::nullopt);
    }
    // This may be running inside MoveAfterDelay itself, so the routine is stopped only after the
    // navigation has been requested.
    moveScreenRoutine.Stop();
    moveScreenRoutine = {};
}

// The press is ignored during the tutorial, which keeps the player on the guided path. The screen
// leaves towards the bottom, opposite to the way GoToNextMenu goes.
void RulesMenu::GoBackToLevelList() {
    if (!PlayerManager::HasEndedTuto()) {
        return;
    }
    NavigationManager::GoToNextMenuStatic(menus::CHOSE_LEVEL_MENU, Side::BOTTOM,
                                          ParameterTable{{params::NEED_TO_REBUILD_RING, false}});
}

void RulesMenu::CloseAfterAnimation() {
    Menu::CloseAfterAnimation();
    // Putting the arrows back on their slots once the screen is gone lets the next opening start
    // from the anchored position.
    SetArrowAnchors(false);
}

} // namespace tavik
