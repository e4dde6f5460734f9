/*
 * Defines the buffer of the last returned name, all NUL until a name is written.
 */
#include "core/namae_field.h"

char namae_text_kekka[NAMAE_TEXT_LEN] = {};
