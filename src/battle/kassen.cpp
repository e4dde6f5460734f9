/*
 * The one battle record that the battle screens share, value-initialized.
 */
#include "battle/kassen.h"

kassen_rec kassen{};
