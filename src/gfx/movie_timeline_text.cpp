// The narratives of the slide sequences, composed from the running kind's text block: one column
// per line, the era year in kanji numerals.
#include "gfx/movie_timeline_text.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "core/ending_text.h"
#include "core/namae_field.h"
#include "gfx/movie_slide.h"

namespace {

constexpr size_t kEraBytes = 4;
constexpr size_t kNameBytes = 18;
constexpr size_t kHouseBytes = 8;
constexpr size_t kCampBytes = 4;

// Kinds 1 to 3: era name, era year, head's name; house name.
constexpr const char kHeiteiText[] =
    "%s%s年、%sにより\n"
    "天下は統一された。\n"
    "応仁の乱より百年あまり、\n"
    "戦乱に明け暮れた民は\n"
    "ようやく太平の世の\n"
    "最初の味わいを知ったのである。\n"
    "\n"
    "新しき政は田畑を安んじ、\n"
    "商いは諸国に満ち、\n"
    "人々は口々に\n"
    "新たな治世を讃えたという。\n"
    "戦国の世はここに終わりを告げた。\n"
    "%s政権に栄光あれ！";

constexpr const char kJikanGireText[] =
    "ついにどの大名家も、覇道連環は達成できず\n"
    "戦乱の世は、まだまだ続くのだった";

// Kind 5: era name, era year, house name.
constexpr const char kMetsubouText[] = "%s%s年、%s家は滅亡しました";

constexpr const char kKessenText[] =
    "天下は一つにまとまった\n"
    "されど刃を収めた者の胸に\n"
    "恨みの残り火は消えず\n"
    "灰の下で静かに燃えている\n"
    "\n"
    "討たれた父の名を\n"
    "奪われた城の名を\n"
    "忘れぬ者たちが\n"
    "東と西に寄り集まる\n"
    "\n"
    "昨日の盟友は今日の敵\n"
    "誓いの血判は色褪せ\n"
    "旗印は二つに割れ\n"
    "諸将は己の道を選ぶ\n"
    "\n"
    "太平を望む声も\n"
    "天下を望む野心も\n"
    "ひとつの野に集い\n"
    "決着の時を待つ\n"
    "\n"
    "鬨の声は山を越え\n"
    "鉄砲の響きは霧を裂き\n"
    "馬蹄は大地を揺るがす\n"
    "\n"
    "この一戦に勝つ者が\n"
    "真の天下人となり\n"
    "敗れる者は歴史に消える\n"
    "\n"
    "さあ、采配を執れ\n"
    "汝を待つものは\n"
    "栄光か\n"
    "それとも滅亡か";

// Kind 7, the camp flag clear (the West camp): head's name; house name.
constexpr const char kEpilogueSeiText[] =
    "老いた大木は、\n"
    "幹の内がすでに朽ちていても\n"
    "外からはそれと分からない。\n"
    "しかし最初の嵐が来れば、たやすく倒れる。\n"
    "\n"
    "%sは好機を逃さずに\n"
    "中身の朽ちた覇者を倒し、\n"
    "天下を我がものとした。\n"
    "\n"
    "戦の火はことごとく消え、\n"
    "以後、%s氏の政権下では\n"
    "民は鍬を手に田畑を耕し、\n"
    "二百年あまりの泰平の世が\n"
    "続いたのである。";

// Kind 7, the camp flag set (the East camp): head's name; house name.
constexpr const char kEpilogueTouText[] =
    "大木に巣くう虫は、\n"
    "幹を枯らす前に\n"
    "取り除かねばならない。\n"
    "放っておけば、やがて木そのものが倒れる。\n"
    "\n"
    "%sは好機を捕らえ\n"
    "天下に不満を抱く者どもの\n"
    "決起をことごとく打ち砕いた。\n"
    "\n"
    "世を乱す者は絶え、\n"
    "以後、%s氏の政権下では\n"
    "民は安んじて日々を営み、\n"
    "二百年あまりの泰平の世が\n"
    "続いたのである。";

// Kind 8: era name, era year, head's name, camp word; camp word.
constexpr const char kHaibokuText[] =
    "%s%s年、%s率いる%sは\n"
    "天下分け目の決戦に敗れ、降伏した。\n"
    "%sの大名の子孫は領地の大半を失い、\n"
    "三百年にわたる苦難の時を過ごすこととなった。";

// Kind 9: era name, era year, head's name; the opposing head's name.
constexpr const char kHikiwakeText[] =
    "%s%s年、%sと\n"
    "%sの戦いは\n"
    "ついに決着がつかぬまま終わった。\n"
    "日本は東西に分かれたまま、\n"
    "不安定な平和が続くのであった。";

// A fixed-width text field of a block, cut at a character boundary and ended.
struct movie_field {
    char text[kNameBytes + 1];
    movie_field(const uint8_t* block, size_t at, size_t width) {
        Namae_Field_Copy(text, reinterpret_cast<const char*>(block + at), width);
    }
};

struct movie_year {
    char text[MOVIE_NENKANJI_MAX];
    movie_year(const uint8_t* block, size_t at) {
        int32_t year;
        std::memcpy(&year, block + at, sizeof year);
        Movie_NenKanji_Make(text, year);
    }
};

}  // namespace

void Movie_Text_Make(int kind, char* out, int size) {
    if (out == nullptr || size <= 0) {
        return;
    }
    out[0] = '\0';
    const size_t n = static_cast<size_t>(size);
    const uint8_t* heitei = movie_slide.heitei.bytes;
    const uint8_t* failure = movie_slide.failure.bytes;
    const uint8_t* epilogue = movie_slide.epilogue.bytes;
    switch (kind) {
        case 1:
        case 2:
        case 3:
            std::snprintf(out, n, kHeiteiText, movie_field(heitei, kEnding1Nengou, kEraBytes).text,
                          movie_year(heitei, kEnding1Nen).text,
                          movie_field(heitei, kEnding1TouSyu, kNameBytes).text,
                          movie_field(heitei, kEnding1Ie, kHouseBytes).text);
            break;
        case 4:
            std::snprintf(out, n, "%s", kJikanGireText);
            break;
        case 5:
            std::snprintf(out, n, kMetsubouText, movie_field(failure, kEnding2Nengou, kEraBytes).text,
                          movie_year(failure, kEnding2Nen).text,
                          movie_field(failure, kEnding2Ie, kHouseBytes).text);
            break;
        case 6:
            std::snprintf(out, n, "%s", kKessenText);
            break;
        case 7:
            std::snprintf(out, n, epilogue[kEnding3JinFlag] == 1 ? kEpilogueTouText : kEpilogueSeiText,
                          movie_field(epilogue, kEnding3TouSyu, kNameBytes).text,
                          movie_field(epilogue, kEnding3Ie, kHouseBytes).text);
            break;
        case 8: {
            const movie_field camp(failure, kEnding2Jin, kCampBytes);
            std::snprintf(out, n, kHaibokuText, movie_field(failure, kEnding2Nengou, kEraBytes).text,
                          movie_year(failure, kEnding2Nen).text,
                          movie_field(failure, kEnding2TouSyu, kNameBytes).text, camp.text, camp.text);
            break;
        }
        case 9:
            std::snprintf(out, n, kHikiwakeText, movie_field(failure, kEnding2Nengou, kEraBytes).text,
                          movie_year(failure, kEnding2Nen).text,
                          movie_field(failure, kEnding2TouSyu, kNameBytes).text,
                          movie_field(failure, kEnding2AiteTouSyu, kNameBytes).text);
            break;
        default:
            break;
    }
}
