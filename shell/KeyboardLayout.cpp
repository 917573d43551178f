/*
 * Builds the on-screen keyboard as a tree of widgets under one panel. Build lays down the backdrop
 * and the typed-text field, then turns each row of LetterRows into a row widget filled with keys,
 * and last attaches the manager and hands it the label to type into. Positions are anchors given
 * as shares of the parent plus a fixed offset, so the keys follow the panel's size. Within a row,
 * places are counted in units, which lets letters and wider command keys share one pitch.
 */
#include "shell/KeyboardLayout.h"

#include "platform/engine/Label.h"
#include "platform/engine/Panel.h"
#include "platform/engine/Sprite.h"
#include "shell/GradientBackground.h"
#include "shell/ShellWidgets.h"
#include "shell/VirtualKeyBoardManager.h"
#include "shell/VirtualKeyboardKey.h"

namespace tavik {

namespace {

using namespace shellstyle;

constexpr float KEY_GAP = 6;
constexpr float SIDE_MARGIN = 10;
// Shares of the panel's height: the typed text, then the four rows of keys.
constexpr float DISPLAY_SHARE = 0.17f;
constexpr float BOTTOM_MARGIN_SHARE = 0.02f;
// What the text and the bottom margin leave, split in four: (1 − 0.17 − 0.02) / 4 = 0.2025 of the
// panel's height. The 4 must match the number of rows in LetterRows.
constexpr float ROW_SHARE = (1 - DISPLAY_SHARE - BOTTOM_MARGIN_SHARE) / 4;

constexpr Color KEY_INK = INK;
constexpr Color ACCENT_KEY_TINT = Color::FromBytes(226, 240, 251);
constexpr Color REMOVE_TINT = Color::FromBytes(250, 226, 214);

// A key placed across [from, to) units of a row of `units` units.
VirtualKeyboardKey& AddKey(Widget& row, const std::string& value, float from, float to, float units,
                           Color tint) {
    // The value is passed twice, as the node's name and as the key's value, so the two stay the
    // same.
    auto& key = row.AddChild<VirtualKeyboardKey>(value, value);
    key.SetSpriteName("keyboard_key");
    key.SetType(SpriteType::Sliced);
    key.SetNormalColor(tint);
    // Hover goes 40 percent of the way to white, so a white key does not change on hover; pressing
    // blends it towards the accent colour.
    key.SetHoverColor(Color::Lerp(tint, Color::White(), 0.4f));
    key.SetPressedColor(Color::Lerp(tint, ACCENT, 0.35f));
    key.SetTransitionDuration(0.05);
    key.SetDepth(52);
    // Each side gives up half the gap, so neighbours end up a full KEY_GAP apart. In a row of 10
    // units, the key from 2 to 3 spans 0.2 to 0.3 of the width, less 3 at each end.
    key.LeftAnchor() = Anchor::To(row, from / units, KEY_GAP / 2);
    key.RightAnchor() = Anchor::To(row, to / units, -KEY_GAP / 2);
    key.BottomAnchor() = Anchor::To(row, 0, KEY_GAP / 2);
    key.TopAnchor() = Anchor::To(row, 1, -KEY_GAP / 2);
    // The caption is the key's first label; it shows the value.
    auto& caption = AddLabel(key, "Value", value, 56, KEY_INK, {60, 60}, {}, 53);
    caption.SetAnchor(key, 4, 14, -4, -6);
    return key;
}

// A key whose value is a word of the keyboard's own ("REMOVE", "SUBMIT"): its value label stays
// hidden behind what the player reads.
VirtualKeyboardKey& AddCommandKey(Widget& row, const std::string& value, const std::string& shown,
                                  float fontSize, float from, float to, float units, Color tint,
                                  Color ink) {
    // AddKey has to run first: it creates the "Value" label found by name on the next line, and it
    // keeps that label ahead of the visible caption in the key's children.
    auto& key = AddKey(row, value, from, to, units, tint);
    key.FindAs<Label>("Value")->SetActive(false);
    auto& caption = AddLabel(key, "Caption", shown, fontSize, ink, {60, 60}, {}, 53);
    caption.SetAnchor(key, 6, 14, -6, -6);
    return key;
}

Widget& AddRow(Panel& panel, int index) {
    auto& row = panel.AddChild<Widget>("Row" + std::to_string(index));
    // Row 0 starts right under the text at 0.83 and ends at 0.6275; row 3 runs from 0.2225 down to
    // 0.02, which is the bottom margin.
    const float top = 1 - DISPLAY_SHARE - ROW_SHARE * static_cast<float>(index);
    row.LeftAnchor() = Anchor::To(panel, 0, SIDE_MARGIN);
    row.RightAnchor() = Anchor::To(panel, 1, -SIDE_MARGIN);
    row.TopAnchor() = Anchor::To(panel, top);
    row.BottomAnchor() = Anchor::To(panel, top - ROW_SHARE);
    return row;
}

} // namespace

const std::vector<std::vector<std::string>>& KeyboardLayout::LetterRows() {
    // Built on the first call and shared afterwards, so the returned reference stays valid for the
    // rest of the program.
    static const std::vector<std::vector<std::string>> rows = {
        {"É", "È", "Ê", "Ë", "À", "Â", "Ç", "Î", "Ï", "Ô", "Û", "Ù", "Œ"},
        {"A", "Z", "E", "R", "T", "Y", "U", "I", "O", "P"},
        {"Q", "S", "D", "F", "G", "H", "J", "K", "L", "M"},
        {"W", "X", "C", "V", "B", "N"},
    };
    return rows;
}

VirtualKeyBoardManager& KeyboardLayout::Build(Panel& panel) {
    auto& backdrop = panel.AddChild<GradientBackground>("Background");
    backdrop.SetColors(Color::FromBytes(36, 97, 140), Color::FromBytes(18, 54, 80));
    backdrop.SetAnchor(panel);
    // Depths stack the keyboard: backdrop 50, text field 51, typed text and keys 52, captions 53.
    // A new element needs a depth that fits this order.
    backdrop.SetDepth(50);

    auto& field = AddSprite(panel, "Display", "card", {100, 100}, {}, Color::White(), 51);
    field.SetType(SpriteType::Sliced);
    field.LeftAnchor() = Anchor::To(panel, 0, 40);
    field.RightAnchor() = Anchor::To(panel, 1, -40);
    field.TopAnchor() = Anchor::To(panel, 1, -16);
    field.BottomAnchor() = Anchor::To(panel, 1 - DISPLAY_SHARE, 6);
    auto& typed = AddLabel(field, "LabelToSubmit", "", 64, INK, {100, 100}, {}, 52);
    typed.SetAnchor(field, 30, 10, -30, -6);

    const auto& rows = LetterRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Widget& row = AddRow(panel, static_cast<int>(r));
        const bool accents = r == 0;
        // The last row carries the two command keys after its letters, on the same pitch.
        const float units = r == 3 ? 10 : static_cast<float>(rows[r].size());
        for (std::size_t k = 0; k < rows[r].size(); ++k) {
            AddKey(row, rows[r][k], static_cast<float>(k), static_cast<float>(k + 1), units,
                   accents ? ACCENT_KEY_TINT : Color::White());
        }
        if (r == 3) {
            AddCommandKey(row, VirtualKeyBoardManager::REMOVE, "⌫", 60, 6, 7.5f, units, REMOVE_TINT,
                          KEY_INK);
            // The keyboard's lead action wears the primary button's colours.
            const ButtonLook primary = LookOf(ButtonRole::Primary);
            auto& submit = AddCommandKey(row, VirtualKeyBoardManager::SUBMIT, "VALIDER", 44, 7.5f,
                                         10, units, primary.face, primary.label);
            // Replaces the lighter hover colour set by AddKey, so this key keeps its face colour
            // under the pointer.
            submit.SetHoverColor(primary.face);
        }
    }

    auto& manager = panel.AddComponent<VirtualKeyBoardManager>();
    // The manager only points at the label, which belongs to the field in the panel's tree, so the
    // field must stay as long as the manager uses it.
    manager.LabelToSubmit = &typed;
    return manager;
}

} // namespace tavik
