/*
 * Checks the form of web and mail links by their text alone, and escapes bytes for use inside a
 * link. Nothing is looked up or decoded.
 */
#include "platform/browser/BrowserLinks.h"

#include <algorithm>
#include <cctype>

namespace tavik {
namespace {

// The prefix must be given in lower case, as only the text is lowered. The cast matters because
// tolower is undefined for negative char values.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsUnreserved(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithIgnoringCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
        return false;
    }
    for (const char c : url) {
        const auto byte = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up, as in UTF-8 text, pass.
        if (byte <= ' ' || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string PercentEncode(std::string_view bytes, std::string_view keep) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || keep.find(c) != std::string_view::npos) {
            out += c;
        } else {
            // The high half of the byte comes first: a space, 0x20, becomes "%20". A percent sign
            // is escaped too unless keep holds it, so encoding twice changes the text.
            out += '%';
            out += HEX[byte >> 4];
            out += HEX[byte & 0x0F];
        }
    }
    return out;
}

bool IsMailLink(std::string_view link) {
    if (!StartsWithIgnoringCase(link, "mailto:")) {
        return false;
    }
    // Up to the fields (npos - 7 still runs to the end).
    const std::string_view address = link.substr(7, link.find('?') - 7);
    if (address.empty()) {
        return false;
    }
    return std::none_of(link.begin(), link.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= ' ' || byte == 0x7F;
    });
}

} // namespace tavik
