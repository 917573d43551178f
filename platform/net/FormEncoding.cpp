/*
 * Turns form fields into a URL-encoded body and back. EncodeForm escapes names and values byte by
 * byte, so a '&', '=' or '%' inside them cannot be taken for a separator; DecodeForm therefore
 * splits the raw text first and unescapes each part afterwards. One broken escape fails the whole
 * decoding.
 */
#include "platform/net/FormEncoding.h"

#include "platform/HexDigit.h"

namespace tavik {
namespace {

bool IsKept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

void AppendEscaped(std::string& out, std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    for (const char ch : text) {
        // Plain char may be signed: byte 0xE9 would turn negative and index outside HEX; as
        // unsigned it gives %E9.
        const auto c = static_cast<unsigned char>(ch);
        if (IsKept(c)) {
            out += ch;
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 0x0F];
        }
    }
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] != '%') {
            out += text[i];
        } else {
            // Two digits must follow: in "a%4" the '%' is at 1 and 1 + 2 reaches the size 3, so
            // the text is refused.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexDigitValue(text[i + 1]);
            const int low = HexDigitValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return out;
}

} // namespace

std::string EncodeForm(const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        // Even a field with an empty name and value leaves a '=', so the body is empty only before
        // the first field.
        if (!body.empty()) {
            body += '&';
        }
        AppendEscaped(body, name);
        body += '=';
        AppendEscaped(body, value);
    }
    return body;
}

std::optional<HttpFields> DecodeForm(std::string_view body) {
    HttpFields fields;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        if (end == std::string_view::npos) {
            end = body.size();
        }
        const std::string_view pair = body.substr(start, end - start);
        start = end + 1;
        if (pair.empty()) {
            continue;
        }
        const std::size_t equals = pair.find('=');
        // With no '=', npos makes substr take the whole pair: "flag" becomes a name with an empty
        // value.
        auto name = Unescape(pair.substr(0, equals));
        auto value = Unescape(equals == std::string_view::npos ? std::string_view{}
                                                               : pair.substr(equals + 1));
        if (!name || !value) {
            return std::nullopt;
        }
        fields.emplace_back(std::move(*name), std::move(*value));
    }
    return fields;
}

} // namespace tavik
