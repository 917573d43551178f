/*
 * Builds the round screen's widget tree and ties its parts to lines of a grid instead of fixed
 * positions. Build creates the grid, then each section from the background to the keyboard, and
 * stores pointers to the parts in the menu for its other methods. The edges are functions that
 * look up the grid line whenever they are evaluated, so the layout follows when the rows shrink
 * for the keyboard. RowLine also keeps the top bar tall enough for its close button. PlaceHint and
 * PlaceBonusButtons move parts again after building, and rely on the parts and parent links that
 * Build sets up.
 */
#include "round/GameplayMenuLayout.h"

#include "platform/engine/Button.h"
#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/ScaleTween.h"
#include "platform/engine/Sprite.h"
#include "round/BonusesManager.h"
#include "round/GamePlayRewardsManager.h"
#include "round/GameplayMenu.h"
#include "round/GaugeLayout.h"
#include "round/HintAnimationHandler.h"
#include "round/SyllabBoxesManager.h"
#include "shell/ConsumeFeedback.h"
#include "shell/GamePlayBonusManager.h"
#include "shell/GradientBackground.h"
#include "shell/GridAccess.h"
#include "shell/KeyboardLayout.h"
#include "shell/LetterBoxesManager.h"
#include "shell/ShellWidgets.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tavik {

namespace {

using namespace shellstyle;

// Rows of the grid on a phone, for the screen's own lines until its grid is built.
constexpr float FALLBACK_ROWS = 11;
// Used with FALLBACK_ROWS to divide the screen evenly whenever the grid cannot give a line.
constexpr float FALLBACK_COLUMNS = 6;
constexpr int BONUS_SLOTS = 3;
constexpr float BONUS_BUTTON_WIDTH = 200;
// The depth of the round's buttons; their labels lie one above.
constexpr int BUTTON_DEPTH = 6;
// The rings' scale before their mass: the round's rings then fill about half the ring area.
constexpr float RING_SCALE = 0.6f;
// The top bar's bottom line, and the least height it keeps when the rows shrink for the
// keyboard: a close button a thumb can still find (120 units), with the bar's margins.
constexpr float TOP_BAR_LINE = -0.8f;
constexpr float CLOSE_MARGIN_BOTTOM = 10;
constexpr float CLOSE_MARGIN_TOP = 12;
// 142 units in all: 120 for the button, 10 below it and 12 above.
constexpr float TOP_BAR_MIN_HEIGHT = 120 + CLOSE_MARGIN_BOTTOM + CLOSE_MARGIN_TOP;

// The four edges of a widget on grid lines (fractions lie between lines).
using Row = GameplayMenuLayout::Row;
constexpr auto Bottom = GameplayMenuLayout::Bottom;
constexpr auto Top = GameplayMenuLayout::Top;

// Columns are counted from the left edge, and rows from the bottom or the top as the Row says.
// Each anchor keeps a function, not a coordinate, so the widget needs no new anchors when the grid
// changes. Rows go through RowLine and therefore take part in the top bar's shift.
void OnLines(Widget& widget, const GameplayMenu& menu, float left, float right, Row bottom,
             Row top) {
    widget.LeftAnchor() = Anchor::Line(GameplayMenuLayout::VerticalLine(menu, left));
    widget.RightAnchor() = Anchor::Line(GameplayMenuLayout::VerticalLine(menu, right));
    widget.BottomAnchor() = Anchor::Line(GameplayMenuLayout::RowLine(menu, bottom));
    widget.TopAnchor() = Anchor::Line(GameplayMenuLayout::RowLine(menu, top));
}

void BuildBackground(GameplayMenu& menu) {
    auto& sky = menu.AddChild<GradientBackground>("Background");
    sky.SetColors(SKY_TOP, SKY_BOTTOM);
    sky.SetAnchor(menu);
    // The glows have sizes and positions of their own, so they stay where they are when the grid
    // shrinks.
    for (const auto& [name, x, y, size, alpha] :
         {std::tuple{"GlowTop", 380.0f, 700.0f, 560.0f, 0.22f},
          std::tuple{"GlowMiddle", -420.0f, 60.0f, 520.0f, 0.16f},
          std::tuple{"GlowLow", 360.0f, -700.0f, 480.0f, 0.14f}}) {
        AddSprite(menu, name, "ring_glow", {size, size}, {x, y}, Color::White().WithAlpha(alpha),
                  1);
    }
}

// The bar is a bare frame that draws nothing; the button and the title are children of the menu
// and only anchored to it.
void BuildTopBar(GameplayMenu& menu) {
    auto& bar = menu.AddChild<Widget>("TopContainer");
    OnLines(bar, menu, 0, 6, Top(TOP_BAR_LINE), Top(0));

    auto& close = menu.AddChild<Button>("CloseButton");
    close.SetSpriteName("button_round");
    close.SetSize(120, 120);
    close.SetNormalColor(Color::White());
    close.SetPressedColor(Color::FromBytes(220, 230, 240));
    close.SetDepth(6);
    // As tall as the bar, which never gets too short for it (see RowLine).
    close.SetKeepAspect(KeepAspect::BasedOnHeight);
    // There is no right anchor: the height comes from the bar less its two margins, and the width
    // follows from the aspect. At the bar's least height of 142 the button is exactly 120 tall.
    close.LeftAnchor() = Anchor::To(bar, 0, 34);
    close.BottomAnchor() = Anchor::To(bar, 0, CLOSE_MARGIN_BOTTOM);
    close.TopAnchor() = Anchor::To(bar, 1, -CLOSE_MARGIN_TOP);
    // Anchored by fractions, so the cross scales with the button. It covers half of it each way,
    // from 0.27 to 0.77 in height, a little above the middle.
    auto& cross = AddSprite(close, "Icon", "cross", {64, 64}, {}, ROSE, 7);
    cross.LeftAnchor() = Anchor::To(close, 0.25f);
    cross.RightAnchor() = Anchor::To(close, 0.75f);
    cross.BottomAnchor() = Anchor::To(close, 0.27f);
    cross.TopAnchor() = Anchor::To(close, 0.77f);
    close.OnPress().Add(&menu, [&menu] { menu.QuitGame(); });
    menu.closeMenuButton = &close;

    auto& title = AddLabel(menu, "Title", "", 52, Color::White(), {600, 90}, {}, 6);
    // Fixed offsets around the bar's centre make the title 660 by 90 whatever the bar's height.
    title.LeftAnchor() = Anchor::To(bar, 0.5f, -330);
    title.RightAnchor() = Anchor::To(bar, 0.5f, 330);
    title.BottomAnchor() = Anchor::To(bar, 0.5f, -45);
    title.TopAnchor() = Anchor::To(bar, 0.5f, 45);
    menu.titleLabel = &title;
}

// The card spans the rows from 0.85 to 2.45 below the top. PlaceHint uses the card's bottom line
// and its middle, -1.65, so moving the card means changing those numbers too.
void BuildQuestion(GameplayMenu& menu) {
    auto& card = AddSprite(menu, "QuestionCard", "card", {100, 100}, {}, Color::White(), 4);
    card.SetType(SpriteType::Sliced);
    OnLines(card, menu, 0.15f, 5.85f, Top(-2.45f), Top(-0.85f));
    auto& question = AddLabel(card, "QuestionLabel", "", 50, INK, {100, 100}, {}, 5);
    question.SetAnchor(card, 44, 26, -44, -22);
    question.SetFace(TEXT_FACE);
    question.SetMinFontSize(28);
    menu.questionLabel = &question;

    auto& hint = menu.AddChild<HintAnimationHandler>("HintBanner");
    hint.SetDepth(20);
    menu.hintAnimationHandler = &hint;
    // The handler must be stored in the menu first, since PlaceHint reads it from there.
    GameplayMenuLayout::PlaceHint(menu, true);
}

// The gauge fills the first column beside the ring slot, between the same two rows, so the two
// should be moved together.
void BuildGauge(GameplayMenu& menu) {
    auto& gauge = menu.AddChild<GamePlayRewardsManager>("RewardsManager");
    OnLines(gauge, menu, 0.05f, 0.95f, Bottom(3.45f), Top(-2.6f));
    GaugeLayout::Build(gauge);
    menu.RewardsManager = &gauge;
}

// The slot only marks the space on the grid: 4.95 columns wide and, with eleven rows, 4.95 rows
// high (8.4 - 3.45). The ring area is a separate widget that gets no anchors here. It carries the
// scale tween, so the background and the rings inside it shrink together when the keyboard opens.
void BuildRingArea(GameplayMenu& menu) {
    auto& slot = menu.AddChild<Widget>("RingSlot");
    OnLines(slot, menu, 1, 5.95f, Bottom(3.45f), Top(-2.6f));

    menu.ringSlot = &slot;
    auto& area = menu.AddChild<Widget>("RingArea");
    menu.ringArea = &area;
    area.SetDepth(8);
    // Start and end are both full size until OpenKeyboard sets the real target, so the tween has
    // no effect before that.
    area.AddComponent<ScaleTween>(Vec2{1, 1}, Vec2{1, 1}, GameplayMenu::KEYBOARD_SCALE_DURATION);
    auto& background = area.AddChild<Widget>("RingBackgroundWidget");
    background.SetAnchor(area);
    menu.RingBackgroundWidget = &background;
    auto& rings = area.AddChild<Widget>("ParentRings");
    rings.SetSize(1, 1);
    menu.ParentRings = &rings;
}

// Builds two rows: the answer's boxes and, under them, the buttons. Each place holds a part for
// the quizz round and one for the clue round. The quizz parts start active and the clue buttons
// hidden.
void BuildAnswerRow(GameplayMenu& menu) {
    auto& boxes = menu.AddChild<LetterBoxesManager>("AnswerLetters");
    OnLines(boxes, menu, 0, 6, Bottom(2.5f), Bottom(3.35f));
    boxes.SetDepth(6);
    boxes.boxTemplate.width = 64;
    boxes.boxTemplate.height = 86;
    boxes.boxTemplate.fontSize = 54;
    boxes.offsetBetweenCases = 8;
    menu.answerLetters = &boxes;

    // The syllable boxes lie on exactly the same lines as the letter boxes, so only one of the two
    // may be shown at a time; these start hidden.
    auto& syllabs = menu.AddChild<SyllabBoxesManager>("AnswerSyllabs");
    OnLines(syllabs, menu, 0, 6, Bottom(2.5f), Bottom(3.35f));
    syllabs.SetDepth(6);
    syllabs.boxTemplate.sprite = "syllab_box";
    syllabs.boxTemplate.width = 150;
    syllabs.boxTemplate.height = 86;
    syllabs.boxTemplate.fontSize = 46;
    syllabs.offsetBetweenCases = 10;
    syllabs.SetActive(false);
    menu.answerSyllabs = &syllabs;

    auto& answer = AddButton(menu, "AnswerQuizzButton", GameplayMenu::ANSWER_LABEL_CLOSED,
                             ButtonRole::Primary, {700, 150}, {}, 6);
    OnLines(answer, menu, 0.2f, 4.55f, Bottom(1.5f), Bottom(2.4f));
    answer.OnPress().Add(&menu, [&menu] { menu.ChangeKeyboardState(); });
    menu.answerQuizzButton = &answer;

    auto& more = AddButton(menu, "MoreRingButton", "", ButtonRole::Secondary, {200, 150}, {}, 6);
    OnLines(more, menu, 4.7f, 5.85f, Bottom(1.5f), Bottom(2.4f));
    auto& ring = AddSprite(more, "Icon", "ring", {90, 90}, {}, ACCENT_DARK, 7);
    ring.SetKeepAspect(KeepAspect::BasedOnHeight);
    // The ring runs from 70 left of the centre to 20 right of it, and the plus sign from 10 to 80,
    // so the two read as one picture 150 units wide.
    ring.LeftAnchor() = Anchor::To(more, 0.5f, -70);
    ring.RightAnchor() = Anchor::To(more, 0.5f, 20);
    ring.BottomAnchor() = Anchor::To(more, 0.5f, -40);
    ring.TopAnchor() = Anchor::To(more, 0.5f, 50);
    // The button was made with an empty caption, and its own label is reused here for the plus
    // sign.
    auto* plus = more.FindAs<Label>("Label");
    plus->SetText("+");
    plus->SetFontSize(80);
    plus->LeftAnchor() = Anchor::To(more, 0.5f, 10);
    plus->RightAnchor() = Anchor::To(more, 0.5f, 80);
    plus->BottomAnchor() = Anchor::To(more, 0.5f, -40);
    plus->TopAnchor() = Anchor::To(more, 0.5f, 50);
    more.OnPress().Add(&menu, [&menu] { menu.AskForARing(); });
    menu.MoreRingButton = &more;

    // The clue round's buttons share the row.
    auto& submit =
        AddButton(menu, "AnswerClueButton", "VALIDER", ButtonRole::Primary, {700, 150}, {}, 6);
    OnLines(submit, menu, 0.2f, 4.55f, Bottom(1.5f), Bottom(2.4f));
    submit.OnPress().Add(&menu, [&menu] { menu.SubmitClueAnswer(); });
    submit.SetActive(false);
    menu.answerClueButton = &submit;
    auto& reset =
        AddButton(menu, "ClueModeResetButton", "↺", ButtonRole::Secondary, {200, 150}, {}, 6);
    OnLines(reset, menu, 4.7f, 5.85f, Bottom(1.5f), Bottom(2.4f));
    reset.OnPress().Add(&menu, [&menu] { menu.AskForAReset(false); });
    reset.SetActive(false);
    menu.ClueModeResetButton = &reset;
}

// Makes the stock card and three bonus slots. The slots get a size but no anchors here;
// PlaceBonusButtons spreads them once it is known which bonuses are shown.
void BuildBonusBar(GameplayMenu& menu) {
    auto& bar = menu.AddChild<Widget>("BonusBar");
    OnLines(bar, menu, 0, 6, Bottom(0.2f), Bottom(1.35f));

    auto& stock =
        AddSprite(bar, "Stock", "card", {150, 120}, {}, Color::White().WithAlpha(0.92f), 5);
    stock.SetType(SpriteType::Sliced);
    stock.LeftAnchor() = Anchor::Line(GameplayMenuLayout::VerticalLine(menu, 0.15f));
    // Both sides start from the same grid line, so the card stays 150 units wide however wide the
    // columns are.
    stock.RightAnchor() = Anchor::Line(GameplayMenuLayout::VerticalLine(menu, 0.15f), 150);
    stock.BottomAnchor() = Anchor::To(bar, 0.5f, -60);
    stock.TopAnchor() = Anchor::To(bar, 0.5f, 60);
    auto& star = AddSprite(stock, "Icon", "star", {56, 56}, {}, Color::White(), 6);
    // Measured from the card's bottom, the star takes 52 to 108 of its 120 units and the number 10
    // to 58.
    star.LeftAnchor() = Anchor::To(stock, 0.5f, -28);
    star.RightAnchor() = Anchor::To(stock, 0.5f, 28);
    star.TopAnchor() = Anchor::To(stock, 1, -12);
    star.BottomAnchor() = Anchor::To(stock, 1, -68);
    auto& count = AddLabel(stock, "Value", "0", 40, INK, {130, 50}, {}, 6);
    count.LeftAnchor() = Anchor::To(stock, 0, 10);
    count.RightAnchor() = Anchor::To(stock, 1, -10);
    count.BottomAnchor() = Anchor::To(stock, 0, 10);
    count.TopAnchor() = Anchor::To(stock, 0, 58);
    menu.bonusesCount = &count;

    for (int j = 0; j < BONUS_SLOTS; ++j) {
        // The button is the bonus's picture; its colour says whether it can be used.
        auto& slot = bar.AddChild<Widget>("BonusSlot" + std::to_string(j));
        slot.SetSize(BONUS_BUTTON_WIDTH, GamePlayBonusManager::ICON_HEIGHT);
        auto& button = slot.AddChild<Button>("Bonus" + std::to_string(j));
        button.SetSize(GamePlayBonusManager::ICON_HEIGHT, GamePlayBonusManager::ICON_HEIGHT);
        button.SetColorTarget(nullptr);
        button.SetDepth(BUTTON_DEPTH);
        auto& bonus =
            button.AddComponent<GamePlayBonusManager>(button, button, *menu.bonusesManager);
        // Its rise crosses the answer row: drawn over the buttons' faces (same depth, later in
        // the tree) but under their labels, so no caption is ever hidden.
        auto& feedback = slot.AddChild<ConsumeFeedback>("ConsumeFeedback");
        feedback.SetLocalPosition({0, 40});
        feedback.FeedbackSprite->SetDepth(BUTTON_DEPTH);
        feedback.FeedbackLabel->SetDepth(BUTTON_DEPTH);
        bonus.ConsumeFeedback = &feedback;
        menu.bonuses.push_back(&bonus);
    }
}

// The panel's top is tied to the grid's lowest line, so it rises into view when the rows shrink.
// The depth of 50 puts it above everything else built here. The height set now is provisional, as
// PlaceKeyboardPanel works it out again at each opening.
void BuildKeyboard(GameplayMenu& menu) {
    auto& panel = menu.AddChild<Panel>("KeyboardPanel");
    panel.SetDepth(50);
    panel.LeftAnchor() = Anchor::To(menu, 0);
    panel.RightAnchor() = Anchor::To(menu, 1);
    panel.TopAnchor() = Anchor::Line(GameplayMenuLayout::HorizontalLine(menu, Bottom(0)));
    panel.BottomAnchor() = Anchor::Line(GameplayMenuLayout::HorizontalLine(menu, Bottom(0)),
                                        -menu.Height() * menu.percentShrinkForKeyboard / 100);
    KeyboardLayout::Build(panel);
    menu.KeyboardPanel = &panel;
    // Put away under the screen; it fills a tall window's bar only while open.
    panel.FindAs<Widget>("Background")->SetFillsLetterbox(false);
}

} // namespace

// Meant to run once for a menu: a second run would add every child again and append three more
// bonuses to the list.
void GameplayMenuLayout::Build(GameplayMenu& menu) {
    menu.SetClipping(true);
    menu.ringTemplate.scale = {RING_SCALE, RING_SCALE};
    menu.gridManager = &gridaccess::Create(menu);
    BuildBackground(menu);
    BuildTopBar(menu);
    BuildQuestion(menu);
    BuildGauge(menu);
    BuildRingArea(menu);
    BuildAnswerRow(menu);
    // Needed before the bonus bar, because each bonus is given a reference to this manager. The
    // list in the other direction is filled at the end, when the bonuses exist.
    menu.bonusesManager = std::make_unique<BonusesManager>();
    BuildBonusBar(menu);
    BuildKeyboard(menu);
    for (GamePlayBonusManager* bonus : menu.bonuses) {
        menu.bonusesManager->GPBonusManager.push_back(bonus);
    }
}

// Moves the banner between its two places; only the anchors change, so it can be called again at
// any time after the banner is built. In both places it is 150 units high and keeps its own width.
void GameplayMenuLayout::PlaceHint(GameplayMenu& menu, bool underCard) {
    Widget& hint = *menu.hintAnimationHandler;
    // The banner's icon stands on its left edge; the banner grows to the right of it.
    const float icon = hint.Width() / 2;
    if (underCard) {
        // Just under the question, clear of the gauge's marks.
        hint.LeftAnchor() = Anchor::Line(VerticalLine(menu, 2), icon);
        hint.RightAnchor() = Anchor::Line(VerticalLine(menu, 2), icon + hint.Width());
        // The offsets hang the banner from the card's bottom line: a gap of 15 units, then the
        // banner down to 165.
        hint.BottomAnchor() = Anchor::Line(RowLine(menu, Top(-2.45f)), -165);
        hint.TopAnchor() = Anchor::Line(RowLine(menu, Top(-2.45f)), -15);
    } else {
        // In the place of the empty question card.
        hint.LeftAnchor() = Anchor::Line(VerticalLine(menu, 0.15f), icon);
        hint.RightAnchor() = Anchor::Line(VerticalLine(menu, 0.15f), icon + hint.Width());
        // Row -1.65 is the middle of the card, so 75 units each way centre the banner on it.
        hint.BottomAnchor() = Anchor::Line(RowLine(menu, Top(-1.65f)), -75);
        hint.TopAnchor() = Anchor::Line(RowLine(menu, Top(-1.65f)), 75);
    }
}

// Spreads the active bonuses over the bar, and has to run again when one is shown or hidden.
// Hidden bonuses keep their old anchors and take no space.
void GameplayMenuLayout::PlaceBonusButtons(GameplayMenu& menu) {
    std::vector<GamePlayBonusManager*> shown;
    for (GamePlayBonusManager* bonus : menu.bonuses) {
        if (bonus->Owner().ActiveSelf()) {
            shown.push_back(bonus);
        }
    }
    // The stock takes the first column; the buttons share the rest evenly.
    constexpr float first = 1.3f;
    constexpr float last = 6;
    // Three buttons share 4.7 columns, about 1.57 each, with middles near 2.08, 3.65 and 5.22. A
    // single one stands at 3.65. Counting at least one avoids a division by zero when none is
    // shown.
    const float span = (last - first) / static_cast<float>(std::max<std::size_t>(shown.size(), 1));
    for (std::size_t i = 0; i < shown.size(); ++i) {
        auto& slot = static_cast<Widget&>(*shown[i]->Owner().Parent());
        Widget& bar = static_cast<Widget&>(*slot.Parent());
        const float middle = first + span * (static_cast<float>(i) + 0.5f);
        const float half = GamePlayBonusManager::ICON_HEIGHT / 2;
        // The column gives only the middle; the width stays fixed, so the buttons do not stretch
        // when fewer are shown.
        slot.LeftAnchor() = Anchor::Line(VerticalLine(menu, middle), -BONUS_BUTTON_WIDTH / 2);
        slot.RightAnchor() = Anchor::Line(VerticalLine(menu, middle), BONUS_BUTTON_WIDTH / 2);
        slot.BottomAnchor() = Anchor::To(bar, 0.5f, -half);
        slot.TopAnchor() = Anchor::To(bar, 0.5f, half);
    }
}

namespace {

// A line of the grid at a fractional index: between the two whole lines around it.
template <typename LineAt>
std::optional<float> Between(float line, LineAt lineAt) {
    // Rounding down, not towards zero, keeps the fraction positive for a negative line: -0.8 lies
    // 0.2 above line -1.
    const float below = std::floor(line);
    const auto low = lineAt(static_cast<int>(below));
    if (!low) {
        return std::nullopt;
    }
    const float fraction = line - below;
    // A whole line needs no neighbour, so the grid's last line works although there is none after
    // it.
    if (fraction == 0) {
        return low;
    }
    const auto high = lineAt(static_cast<int>(below) + 1);
    if (!high) {
        return std::nullopt;
    }
    return *low + (*high - *low) * fraction;
}

} // namespace

std::function<float()> GameplayMenuLayout::HorizontalLine(const GameplayMenu& menu, Row row) {
    const GameplayMenu* screen = &menu;
    return [screen, row] {
        if (const GridManager* grid = screen->gridManager) {
            const float line =
                row.fromTop ? static_cast<float>(gridaccess::Rows(*grid)) + row.line : row.line;
            if (const auto y = Between(line, [grid](int index) {
                    return gridaccess::HorizontalLineY(*grid, index);
                })) {
                return *y;
            }
        }
        // With no grid, or no such line in it, the screen's height is divided into eleven equal
        // rows.
        const Rect bounds = screen->WorldBounds();
        const float line = row.fromTop ? FALLBACK_ROWS + row.line : row.line;
        return bounds.MinY() + bounds.height * line / FALLBACK_ROWS;
    };
}

// HorizontalLine with the top bar's least height kept. Lines below the top edge that are counted
// from the top all move down by what the bar lacks, so the question card keeps its height and its
// distance from the bar. The top edge itself and lines counted from the bottom stay put, so what
// lies between the two groups, the gauge and the rings, gives up the space.
std::function<float()> GameplayMenuLayout::RowLine(const GameplayMenu& menu, Row row) {
    auto line = HorizontalLine(menu, row);
    if (!row.fromTop || row.line >= 0) {
        return line;
    }
    return [line, barBottom = HorizontalLine(menu, Top(TOP_BAR_LINE)),
            topEdge = HorizontalLine(menu, Top(0))] {
        // With rows of 100 units and the top edge at 1100, the bar's line is at 1020 but has to be
        // at 958, so everything moves down by 62. From 177.5 units a row, 0.8 of a row is already
        // 142 and the shift is 0.
        const float shortfall = std::max(0.0f, barBottom() - (topEdge() - TOP_BAR_MIN_HEIGHT));
        return line() - shortfall;
    };
}

// The same for columns, read afresh at each call and with the same need for the menu to outlive
// it. There is no shift here, and the fallback divides the screen's width by six.
std::function<float()> GameplayMenuLayout::VerticalLine(const GameplayMenu& menu, float line) {
    const GameplayMenu* screen = &menu;
    return [screen, line] {
        if (const GridManager* grid = screen->gridManager) {
            if (const auto x = Between(
                    line, [grid](int index) { return gridaccess::VerticalLineX(*grid, index); })) {
                return *x;
            }
        }
        const Rect bounds = screen->WorldBounds();
        return bounds.MinX() + bounds.width * line / FALLBACK_COLUMNS;
    };
}

} // namespace tavik
