/*
 * Finds how strongly each text label of a drawn frame stands out from its background. The
 * constructor groups the text commands by node and gives each group a probe colour and a layer;
 * BareList and ProbeList turn these into draw lists for the caller to render. Measure then finds a
 * label's pixels by probe colour and compares the screenshot with the bare picture of the label's
 * layer. Groups and commands refer to each other by index into the stored list, so its order must
 * not change after construction.
 */
#include "platform/headless/ContrastAudit.h"

#include "platform/engine/AlphaTween.h"
#include "platform/engine/Button.h"
#include "platform/engine/ColorContrast.h"
#include "platform/engine/Node.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace tavik {

namespace {

constexpr std::uint32_t RGB_MASK = 0xffffffu;

// Linear light of each sRGB byte value.
const std::array<double, 256>& LinearChannels() {
    // Built once, on the first call, so that measuring a picture costs table lookups instead of a
    // conversion per channel and pixel.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values{};
        for (int i = 0; i < 256; ++i) {
            values[static_cast<std::size_t>(i)] = SrgbToLinear(i / 255.0);
        }
        return values;
    }();
    return table;
}

double Luminance(std::uint32_t rgb) {
    const auto& linear = LinearChannels();
    return 0.2126 * linear[(rgb >> 16) & 255u] + 0.7152 * linear[(rgb >> 8) & 255u] +
           0.0722 * linear[rgb & 255u];
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that merely touch do not overlap: one from x = 0
    // to 10 and one starting at x = 10 are apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// On a disabled button, or one still fading between the colours of two states.
bool OnInactiveButton(const Node* node) {
    for (; node != nullptr; node = node->Parent()) {
        if (const auto* button = dynamic_cast<const Button*>(node)) {
            // The nearest button above the node decides; buttons further up are not asked.
            return button->State() == ButtonState::Disabled || button->InTransition();
        }
    }
    return false;
}

// At half strength or less, the game's mark of what is not available (a locked level, a used
// ring, a clue not found yet); or part of the way through a fade of its own or of a parent, a
// moment the screenshot caught rather than what the player is given to read.
bool Faded(const Node* node, float alpha) {
    if (alpha <= ContrastAudit::INACTIVE_ALPHA) {
        return true;
    }
    if (alpha >= 0.99f) {
        return false;
    }
    // Between the two limits the opacity alone does not tell: a label resting at 0.8 is still
    // measured, unless an enabled fade sits on it or on an ancestor.
    for (; node != nullptr; node = node->Parent()) {
        for (const AlphaTween* fade : node->GetComponents<AlphaTween>()) {
            if (fade->IsEnabled()) {
                return true;
            }
        }
    }
    return false;
}

Color FromRgb(std::uint32_t rgb) {
    return Color::FromBytes(static_cast<int>((rgb >> 16) & 255u),
                            static_cast<int>((rgb >> 8) & 255u), static_cast<int>(rgb & 255u));
}

} // namespace

double PixelContrast(std::uint32_t a, std::uint32_t b) {
    const double la = Luminance(a & RGB_MASK);
    const double lb = Luminance(b & RGB_MASK);
    // The lighter colour goes on top, so the order of the arguments does not matter: equal colours
    // give 1, black and white 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ContrastAudit::ContrastAudit(const DrawList& drawn) : list(drawn) {
    groupOfCommand.assign(list.size(), -1);
    std::map<const Node*, int> groupOfNode;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& command = list[i];
        // Skipped commands keep group -1, so they stay in every bare list and keep their colour in
        // the probe list.
        if (command.kind != DrawCommand::Kind::Text || command.color.a <= 0 ||
            command.text.empty()) {
            continue;
        }
        // Without a node, each line stands alone.
        const auto found =
            command.node != nullptr ? groupOfNode.find(command.node) : groupOfNode.end();
        int group = 0;
        if (found != groupOfNode.end()) {
            group = found->second;
        } else {
            // The first command of a node settles `inactive` for the whole group; later lines of
            // that node do not change it.
            group = static_cast<int>(groups.size());
            groups.push_back(
                {command.node,
                 {},
                 0,
                 0,
                 false,
                 OnInactiveButton(command.node) || Faded(command.node, command.color.a)});
            if (command.node != nullptr) {
                groupOfNode.emplace(command.node, group);
            }
        }
        groups[static_cast<std::size_t>(group)].commands.push_back(i);
        groupOfCommand[i] = group;
    }

    // Distinct probe colours, spread over the cube so that an anti-aliased edge blending one
    // with its background hardly ever lands exactly on another.
    std::unordered_set<std::uint32_t> used;
    std::uint32_t seed = 0;
    for (Group& group : groups) {
        do {
            // The unsigned sum wraps around. The first seed, 0x9e3779b1, gives the probe 0x9e3779;
            // black and colours already used are passed over for the next seed.
            seed += 0x9e3779b1u;
            group.probe = (seed >> 8) & RGB_MASK;
        } while (group.probe == 0 || !used.insert(group.probe).second);
    }

    const auto joined = [this](const Group& group) {
        std::string text;
        for (const std::size_t i : group.commands) {
            text += list[i].text;
        }
        return text;
    };
    const auto over = [this](const Group& below, const Group& above) {
        for (const std::size_t b : below.commands) {
            for (const std::size_t a : above.commands) {
                // A later command is drawn over an earlier one, so only a higher index can cover.
                if (a > b && Overlap(list[a].rect, list[b].rect)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Going from last to first means the layers of the groups over this one are already final.
    // Three labels stacked on one another get layers 2, 1 and 0 from the bottom up, and so need
    // three passes.
    for (std::size_t g = groups.size(); g-- > 0;) {
        for (std::size_t h = g + 1; h < groups.size(); ++h) {
            if (over(groups[g], groups[h])) {
                groups[g].layer = std::max(groups[g].layer, groups[h].layer + 1);
                groups[g].shadow = groups[g].shadow || joined(groups[g]) == joined(groups[h]);
            }
        }
        // Shadows and inactive labels are not measured, so their layers ask for no further
        // background picture.
        if (!groups[g].shadow && !groups[g].inactive) {
            passes = std::max(passes, groups[g].layer + 1);
        }
    }
}

DrawList ContrastAudit::BareList(int pass) const {
    DrawList bare;
    bare.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int group = groupOfCommand[i];
        // Pass 0 takes away the labels of layer 0, pass 1 those of layers 0 and 1, and so on;
        // deeper text stays as background.
        if (group < 0 || groups[static_cast<std::size_t>(group)].layer > pass) {
            bare.push_back(list[i]);
        }
    }
    return bare;
}

DrawList ContrastAudit::ProbeList() const {
    DrawList probe = list;
    for (std::size_t i = 0; i < probe.size(); ++i) {
        const int group = groupOfCommand[i];
        if (group >= 0) {
            probe[i].color = FromRgb(groups[static_cast<std::size_t>(group)].probe);
        }
    }
    return probe;
}

std::vector<LabelContrast> ContrastAudit::Measure(const RgbPicture& shot,
                                                  const std::vector<RgbPicture>& bares,
                                                  const RgbPicture& probe) const {
    std::unordered_map<std::uint32_t, std::size_t> groupOfProbe;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        groupOfProbe.emplace(groups[g].probe, g);
    }
    std::vector<std::vector<float>> ratios(groups.size());
    const std::size_t count = probe.pixels.size();
    // `passes` is at least 1, so past this check bares[0] exists. Pictures that do not fit
    // together give an empty result, the same as a frame with nothing to measure.
    if (bares.size() < static_cast<std::size_t>(passes) || shot.pixels.size() != count) {
        return {};
    }
    for (const RgbPicture& bare : bares) {
        if (bare.pixels.size() != count) {
            return {};
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t seen = probe.pixels[i] & RGB_MASK;
        // Equal pixels show no label here, so a background that happens to have a probe colour is
        // not counted as text.
        if (seen == (bares[0].pixels[i] & RGB_MASK)) {
            continue;
        }
        const auto found = groupOfProbe.find(seen);
        // Blended edge pixels normally match no probe and drop out here.
        if (found == groupOfProbe.end()) {
            continue;
        }
        const Group& group = groups[found->second];
        // This has to come before the lookup in `bares`: the layer of a skipped group may lie
        // beyond the passes that were counted.
        if (group.shadow || group.inactive) {
            continue;
        }
        const std::uint32_t behind = bares[static_cast<std::size_t>(group.layer)].pixels[i];
        ratios[found->second].push_back(static_cast<float>(PixelContrast(shot.pixels[i], behind)));
    }

    std::vector<LabelContrast> measured;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        std::vector<float>& values = ratios[g];
        if (values.size() < MIN_PIXELS) {
            continue;
        }
        LabelContrast label;
        const Group& group = groups[g];
        label.path = group.node != nullptr ? group.node->Path() : std::string();
        for (const std::size_t i : group.commands) {
            label.text += (label.text.empty() ? "" : "\n") + list[i].text;
            label.fontSize = std::max(label.fontSize, list[i].fontSize);
        }
        // The value one twentieth of the way up the sorted ratios: index 10 of 200 values, index 0
        // (the lowest) of 12. nth_element puts just that one in place, which is cheaper than a
        // full sort.
        const auto at = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 20);
        std::nth_element(values.begin(), at, values.end());
        label.ratio = *at;
        // The largest line of a label decides which limit holds for all of it.
        label.required = label.fontSize >= LARGE_TEXT_SIZE ? LARGE_RATIO : NORMAL_RATIO;
        label.pixels = values.size();
        measured.push_back(std::move(label));
    }
    std::sort(measured.begin(), measured.end(),
              [](const LabelContrast& a, const LabelContrast& b) { return a.ratio < b.ratio; });
    return measured;
}

} // namespace tavik
