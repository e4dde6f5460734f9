// What the development traces share: the pieces they compose (separators, number fields, name
// texts, formatted lines), the names of the records they print, and the append of a composed piece
// to its file. A piece is composed whole in memory and appended in one write; a file is opened
// for every call, created when missing inside an existing folder (never the folder), and closed
// before the call returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Appends the bytes to the file of the game path (created when missing, never truncated), also
// when there are none. 1 when the file was open (the close result), 0 when it could not be: a
// missing folder, a name the data folder cannot hold; nothing is reported then.
int DebugLog_Append(std::string_view game_path, std::string_view bytes);

// The command trace's file of the house: "Dpmf\" + its name + ".TXT". The name is the house's
// name field up to its first NUL (at most 10 bytes, whole characters); an ASCII "\" or "/" in it
// (edited data) becomes "_", so a name never names another folder.
std::string DebugLog_HouseFile_Get(int house);

// Separator A and B: the line and its NUL, 32 bytes.
void DebugLog_SepA(std::string& out);
void DebugLog_SepB(std::string& out);
// A newline and a NUL.
void DebugLog_KaigyouNul(std::string& out);
// A text up to its NUL.
void DebugLog_Text(std::string& out, const char* text);
// A number in decimal digits (a minus sign first when negative), NUL-padded to the width or cut
// to it: the ID field (4), the value field (10) and the money field (20).
void DebugLog_Field(std::string& out, int64_t value, size_t width);
constexpr size_t DEBUGLOG_ID_FIELD = 4;
constexpr size_t DEBUGLOG_VALUE_FIELD = 10;
constexpr size_t DEBUGLOG_MONEY_FIELD = 20;
// The date of a block: the western year in exactly four digits, "年" and the season of the
// two-month turn (none for a turn outside 0 to 5), the season with its newline when asked.
void DebugLog_Hizuke(std::string& out, bool kaigyou);
// The game state's place in the phase texts: 0 to 5 for states 4 to 9, DEBUGLOG_PHASE_MAX for
// any other.
int DebugLog_Phase_Index();
// A formatted line appended up to its end; a line longer than the room is cut at a character
// boundary.
void DebugLog_Format(std::string& out, size_t room, const char* format, ...);
constexpr size_t DEBUGLOG_LINE_ROOM = 1024;

// Name texts: a name field up to its first NUL and at most its width, by whole characters; a
// record that does not exist is named "なし" (the given name of a general that does not exist is
// empty).
std::string DebugLog_Namae(const char* field, size_t width);
std::string DebugLog_SiroMei(int castle);
std::string DebugLog_HouseMei(int house);
std::string DebugLog_GroupMei(int group);
std::string DebugLog_BusyoSei(int general);
std::string DebugLog_BusyoMei(int general);
std::string DebugLog_KuniMei(int province);  // its first 4 bytes
std::string DebugLog_KansMei(int title);     // at most its first 8 bytes

// The money line of the house: its money, its money budget of the phase and its kokudaka.
void DebugLog_KaneGyou(std::string& out, int house);
