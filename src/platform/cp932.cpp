// CP932 (Shift-JIS) conversion. Decoding goes through a table built once from iconv, so a text
// is walked character by character (a trail byte may be 0x5C) without an iconv call per string.
#include "platform/cp932.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <vector>

namespace plat {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool is_trail(unsigned char c) {
    return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

struct DecodeTable {
    std::array<char32_t, 256> single{};  // 0: no character
    std::vector<char32_t> pair;          // indexed lead << 8 | trail; 0: no character
};

// iconv_open reports failure as the handle (iconv_t)-1; compared as an integer, so no pointer is
// made from a number.
bool iconv_failed(iconv_t cd) {
    return reinterpret_cast<std::intptr_t>(cd) == -1;
}

// One code through iconv: the code point when the bytes form exactly one character.
char32_t iconv_one(iconv_t cd, const unsigned char* bytes, size_t count) {
    char in[2] = {static_cast<char>(bytes[0]), count > 1 ? static_cast<char>(bytes[1]) : '\0'};
    char32_t out[2] = {0, 0};
    char* inp = in;
    size_t inleft = count;
    char* outp = reinterpret_cast<char*>(out);
    size_t outleft = sizeof(out);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inp, &inleft, &outp, &outleft) == static_cast<size_t>(-1) || inleft != 0 ||
        outleft != sizeof(out) - sizeof(char32_t)) {
        return 0;
    }
    return out[0];
}

const DecodeTable& decode_table() {
    static DecodeTable table;
    static std::once_flag once;
    std::call_once(once, [] {
        table.pair.assign(65536, 0);
        iconv_t cd = iconv_open("UTF-32LE", "CP932");
        if (iconv_failed(cd)) {
            // Without iconv's table only ASCII can be read.
            for (int c = 0; c < 0x80; ++c) {
                table.single[c] = static_cast<char32_t>(c);
            }
            return;
        }
        for (int c = 0; c < 256; ++c) {
            if (cp932_is_lead(static_cast<unsigned char>(c))) {
                continue;
            }
            const unsigned char b = static_cast<unsigned char>(c);
            table.single[c] = c == 0 ? 0 : iconv_one(cd, &b, 1);
        }
        for (int lead = 0x81; lead <= 0xFC; ++lead) {
            if (!cp932_is_lead(static_cast<unsigned char>(lead))) {
                continue;
            }
            for (int trail = 0x40; trail <= 0xFC; ++trail) {
                if (!is_trail(static_cast<unsigned char>(trail))) {
                    continue;
                }
                const unsigned char b[2] = {static_cast<unsigned char>(lead),
                                            static_cast<unsigned char>(trail)};
                table.pair[(lead << 8) | trail] = iconv_one(cd, b, 2);
            }
        }
        iconv_close(cd);
    });
    return table;
}

// Bytes of the (possibly malformed) UTF-8 character at the start of `s`: the lead byte and the
// continuation bytes that follow it, so a broken sequence never swallows the next character.
size_t utf8_char_bytes(const char* s, size_t left) {
    const auto c = static_cast<unsigned char>(s[0]);
    size_t want = 1;
    if (c >= 0xF0 && c <= 0xF4) {
        want = 4;
    } else if (c >= 0xE0 && c <= 0xEF) {
        want = 3;
    } else if (c >= 0xC2 && c <= 0xDF) {
        want = 2;
    }
    size_t n = 1;
    while (n < want && n < left && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) {
        ++n;
    }
    return n;
}

}  // namespace

std::u32string cp932_decode(std::string_view sjis) {
    const DecodeTable& table = decode_table();
    std::u32string out;
    out.reserve(sjis.size());
    size_t i = 0;
    while (i < sjis.size()) {
        const auto c = static_cast<unsigned char>(sjis[i]);
        if (c == 0) {
            break;
        }
        if (!cp932_is_lead(c)) {
            const char32_t v = table.single[c];
            out.push_back(v != 0 ? v : kReplacement);
            ++i;
            continue;
        }
        if (i + 1 >= sjis.size() || sjis[i + 1] == '\0') {
            out.push_back(kReplacement);  // a lead byte cut off by the end of the text
            break;
        }
        const auto t = static_cast<unsigned char>(sjis[i + 1]);
        if (!is_trail(t)) {
            // Not a pair at all: the byte after the lead is read again on its own.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        const char32_t v = table.pair[(c << 8) | t];
        out.push_back(v != 0 ? v : kReplacement);
        i += 2;
    }
    return out;
}

std::string utf32_to_utf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = kReplacement;
        }
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::string cp932_to_utf8(std::string_view sjis) {
    return utf32_to_utf8(cp932_decode(sjis));
}

std::string utf8_to_cp932(std::string_view utf8) {
    std::string out;
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (iconv_failed(cd)) {
        for (char c : utf8) {
            out.push_back(static_cast<unsigned char>(c) < 0x80 ? c : '?');
        }
        return out;
    }
    std::vector<char> buffer(utf8.size() * 2 + 16);
    char* in = const_cast<char*>(utf8.data());
    size_t inleft = utf8.size();
    while (inleft > 0) {
        char* outp = buffer.data();
        size_t outleft = buffer.size();
        const size_t r = iconv(cd, &in, &inleft, &outp, &outleft);
        out.append(buffer.data(), outp);
        if (r != static_cast<size_t>(-1)) {
            break;
        }
        if (errno == E2BIG) {
            continue;
        }
        // A character CP932 lacks, a malformed sequence or one cut at the end: one '?' for it.
        out.push_back('?');
        const size_t skip = utf8_char_bytes(in, inleft);
        in += skip;
        inleft -= skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(cd);
    return out;
}

}  // namespace plat
