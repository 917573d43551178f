#include "platform/engine/LineBreaks.h"

#include <array>
#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/utext.h>

namespace tavik {

namespace {

constexpr std::array<std::string_view, 5> MARKS_AFTER_SPACE = {";", ":", "?", "!", "»"};
constexpr std::string_view OPENING_QUOTE = "«";

// ICU's iterator is costly to make and not shared between threads: one per thread, made once.
icu::BreakIterator* LineIterator() {
    thread_local const std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createLineInstance(icu::Locale::getFrench(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

bool IsSpace(char c) {
    return c == ' ';
}

// A break after spaces that a French mark follows, or after « and its spaces, would leave the
// mark alone at a line's edge.
bool BreaksFrenchSpacing(std::string_view text, std::size_t offset) {
    if (offset == 0 || offset >= text.size() || !IsSpace(text[offset - 1])) {
        return false;
    }
    const std::string_view after = text.substr(offset);
    for (std::string_view mark : MARKS_AFTER_SPACE) {
        if (after.starts_with(mark)) {
            return true;
        }
    }
    std::size_t end = offset;
    while (end > 0 && IsSpace(text[end - 1])) {
        --end;
    }
    return text.substr(0, end).ends_with(OPENING_QUOTE);
}

// Without ICU, lines still break after spaces and at '\n'.
std::vector<LineBreak> BreaksAtSpaces(std::string_view text) {
    std::vector<LineBreak> breaks;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool space = IsSpace(text[i]) && (i + 1 == text.size() || !IsSpace(text[i + 1]));
        if (text[i] == '\n' || space) {
            breaks.push_back({i + 1, text[i] == '\n'});
        }
    }
    return breaks;
}

} // namespace

std::vector<LineBreak> FindLineBreaks(std::string_view utf8) {
    std::vector<LineBreak> breaks;
    icu::BreakIterator* iterator = LineIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText* text = iterator == nullptr ? nullptr
                                      : utext_openUTF8(nullptr, utf8.data(),
                                                       static_cast<int64_t>(utf8.size()), &status);
    if (text == nullptr || U_FAILURE(status)) {
        breaks = BreaksAtSpaces(utf8);
    } else {
        iterator->setText(text, status);
        // The iterator's offsets are byte offsets into the UTF-8 text.
        for (int32_t at = iterator->following(0);
             U_SUCCESS(status) && at != icu::BreakIterator::DONE; at = iterator->next()) {
            const auto offset = static_cast<std::size_t>(at);
            if (BreaksFrenchSpacing(utf8, offset)) {
                continue;
            }
            const bool mandatory = iterator->getRuleStatus() >= UBRK_LINE_HARD;
            breaks.push_back({offset, mandatory});
        }
        utext_close(text);
    }
    if (breaks.empty() || breaks.back().offset != utf8.size()) {
        breaks.push_back({utf8.size(), false});
    }
    return breaks;
}

} // namespace tavik
