#pragma once
// The game's texts are UTF-8; the terminal draws them one character to a cell.

#include <string>

namespace app {

// The character starting at text[at], advancing at past it; a malformed sequence gives U+FFFD
// and advances one byte.
inline char32_t NextCodePoint(const std::string& text, size_t& at) {
    const unsigned char b0 = static_cast<unsigned char>(text[at]);
    const int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
    if (extra == 0) return text[at++];
    if (extra < 0 || at + static_cast<size_t>(extra) >= text.size()) {
        ++at;
        return U'\uFFFD';
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((b & 0xC0) != 0x80) {
            ++at;
            return U'\uFFFD';
        }
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++at;
        return U'\uFFFD';
    }
    at += static_cast<size_t>(extra) + 1;
    return c;
}

inline int CodePointCount(const std::string& text) {
    int n = 0;
    for (size_t at = 0; at < text.size(); ++n) NextCodePoint(text, at);
    return n;
}

// The byte length of text's first n characters.
inline size_t Utf8Prefix(const std::string& text, int n) {
    size_t at = 0;
    for (int i = 0; i < n && at < text.size(); ++i) NextCodePoint(text, at);
    return at;
}

inline void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace app
