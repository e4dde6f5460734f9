/*
 * Defines the three ending text records, zero-filled until the ending set-up writes them.
 */
#include "core/ending_text.h"

ending_text1_rec ending_text1 = {};
ending_text2_rec ending_text2 = {};
ending_text3_rec ending_text3 = {};
