/*
 * Castle-gift candidate lists; the registry's 0xFF fill leaves every entry free.
 */
#include "core/syougunke_kouho.h"

syougunke_kouho_rec syougunke_kouho{};
