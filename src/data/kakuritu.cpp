/*
 * Percent and one-in-n chance draws over plat::rand_next; Kakuritu_Hantei first fills the shared
 * kakuritu_cells with p ones, then returns a randomly drawn cell.
 */
#include "data/kakuritu.h"

#include "platform/random.h"

int Kakuritu_Hantei(int8_t p) {
    if (p >= 100)
        return 1;
    for (int i = 0; i < KAKURITU_CELL_MAX; ++i)
        kakuritu_cells[i] = i < p ? 1 : 0;
    return kakuritu_cells[plat::rand_next() % 100];
}

int Kakuritu_Check(int8_t p) {
    return plat::rand_next() % 100 < p ? 1 : 0;
}

int Kakuritu_Bunbo_Check(int8_t p) {
    const int q = p > 100 ? 100 : p;
    return plat::rand_next() % (101 - q) == 0 ? 1 : 0;
}

int Ransuu(int n) {
    return plat::rand_next() % n;
}
