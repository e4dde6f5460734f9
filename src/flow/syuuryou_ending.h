// The endings' dialogues of game state 105: page by page at the message line, each page for its
// page time (a held left button turns one page per press); the first forms end with the question
// whether to play on, the second forms with the ending scene.
#pragma once

// The dialogue of the current end step, then the cover of the Yes and No buttons while no
// question is up.
void Syuuryou_Ending_Disp();
// The four dialogues; form 0 the first time, 1 the second.
void Syuuryou_Kanpaku_Disp(int form);
void Syuuryou_Syougun_Disp(int form);
void Syuuryou_Zenkoku_Disp();
void Syuuryou_Tasya_Disp(int form);

// The page times.
constexpr int SYUURYOU_KANPAKU_MS = 2000;
constexpr int SYUURYOU_PAGE_MS = 3000;
constexpr int SYUURYOU_TASYA2_MS = 5000;
