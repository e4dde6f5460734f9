/*
 * Defines the one font_list record declared in core/font_list.h.
 */
#include "core/font_list.h"

font_list_rec font_list;
