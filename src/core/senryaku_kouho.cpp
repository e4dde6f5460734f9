/*
 * Defines the strategy lists, zero-initialized, so built starts at 0.
 */
#include "core/senryaku_kouho.h"

senryaku_kouho_rec senryaku_kouho{};
