// The relations-to-hegemon trace ("Dpmf\対覇王関係内容.txt") and the check trace
// ("dksth\check.txt"): a dated header, or a line the caller made. Nothing in the game calls them.
#pragma once

#include <cstdint>

constexpr int DEBUGLOG_HAOU_TEXT_MAX = 256;

// Mode 0 appends Separator B, the year, "年" and the season with its newline; any other mode the
// text up to its NUL, at most 256 bytes (cut at a character boundary). The close result: 1 when
// the file was open, else 0.
int DebugLog_Haou_Write(int16_t mode, const char* text);
int DebugLog_Check_Write(int16_t mode, const char* text);
