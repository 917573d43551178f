#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

// The French texts of the game by term ("InfoMenu/SoundOn" → "Son activé"). Read from a flat JSON
// object; texts keep their parameters unresolved (see ParameterText).
class TextTable {
public:
    TextTable() = default;

    // Reads a flat JSON object of term → text. Every problem is logged as an error naming
    // sourceName: a syntax error (with its line and column) leaves the table empty; an entry whose
    // text is not a string is skipped; of a term given twice the last text is kept.
    static TextTable Parse(std::string_view document, const std::string& sourceName);

    // Parse of the whole file; a file that cannot be read is logged and gives an empty table.
    static TextTable Load(const std::string& path);

    // The text of a term, or null when the table lacks it.
    const std::string* Find(std::string_view term) const;
    bool Contains(std::string_view term) const { return Find(term) != nullptr; }

    // Adds or replaces one entry.
    void Set(std::string term, std::string text);

    std::size_t Size() const { return texts.size(); }
    bool Empty() const { return texts.empty(); }
    // Every term, in alphabetical order.
    std::vector<std::string> Terms() const;

private:
    std::map<std::string, std::string, std::less<>> texts;
};

} // namespace tavik
