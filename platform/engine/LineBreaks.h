#pragma once

#include <string_view>
#include <vector>

namespace tavik {

// A place where a line of text may end: after the byte at `offset` - 1.
struct LineBreak {
    std::size_t offset = 0;
    // A line break in the text itself ('\n'): the line ends there whatever its width.
    bool mandatory = false;
};

// The places where UTF-8 text may be broken into lines, in order, the text's end included: the
// Unicode line breaking algorithm (ICU's), with French spacing kept whole. French writes a space
// before ; : ? ! » and after «, often a plain one in our texts; a line never breaks there, so no
// line starts with such a mark or ends with «.
std::vector<LineBreak> FindLineBreaks(std::string_view utf8);

} // namespace tavik
