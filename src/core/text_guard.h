// The guard of the game's text. Texts are CP932 bytes and are walked by character: a trail byte
// may be 0x5C or any other ASCII value, so a byte-wise search finds characters that are not
// there. Every game source, tool and test is compiled with this header included first, so these
// searches are a compile error in game code (the platform, which holds UTF-8, is not covered).
#pragma once

// Declared first: the poison must follow every declaration of the names (<cstring> brings in the
// C header that declares them).
#include <cstring>

#pragma GCC poison strchr strrchr strstr strpbrk
