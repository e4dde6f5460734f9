/*
 * Defines the last politics result, zero-filled until a politics executor writes it.
 */
#include "core/naisei_kekka.h"

naisei_kekka_rec naisei_kekka{};
