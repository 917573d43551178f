/*
 * Builds the widgets of the tutorial layer from a table of panel descriptions and leaves showing
 * them to the menu. BuildPanels walks PANELS in order, and BuildPanel turns each entry into a
 * hidden FTUEPanel plus an FTUEOverlayStep, whose pointers FTUEOverlayMenu later uses to open,
 * fade and hide it. A popup entry also gets the staged tweens of a PopupOpeningAnimation; the rest
 * have just the fade of the whole panel. Order and names matter beyond this code, since the menu
 * finds a panel by name and decides by its position whether it opens as a popup.
 */
#include "tutorial/FTUEOverlayLayout.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/PositionTween.h"
#include "platform/engine/ScaleTween.h"
#include "presentation/PopupOpeningAnimation.h"
#include "shell/Menu.h"
#include "shell/ShellWidgets.h"
#include "tutorial/FTUEOverlayMenu.h"
#include "tutorial/FTUEPanel.h"

#include <optional>

namespace tavik {

namespace {

using namespace shellstyle;

constexpr double FADE_SECONDS = 0.3;
constexpr double BACKGROUND_SECONDS = 0.2;
constexpr double BODY_SECONDS = 0.35;
constexpr double CONTENT_SECONDS = 0.25;
// One way of the nod, so out and back takes a full second.
constexpr double ARROW_BOB_SECONDS = 0.5;
constexpr float ARROW_SIZE = 110;
constexpr float BUTTON_HEIGHT = 130;
// A light dim: what the panel explains stays in view behind it.
constexpr Color PANEL_DIM{0.03f, 0.09f, 0.16f, 0.45f};

// Which way the arrow points from the panel, and where it stands in the layer.
struct ArrowShape {
    float rotation; // the arrow picture points down; degrees counter-clockwise from there
    Vec2 position;
};
inline constexpr float POINT_DOWN = 0;
inline constexpr float POINT_LEFT = -90;
inline constexpr float POINT_UP = 180;

struct PanelShape {
    // Must be unique, as the menu's lookups stop at the first match.
    const char* name;
    const char* title;
    const char* text;
    // Empty: the panel goes away by what the player does on the screen, not by a button.
    const char* button;
    // The card's centre in the panel, the same space as the arrow's position, so moving a card
    // means moving its arrow too. In the first entry the card's left edge is at 130 - 370 = -240
    // and the arrow's right edge at -310 + 55 = -255, a gap of 15.
    Vec2 position;
    Vec2 size;
    // Over a dimmed screen that takes no tap while the panel shows.
    bool modal;
    std::optional<ArrowShape> arrow;
};

// In the order of OverlaySteps: positions 1 to 4 open as popups with sparkles, the others fade in
// beside what they explain.
const PanelShape PANELS[] = {
    {FTUEOverlayMenu::GAMEPLAY_SCORE_BAR,
     "Votre jauge de points",
     "Chaque anneau demandé fait baisser la jauge. Moins vous prenez d'aide, plus vous gagnez de "
     "points et de récompenses !",
     "COMPRIS",
     {130, 40},
     {740, 620},
     true,
     ArrowShape{POINT_LEFT, {-310, 40}}},
    {FTUEOverlayMenu::GLOBAL_SCORE_BAR,
     "Votre jauge de cadeaux",
     "Les points de chaque mot trouvé remplissent cette jauge. À chaque palier atteint, un cadeau "
     "vous attend !",
     "COMPRIS",
     {0, 150},
     {900, 640},
     true,
     ArrowShape{POINT_DOWN, {0, -240}}},
    {FTUEOverlayMenu::KEY,
     "Les clés",
     "Les mots trouvés rapportent des clés. Gardez-les bien : chaque Mot Indice s'ouvre avec une "
     "clé.",
     "COMPRIS",
     {0, 80},
     {900, 640},
     true,
     ArrowShape{POINT_UP, {0, 480}}},
    {FTUEOverlayMenu::CLUE_SECRET_WORD,
     "Le Mot Secret",
     "Chaque Mot Indice trouvé est un indice du Mot Secret du niveau. Dès deux Mots Indice "
     "trouvés, vous pouvez proposer le Mot Secret !",
     "COMPRIS",
     {0, 100},
     {900, 680},
     true,
     std::nullopt},
    {FTUEOverlayMenu::CLUE_GAMEPLAY_TIMER,
     "Le chrono",
     "Ici, la jauge est un chrono : trouvez le mot avant qu'elle ne soit vide ! Le temps part dès "
     "que vous fermez ce message.",
     "C'EST PARTI !",
     {130, 40},
     {740, 660},
     true,
     ArrowShape{POINT_LEFT, {-310, 40}}},
    {FTUEOverlayMenu::CLUE_BONUS,
     "Le bonus indice",
     "Besoin d'un coup de pouce ? Touchez le bonus indice en bas de l'écran : un second indice "
     "s'affiche.",
     "",
     {0, -120},
     {900, 400},
     false,
     std::nullopt},
    {FTUEOverlayMenu::LETTER_BONUS,
     "Le bonus lettre",
     "Touchez le bonus lettre en bas de l'écran : une lettre de la réponse se dévoile dans les "
     "cases.",
     "",
     {0, -120},
     {900, 400},
     false,
     std::nullopt},
    {FTUEOverlayMenu::RESET_CLUE_GAMEPLAY_SCORE_BAR,
     "Recommencer le mot",
     "Ce bouton vide les cases pour recommencer le mot, mais chaque essai coûte des points à votre "
     "jauge.",
     "COMPRIS",
     {0, 60},
     {900, 580},
     true,
     ArrowShape{POINT_DOWN, {409, -300}}},
};

// Rises past full size and settles back.
AnimationCurve Overshoot() {
    // The peak of 1.06 comes at 0.7 of the run. For the card's growth from 0.6 to 1 over 0.35 s,
    // that is a scale of 0.6 + 0.4 * 1.06 = 1.024 after 0.245 s.
    return AnimationCurve({{0, 0, 0, 3.2f}, {0.7f, 1.06f, 0, 0}, {1, 1, 0, 0}});
}

Tween* FadeIn(Widget& part) {
    return &part.AddComponent<AlphaTween>(0.0f, 1.0f, CONTENT_SECONDS);
}

void AddArrow(FTUEPanel& panel, const ArrowShape& shape) {
    auto& arrow = AddSprite(panel, "Arrow", "arrow_down", {ARROW_SIZE, ARROW_SIZE}, shape.position,
                            Color::White(), 16);
    arrow.SetLocalRotation(shape.rotation);
    // The arrow nods towards what it points at.
    const Vec2 towards = Vec2{0, -1}.Rotated(shape.rotation) * 22.0f;
    // Pointing left from {-310, 40}, the nod runs to {-332, 40}: {0, -1} turned by -90 degrees is
    // {-1, 0}, stretched to 22.
    auto& nod = arrow.AddComponent<PositionTween>(shape.position, shape.position + towards,
                                                  ARROW_BOB_SECONDS);
    nod.SetStyle(TweenStyle::PingPong);
    nod.SetCurve(AnimationCurve::EaseInOut());
    nod.PlayForward();
}

FTUEOverlayStep BuildPanel(Menu& overlay, const PanelShape& shape, bool popup) {
    auto& panel = overlay.AddChild<FTUEPanel>(shape.name);
    panel.SetAnchor(overlay);
    panel.SetAlpha(0);
    FTUEOverlayStep step;
    step.name = shape.name;
    step.panel = &panel;
    step.tween = &panel.AddComponent<AlphaTween>(0.0f, 1.0f, FADE_SECONDS);

    Widget* dim = nullptr;
    if (shape.modal) {
        dim = &AddTapBlocker(panel, "Background", PANEL_DIM, 0);
    }
    const float w = shape.size.x;
    const float h = shape.size.y;
    auto& body =
        AddSprite(panel, "Popup", "popup_frame", shape.size, shape.position, Color::White(), 10);
    body.SetType(SpriteType::Sliced);
    auto& effect = body.AddChild<Widget>("Effect");
    // Keeps 30 clear of each edge. The menu takes this size as the sparkles' emission box, so a
    // 900 by 640 card gets 840 by 580.
    effect.SetSize(w - 60, h - 60);
    effect.SetDepth(11);
    step.effect = &effect;

    // The mascot peeks over the card's top-left corner, behind it.
    auto& mascot = AddSprite(body, "Mascot", "mascot_neutre", {200, 200},
                             {-w / 2 + 110, h / 2 + 62}, Color::White(), 9);
    // Reads the first character, so an entry without a button needs an empty string, never
    // nullptr.
    const bool hasButton = shape.button[0] != '\0';
    const float titleY = h / 2 - 85;
    panel.FTUETitle =
        &AddLabel(body, "FTUETitle", shape.title, 54, ACCENT_DARK, {w - 250, 80}, {0, titleY}, 12);
    // On a 620 high card with a button, the title is at 225 and the text runs from 170 down to
    // -120, 25 above the button's top edge at -145. On a 400 high card without one, it runs from
    // 60 down to -160.
    const float textTop = titleY - 55;
    const float textBottom = hasButton ? -h / 2 + BUTTON_HEIGHT + 60 : -h / 2 + 40;
    panel.FTUELabel =
        &AddLabel(body, "FTUELabel", shape.text, 48, INK, {w - 110, textTop - textBottom},
                  {0, (textTop + textBottom) / 2}, 12);
    panel.FTUELabel->SetFace(TEXT_FACE);
    panel.FTUELabel->SetMinFontSize(30);
    std::vector<Widget*> buttons;
    if (hasButton) {
        panel.FTUEButton = &AddButton(body, "FTUEButton", shape.button, ButtonRole::Primary,
                                      {520, BUTTON_HEIGHT}, {0, -h / 2 + 100}, 14);
        buttons.push_back(panel.FTUEButton);
    }
    if (shape.arrow) {
        AddArrow(panel, *shape.arrow);
    }
    if (popup) {
        auto& opening = panel.AddComponent<PopupOpeningAnimation>();
        if (dim != nullptr) {
            // Ends at the dim's own alpha, not at 1, which would hide the screen behind the panel.
            opening.backgroundTween =
                &dim->AddComponent<AlphaTween>(0.0f, dim->Alpha(), BACKGROUND_SECONDS);
        }
        auto& grow = body.AddComponent<ScaleTween>(Vec2{0.6f, 0.6f}, Vec2{1, 1}, BODY_SECONDS);
        grow.SetCurve(Overshoot());
        opening.popupBackgroundTween = &grow;
        // The title has no tween of its own and grows with the card; the arrow hangs on the panel,
        // not the card, and so does not scale.
        opening.popupSpriteTween = FadeIn(mascot);
        opening.popupTextTween = FadeIn(*panel.FTUELabel);
        for (Widget* button : buttons) {
            opening.buttonsTween.push_back(FadeIn(*button));
        }
        step.opening = &opening;
    }
    // Left active, a modal panel could block taps even at alpha 0.
    panel.SetActive(false);
    return step;
}

} // namespace

std::vector<FTUEOverlayStep> FTUEOverlayLayout::BuildPanels(Menu& overlay) {
    std::vector<FTUEOverlayStep> steps;
    int position = 0;
    for (const PanelShape& shape : PANELS) {
        // Has to agree with FTUEOverlayMenu::IsPopup on these positions, so an entry inserted
        // before them shifts both. A panel without an opening falls back to the plain fade.
        const bool popup = position >= 1 && position <= 4;
        steps.push_back(BuildPanel(overlay, shape, popup));
        ++position;
    }
    return steps;
}

Button& FTUEOverlayLayout::BuildLeaveButton(Menu& overlay) {
    // The look of the screens' own close button, whose place it takes while the tutorial runs.
    auto& leave = overlay.AddChild<Button>("LeaveButton");
    leave.SetSpriteName("button_round");
    leave.SetSize(120, 120);
    leave.SetNormalColor(Color::White());
    leave.SetPressedColor(Color::FromBytes(220, 230, 240));
    // Above the panels, whose depths reach 16, and below the hands at 40.
    leave.SetDepth(30);
    auto& cross = AddSprite(leave, "Icon", "cross", {64, 64}, {}, ROSE, 31);
    // Fractions of the button let the cross follow when PlaceLeaveButton resizes it. At 120 it
    // spans 30 to 90 across and 32.4 to 92.4 up, so it sits 2.4 above the middle.
    cross.LeftAnchor() = Anchor::To(leave, 0.25f);
    cross.RightAnchor() = Anchor::To(leave, 0.75f);
    cross.BottomAnchor() = Anchor::To(leave, 0.27f);
    cross.TopAnchor() = Anchor::To(leave, 0.77f);
    return leave;
}

} // namespace tavik
