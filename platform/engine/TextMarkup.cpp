/*
 * Splits label text into plain and superscript runs with one scan for '['. ParseMarkup flushes the
 * text gathered so far at each tag and then switches style; StripMarkup joins the resulting runs,
 * so both read tags alike.
 */
#include "platform/engine/TextMarkup.h"

namespace tavik {

namespace {
constexpr std::string_view OPEN_TAG = "[sup]";
constexpr std::string_view CLOSE_TAG = "[/sup]";

// Dropping empty pieces and merging equal styles here lets the parser flush at every tag without
// checking, even at a repeated or stray one.
void Append(std::vector<TextRun>& runs, std::string_view text, bool superscript) {
    if (text.empty()) {
        return;
    }
    if (!runs.empty() && runs.back().superscript == superscript) {
        runs.back().text += text;
    } else {
        runs.push_back({std::string(text), superscript});
    }
}
} // namespace

std::vector<TextRun> ParseMarkup(std::string_view text) {
    // Tags are ASCII, and ASCII bytes never occur inside a multi-byte UTF-8 character, so a
    // byte search cannot cut a character.
    std::vector<TextRun> runs;
    bool superscript = false;
    // start marks the first byte not yet flushed, at the place to search from.
    std::size_t start = 0;
    std::size_t at = 0;
    while ((at = text.find('[', at)) != std::string_view::npos) {
        const std::string_view rest = text.substr(at);
        if (rest.starts_with(OPEN_TAG)) {
            Append(runs, text.substr(start, at - start), superscript);
            superscript = true;
            at += OPEN_TAG.size();
            start = at;
        } else if (rest.starts_with(CLOSE_TAG)) {
            Append(runs, text.substr(start, at - start), superscript);
            superscript = false;
            at += CLOSE_TAG.size();
            start = at;
        } else {
            // Only the search moves on, so the bracket stays in the pending text: "a[b[sup]c"
            // gives "a[b" and a superscript "c".
            ++at;
        }
    }
    Append(runs, text.substr(start), superscript);
    return runs;
}

std::string StripMarkup(std::string_view text) {
    std::string plain;
    for (const TextRun& run : ParseMarkup(text)) {
        plain += run.text;
    }
    return plain;
}

} // namespace tavik
