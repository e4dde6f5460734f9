// The music and effect file tables.
#include "sound/ongaku.h"

const char bgm_table[BGM_TABLE_MAX][ONGAKU_PATH_MAX] = {
    "Bgmsound\\Kokujin.wav",   // 0  rank 1 (国人), and any rank above 6
    "Bgmsound\\Jitou.wav",     // 1  rank 0 (地頭)
    "Bgmsound\\Daimyo.wav",    // 2  rank 4 (戦国大名)
    "Bgmsound\\Shugo.wav",     // 3  rank 3 (守護)
    "Bgmsound\\Shugodai.wav",  // 4  rank 2 (守護代)
    "Bgmsound\\Kassen.wav",    // 5  battles, the second strategy phase
    "Bgmsound\\Koushin.wav",   // 6  the update phase, the ending's history screen
    "Bgmsound\\Hasha.wav",     // 7  rank 5 (覇者)
    "Bgmsound\\0101.wav",      // 8  the ending slides (once)
    "Bgmsound\\0001.wav",      // 9  the opening and the title
    "Bgmsound\\Tenbito.wav",   // 10 rank 6 (天下人)
    "Bgmsound\\Tenbito.wav",   // 11 chosen by no rule
    "Bgmsound\\bad.wav",       // 12 bad news (once)
    "Bgmsound\\good.wav",      // 13 good news (once)
    "Bgmsound\\taikou.wav",    // 14 an update-phase event (once)
    "Bgmsound\\Sekigaha.wav",  // 15 the final battle
    "Bgmsound\\0401.wav",      // 16 once
    "Bgmsound\\0501.wav",      // 17 once
};

const char effectsound_table[EFFECTSOUND_TABLE_MAX][ONGAKU_PATH_MAX] = {
    "EffectSound\\KOUGEKI.wav",  // 5  field-battle orders
    "EffectSound\\TOTSU.wav",    // 6
    "EffectSound\\TEPPOU.wav",   // 7
    "EffectSound\\ZENSHIN.wav",  // 8
    "EffectSound\\KYUZEN.wav",   // 9
    "EffectSound\\KOUTAI.wav",   // 10
    "EffectSound\\KIJIN.wav",    // 11
    "EffectSound\\FUKUHEI.wav",  // 12 field-battle orders and one siege action
    "EffectSound\\AME.wav",      // 13 weather of a watched field battle
    "EffectSound\\OAME.wav",     // 14
    "EffectSound\\YUKI.wav",     // 15
    "EffectSound\\OYUKI.wav",    // 16
    "EffectSound\\KYOUSHU.wav",  // 17 siege actions
    "EffectSound\\HOUI.wav",     // 18
    "EffectSound\\SEIKOU.wav",   // 19
    "EffectSound\\CLICK.wav",    // 20 left clicks on buttons
};

const char effectsound_jingle[] = "EffectSound\\Jingle.wav";

const char ongaku_kessen_path[] = "Bgmsound\\0603.wav";
