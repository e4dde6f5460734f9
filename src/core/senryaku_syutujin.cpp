/*
 * Defines the 64-row sortie table, with every row zero-initialized.
 */
#include "core/senryaku_syutujin.h"

senryaku_syutujin_rec senryaku_syutujin[kSenryakuSyutujinCount]{};
