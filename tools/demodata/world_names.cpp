// Invented Japanese names of the demo world, built from characters: castles, families, given
// names and battlefields. The texts are CP932 (the tool is compiled with the game's charset).
#include <algorithm>
#include <set>

#include "world.h"

namespace demo {
namespace {

// Produces the pools of invented names for castles, families, given names and battlefields by
// joining characters from fixed tables. Combine forms each first-plus-second joining in table
// order, skipping pairs of one character with itself and any name in the avoid set. Castle_Names
// then reorders that list with a fixed stride, while the other builders return it unchanged.
// First_Character and Text_Set read CP932 text by lead byte, so they never cut a double-byte
// character in half.
std::vector<std::string> Combine(const std::vector<const char*>& first,
                                 const std::vector<const char*>& second, const std::set<std::string>& avoid) {
    std::vector<std::string> out;
    for (const char* a : first) {
        for (const char* b : second) {
            std::string name = std::string(a) + b;
            if (std::string(a) != b && !avoid.count(name)) {
                out.push_back(name);
            }
        }
    }
    return out;
}

}  // namespace

std::vector<std::string> Castle_Names(size_t count) {
    const std::vector<const char*> first = {
        "高", "松", "岩", "黒", "白", "青", "石", "鷹", "鶴", "亀", "竹", "梅", "桜", "楓", "霧",
        "雲", "月", "星", "朝", "夕", "稲", "桐", "榊", "椿", "柊", "萩", "藤", "葛", "蓮", "菊",
        "鳴", "飛", "龍", "虎", "鹿", "猿", "鷲", "駒", "錦", "金", "銀", "玉", "滝", "沼", "峰",
    };
    const std::vector<const char*> second = {
        "山", "川", "野", "原", "坂", "森", "岡", "沢", "峰", "崎", "島", "浦", "田", "井", "谷",
        "根", "尾", "瀬", "江", "津", "見", "倉", "宮", "塚", "館", "台", "丘", "淵", "堀", "門",
    };
    std::vector<std::string> all = Combine(first, second, {});
    // A fixed spread over the combinations, so that neighbouring castles do not share a character.
    std::vector<std::string> out;
    const size_t n = all.size();
    // Each pick is 37 places after the last, wrapping round. A row of one first character holds at
    // most 30 names, so consecutive castles start with different characters. 37 shares no factor
    // with the 1349 combinations, so the walk reaches every name once before stopping.
    for (size_t i = 0, k = 0; out.size() < count && i < n; ++i, k = (k + 37) % n) {
        out.push_back(all[k]);
    }
    return out;
}

std::vector<std::string> Family_Names() {
    const std::vector<const char*> first = {
        "霧", "鷹", "鶴", "亀", "楓", "榊", "椿", "柊", "桐", "槙", "葛", "蓮", "萩", "朝", "夕", "宵", "暁",
        "雲", "霞", "嵐", "雷", "稲", "穂", "秋", "冬", "春", "白", "黒", "青", "赤", "金", "銀", "玉", "岩",
        "磐", "峰", "滝", "沼", "湊", "汐", "浪", "渚", "桜", "梅", "竹", "菊", "藤", "杉", "檜", "樫",
    };
    const std::vector<const char*> second = {
        "谷", "野", "沢", "原", "森", "川", "岡", "崎", "島", "瀬", "江", "浦",
        "井", "尾", "根", "見", "坂", "倉", "城", "宮", "辺", "部", "守", "塚",
        "林", "田", "山", "村", "橋", "淵", "戸", "堂", "口", "上", "本",
    };
    // Names of well-known houses of the period stay out, so that no general passes for one.
    const std::set<std::string> avoid = {
        "黒田", "赤松", "秋月", "金森", "稲葉", "竹中", "藤堂", "菊池", "秋山", "岩城", "春日", "杉浦",
        "青山", "白河", "黒川", "桜井", "藤原", "杉原", "梅津", "竹田", "稲田", "桐原", "岩井", "藤田",
    };
    return Combine(first, second, avoid);
}

std::vector<std::string> Given_Names() {
    const std::vector<const char*> chars = {
        "信", "義", "氏", "政", "景", "忠", "長", "秀", "元", "宗", "晴", "勝", "康", "昌", "家", "直", "久",
        "重", "光", "輝", "房", "綱", "頼", "盛", "高", "貞", "時", "清", "親", "隆", "安", "友", "利", "守",
        "定", "正", "則", "成", "広", "春", "幸", "行", "吉", "経", "通", "興", "資", "胤", "澄", "種",
    };
    // Joins the single character table with itself, so every name is two different characters.
    return Combine(chars, chars, {});
}

std::vector<std::string> Place_Names(int terrain) {
    const std::vector<const char*> first = {
        "鷹", "鶴", "霧", "雲", "稲", "萩", "藤", "葛", "菊", "鹿", "駒", "狐", "熊", "猪",
        "鳩", "雁", "芦", "葦", "桑", "栗", "柿", "杉", "松", "竹", "梅", "石", "砂", "滝",
    };
    static const std::vector<const char*> kSuffixes[4] = {
        {"ヶ原", "野", "原", "平"},    // plain
        {"荒野", "ヶ谷", "谷", "沢"},  // wasteland
        {"川", "河原", "瀬", "渡"},    // river
        {"峠", "坂", "ヶ峰", "越"},    // pass
    };
    // Only the low two bits of terrain choose the suffixes, so terrain 5 uses the wasteland row.
    // Each call yields 28 × 4 = 112 names.
    return Combine(first, kSuffixes[terrain & 3], {});
}

std::string First_Character(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    // A byte in these ranges starts a two-byte CP932 character.
    const bool double_byte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    // A lead byte with no second byte left yields just that one byte.
    return text.substr(0, double_byte && text.size() >= 2 ? 2 : 1);
}

void Text_Set(char* field, size_t width, const std::string& text) {
    // The field is zero-filled first, so any bytes past the text are 0. Text that fills the width
    // exactly leaves no terminating zero.
    std::fill(field, field + width, '\0');
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t step = ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) ? 2 : 1;
        // Copying stops at the first character that does not fit whole. With width 3, two
        // double-byte characters store only the first, and the third byte stays 0.
        if (i + step > width) {
            break;
        }
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(i),
                  text.begin() + static_cast<std::ptrdiff_t>(i + step), field + i);
        i += step;
    }
}

}  // namespace demo
