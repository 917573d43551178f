// The clue end screen's widgets: the win panel with the word list, the loss panel, the secret
// word's row with its buttons, the next button and the keyboard.
#include "outcomes/MIEndMenu.h"
#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorTween.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/Sprite.h"
#include "presentation/Tools.h"
#include "services/LocalizedLabel.h"
#include "services/TranslationManagerTerms.h"
#include "shell/ConsumeFeedback.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/KeyboardLayout.h"
#include "shell/LetterBoxesManager.h"
#include "shell/ShellWidgets.h"

#include <algorithm>

namespace tavik {

using namespace shellstyle;
using endscreen::AddCard;
using endscreen::AddFade;
using endscreen::AddTranslated;

namespace {

constexpr float TITLE_Y = 650;
constexpr float WORDS_Y = 250;
constexpr float WORDS_HEIGHT = 420;
constexpr float WORD_STEP = 96;
// Below the list's title, the rows share this much of the card.
constexpr float WORD_ROWS_HEIGHT = 300;
// Longer lists are split into two columns.
constexpr std::size_t ONE_COLUMN_WORDS = 4;
constexpr float COLUMN_X = 215;
constexpr float SECRET_TITLE_Y = -10;
constexpr float BOXES_Y = -92;
constexpr float SECRET_BUTTONS_Y = -225;
constexpr float BUTTON_Y = -790;
constexpr float SCREEN_HEIGHT = 1920;
// The win effect flies just in front of the tips (depth 5): the word list is drawn over it, so
// falling confetti never hides a word.
constexpr int TIPS_DEPTH = 5;
constexpr int OVER_EFFECT_DEPTH = TIPS_DEPTH + 2;

} // namespace

void MIEndMenu::BuildWinPanel() {
    auto& win = AddChild<Widget>("WinObject");
    win.SetAnchor(*this);
    WinObject = &win;

    auto& top = win.AddChild<Panel>("TopContainer");
    top.SetSize(1080, 300);
    top.SetLocalPosition({0, TITLE_Y});
    top.SetDepth(8);
    WinTopContainer = &top;
    winTitle =
        &AddTranslated(top, "WinTitle", kit, {}, 110, Color::White(), {720, 150}, {0, 20}, 4);
    auto& shadow = AddLabel(winTitle->Shown(), "Shadow", "", 110, ACCENT_DARK.WithAlpha(0.5f),
                            {720, 150}, {5, -8}, 3);
    winTitle->Text().SetListener([this, &shadow](const std::string& shown) {
        winTitle->Shown().SetText(shown);
        shadow.SetText(shown);
    });

    // Opened from the level list there is no round to celebrate: the level's name stands there.
    levelTitle =
        &AddLabel(win, "LevelTitle", "", 96, Color::White(), {720, 150}, {0, TITLE_Y + 20}, 4);

    // The clue round's reward, under the title.
    auto& prize = top.AddChild<Widget>("Prize");
    prize.SetSize(400, 110);
    prize.SetLocalPosition({0, -105});
    prizeRow = &prize;
    prizeSprite = &AddSprite(prize, "PrizeSprite", "", {96, 96}, {-60, 0}, Color::White(), 6);
    prizeSprite->SetKeepAspect(KeepAspect::BasedOnHeight);
    prizeCount =
        &AddLabel(prize, "PrizeCount", "", 80, endscreen::GOLD_ON_SKY, {160, 100}, {60, 0}, 6);

    auto& middle = win.AddChild<Widget>("MiddlePanel");
    middle.SetSize(920, WORDS_HEIGHT);
    middle.SetLocalPosition({0, WORDS_Y});
    auto& card = AddCard(middle, "Background", {920, WORDS_HEIGHT}, {0, 0}, 4);
    AddTranslated(card, "WordListTitle", kit, terms::MI_END_MENU_WORD_LIST_TITLE, 40, INK_SOFT,
                  {820, 60}, {0, WORDS_HEIGHT / 2 - 50}, OVER_EFFECT_DEPTH);
    TipsLabel =
        &AddLabel(card, "TipsLabel", "", 36, INK, {820, 50}, {0, -WORDS_HEIGHT / 2}, TIPS_DEPTH);
    TipsLabel->SetFace(TEXT_FACE);
    for (int k = 0; k < WORD_SLOTS; ++k) {
        words.push_back(&AddLabel(card, "Word" + std::to_string(k), "", 62, NIGHT, {820, 84}, {},
                                  OVER_EFFECT_DEPTH));
        separators.push_back(&AddSprite(card, "Separator" + std::to_string(k), {}, {560, 4}, {},
                                        ACCENT.WithAlpha(0.25f), 5));
    }
    LayOutWordList(3);
}

// Rows narrow and the list splits into two columns, read downwards, so that every slot stays on
// the card; a word too long for its slot is drawn smaller.
void MIEndMenu::LayOutWordList(std::size_t count) {
    const std::size_t columns = count > ONE_COLUMN_WORDS ? 2 : 1;
    const std::size_t rows = std::max<std::size_t>(1, (count + columns - 1) / columns);
    const float step = std::min(WORD_STEP, WORD_ROWS_HEIGHT / static_cast<float>(rows));
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::size_t column = k / rows;
        const std::size_t row = k % rows;
        const float x = columns == 1 ? 0 : (column == 0 ? -COLUMN_X : COLUMN_X);
        const float y = WORDS_HEIGHT / 2 - 130 - static_cast<float>(row) * step;
        words[k]->SetLocalPosition({x, y});
        words[k]->SetSize(columns == 1 ? 820 : 410, std::min(84.0f, step - 8));
        separators[k]->SetLocalPosition({x, y - step / 2});
        separators[k]->SetSize(columns == 1 ? 560 : 340, 4);
        separators[k]->SetActive(k < count && row + 1 < rows && k + 1 < count);
    }
}

void MIEndMenu::BuildLoosePanel() {
    auto& loose = AddChild<Widget>("LooseObject");
    loose.SetAnchor(*this);
    LooseObject = &loose;

    auto& top = loose.AddChild<Widget>("TopContainer");
    top.SetSize(1080, 300);
    top.SetLocalPosition({0, TITLE_Y - 20});
    top.SetDepth(8);
    looseTopContainer = &top;
    auto& mascot = AddSprite(top, "Oups", "mascot_triste", {280, 280}, {0, 0}, Color::White(), 4);
    auto& sway = mascot.AddComponent<PositionTween>(Vec2{0, 0}, Vec2{0, -18}, 1.4);
    sway.SetStyle(TweenStyle::PingPong);
    sway.SetCurve(AnimationCurve::EaseInOut());
    oups = &mascot;

    auto& middle = AddCard(loose, "MiddlePanel", {920, 560}, {0, 150}, 4);
    auto& container = middle.AddChild<Widget>("LabelContainer");
    container.SetSize(820, 250);
    container.SetLocalPosition({0, 110});
    looseTitle = &AddTranslated(container, "Label", kit, {}, 62, INK, {820, 250}, {0, 0}, 5);
    AddSprite(middle, "Divider", {}, {620, 5}, {0, -50}, ACCENT.WithAlpha(0.3f), 5);
    looseAnswer =
        &AddTranslated(middle, "AnswerLabel", kit, {}, 46, ACCENT_DARK, {820, 150}, {0, -150}, 5);
}

void MIEndMenu::BuildSecretWord() {
    auto& area = AddChild<Widget>("SecretWord");
    area.SetSize(1080, 400);
    area.SetLocalPosition({0, 0});
    secretArea = &area;
    AddTranslated(area, "Title", kit, terms::MI_END_MENU_SECRET_WORD_TITLE, 44, Color::White(),
                  {700, 60}, {0, SECRET_TITLE_Y}, 5);
    secretHint = &AddLabel(area, "Hint", "? ? ?", 56, Color::White().WithAlpha(0.9f), {700, 90},
                           {0, BOXES_Y}, 5);

    auto& boxes = area.AddChild<LetterBoxesManager>("SecretLetters");
    boxes.SetSize(BOX_ROW_WIDTH, 120);
    boxes.SetLocalPosition({0, BOXES_Y});
    boxes.SetDepth(6);
    boxes.type = BoxType::End;
    boxes.offsetBetweenCases = 10;
    letterBoxes = &boxes;

    auto& secret = AddButton(area, "ButtonSecretAnswer", SECRET_CLOSED, ButtonRole::Primary,
                             {740, 140}, {-85, SECRET_BUTTONS_Y}, 6);
    secret.OnPress().Add(this, [this] { ChangeKeyboardState(); });
    ButtonSecretAnswer = &secret;
    secretLabel = secret.FindAs<Label>("Label");
    secretLabel->SetFontSize(46);

    // The letter bonus: its picture is the button; the badge shows the shared stock.
    auto& bonus = area.AddChild<Button>("ButtonBonusSecret");
    bonus.SetSpriteName("BonusLetter_light");
    bonus.SetSize(GamePlayBonusManager::ICON_HEIGHT, GamePlayBonusManager::ICON_HEIGHT);
    bonus.SetLocalPosition({390, SECRET_BUTTONS_Y});
    bonus.SetColorTarget(nullptr);
    bonus.SetDepth(6);
    BonusSpender& spender = *this;
    NbLetterBonusButton = &bonus.AddComponent<GamePlayBonusManager>(bonus, bonus, spender);
    auto& highlight = bonus.AddComponent<ColorTween>(Color::White(), Color::White(), 0.6);
    highlight.SetStyle(TweenStyle::PingPong);
    highlight.SetCurve(AnimationCurve::EaseInOut());
    secretBonusHighlight = &highlight;
    // Once every letter is shown the bonus has nothing left to give; a highlight has done its
    // work once the bonus is used.
    bonus.OnPress().Add(this, [this] {
        secretBonusHighlight->SetEnabled(false);
        SetSecretButtonState();
        UpdateSecretHint();
    });
    // Over the button's face but under the stock's badge, which it rises past.
    auto& feedback = area.AddChild<ConsumeFeedback>("ConsumeFeedback");
    feedback.SetLocalPosition({390, SECRET_BUTTONS_Y + 40});
    feedback.FeedbackSprite->SetDepth(6);
    feedback.FeedbackLabel->SetDepth(6);
    NbLetterBonusButton->ConsumeFeedback = &feedback;
    ButtonBonusSecret = &bonus;
    auto& badge = AddSprite(area, "BonusCount", "card", {96, 70}, {455, SECRET_BUTTONS_Y + 62},
                            Color::White(), 7);
    badge.SetType(SpriteType::Sliced);
    gameStateLabels.push_back(
        {&AddTranslated(badge, "Value", kit, {}, 40, INK, {80, 56}, {0, 2}, 8),
         terms::TOP_BAR_BONUS});
    BonusCount = &badge;
}

void MIEndMenu::BuildButtons() {
    auto& panel = AddChild<Widget>("ButtonPanel");
    panel.SetSize(760, 180);
    panel.SetLocalPosition({0, BUTTON_Y});
    buttonPanel = &panel;
    buttonFade = &AddFade(panel, endscreen::BUTTON_FADE_SECONDS);
    nextButton =
        &AddButton(panel, "ButtonNextWord", NEXT_CLUE, ButtonRole::Primary, {760, 170}, {0, 0}, 8);
    nextLabel = nextButton->FindAs<Label>("Label");
    auto& pulse = nextButton->AddComponent<ColorTween>(
        LookOf(ButtonRole::Primary).face,
        Tools::ChangeColorBrightness(LookOf(ButtonRole::Primary).face, -0.15f), 0.6);
    pulse.SetStyle(TweenStyle::PingPong);
    buttonColorTween = &pulse;
    // Stands in the gap the two-line label leaves after "(-1".
    KeyNextButton =
        &AddSprite(*nextButton, "KeyNextButton", "key", {54, 54}, {22, -26}, Color::White(), 9);
    KeyNextButton->SetActive(false);

    auto& leave = AddButton(*this, "FTUELeaveObject", "QUITTER", ButtonRole::Secondary, {420, 120},
                            {0, BUTTON_Y - 130}, 8);
    leave.OnPress().Add(this, [this] { GoBackToLevelList(); });
    FTUELeaveObject = &leave;
    leaveFade = &AddFade(leave, endscreen::BUTTON_FADE_SECONDS);
    leave.SetLocalScale(Vec2{0, 1});

    screenFade = &AddComponent<AlphaTween>(1.0f, 0.0f, endscreen::SCREEN_FADE_SECONDS);
}

void MIEndMenu::BuildKeyboard() {
    auto& panel = AddChild<Panel>("KeyboardPanel");
    panel.SetDepth(50);
    panel.LeftAnchor() = Anchor::To(*this, 0);
    panel.RightAnchor() = Anchor::To(*this, 1);
    panel.BottomAnchor() = Anchor::To(*this, 0);
    // The screen has no size yet: the keyboard's height is a share of the logical screen's.
    panel.TopAnchor() = Anchor::To(*this, 0, SCREEN_HEIGHT * percentShrinkForKeyboard / 100);
    KeyboardLayout::Build(panel);
    panel.SetActive(false);
    KeyboardPanel = &panel;
}

} // namespace tavik
