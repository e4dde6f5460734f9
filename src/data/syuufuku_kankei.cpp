// Repair pass 10: the relation cells between houses. A house's cell toward itself has kind 255; a
// house has one overlord at most; the two cells of a pair answer each other, the lower house id's
// cell deciding.
#include "data/syuufuku_kankei.h"

#include "data/syuufuku_internal.h"
#include "data/syuukei.h"

namespace {

daimyouk_kankei& Cell(int a, int b) {
    return daimyouk_table[a].kankei[b];
}

int Kind_Set(int a, int b, int8_t kind) {
    if (Cell(a, b).kind == kind)
        return 0;
    Cell(a, b).kind = kind;
    return 1;
}

// Kinds 5, 6 and 7: the other house stands under this one.
bool Kasin_Kind(int8_t kind) {
    return kind == KANKEI_JUUZOKU || kind == KANKEI_SINJUU || kind == KANKEI_SYUSUJI;
}

template <typename Field>
int Cell_Copy(int8_t a, int8_t b, Field field) {
    if (!Daimyouk_Check(a, "DataSyuufuku_KankeiCell_Copy") ||
        !Daimyouk_Check(b, "DataSyuufuku_KankeiCell_Copy"))
        return 0;
    const uint8_t value = Cell(a, b).*field;
    if (Cell(b, a).*field == value)
        return 0;
    Cell(b, a).*field = value;
    return 1;
}

// House j has two overlords i and k: the house with the smaller castle value total loses j (on
// equal totals the lower id, i, keeps him).
int Meisyu_Seiri(int i, int j) {
    int changed = 0;
    for (int k = i + 1; k < DAIMYOUK_MAX; ++k) {
        if (Cell(j, k).kind != KANKEI_MEISYU)
            continue;
        const uint32_t total_i = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(i));
        const uint32_t total_k = Siro_KatiGoukei_Calc(SYUUKEI_DAIMYOUK, static_cast<int16_t>(k));
        if (total_i < total_k) {
            changed |= Kind_Set(i, j, KANKEI_NASI);
            changed |= Kind_Set(j, i, KANKEI_NASI);
        } else {
            changed |= Kind_Set(k, j, KANKEI_NASI);
            changed |= Kind_Set(j, k, KANKEI_NASI);
        }
    }
    // A house under an overlord has no house under it.
    for (int k = 0; k < DAIMYOUK_MAX; ++k) {
        if (!Kasin_Kind(Cell(j, k).kind))
            continue;
        changed |= Kind_Set(j, k, KANKEI_NASI);
        changed |= Kind_Set(k, j, KANKEI_NASI);
    }
    return changed;
}

}  // namespace

int DataSyuufuku_KankeiTaisyou_Seiri(int8_t a, int8_t b) {
    if (!Daimyouk_Check(a, "DataSyuufuku_KankeiTaisyou_Seiri") ||
        !Daimyouk_Check(b, "DataSyuufuku_KankeiTaisyou_Seiri"))
        return 0;
    const int8_t k = Cell(a, b).kind;
    switch (k) {
        case KANKEI_NASI:
        case KANKEI_KOUSEN:
        case KANKEI_FUSEN:
        case KANKEI_DOUMEI:
        case KANKEI_SYUKUTEKI:
            return Kind_Set(b, a, k);
        case KANKEI_JUUZOKU:
        case KANKEI_SINJUU:
        case KANKEI_SYUSUJI:
            return Kind_Set(b, a, KANKEI_MEISYU);
        case KANKEI_MEISYU:
            if (Kasin_Kind(Cell(b, a).kind))
                return 0;
            return Kind_Set(b, a, KANKEI_JUUZOKU);
        default:
            // A kind that means nothing: neither cell keeps a relation.
            Cell(a, b).kind = KANKEI_NASI;
            Cell(b, a).kind = KANKEI_NASI;
            return 1;
    }
}

int DataSyuufuku_KankeiCell_Copy(int8_t a, int8_t b) {
    return Cell_Copy(a, b, &daimyouk_kankei::value);
}

int DataSyuufuku_KankeiCell_Copy2(int8_t a, int8_t b) {
    return Cell_Copy(a, b, &daimyouk_kankei::act_counter);
}

int DataSyuufuku_KankeiCell_Copy3(int8_t a, int8_t b) {
    return Cell_Copy(a, b, &daimyouk_kankei::truce);
}

int DataSyuufuku_Kankei_Seiri() {
    int changed = 0;
    for (int i = 0; i < DAIMYOUK_MAX; ++i) {
        if (!Syuufuku_Daimyouk_Asobi(i))
            continue;
        changed |= Kind_Set(i, i, KANKEI_JIBUN);
        if (i == DAIMYOUK_JISYA)
            continue;
        for (int j = i + 1; j < DAIMYOUK_MAX; ++j) {
            if (!Syuufuku_Daimyouk_Asobi(j))
                continue;
            if (Cell(j, i).kind == KANKEI_MEISYU)
                changed |= Meisyu_Seiri(i, j);
            const int8_t a = static_cast<int8_t>(i);
            const int8_t b = static_cast<int8_t>(j);
            changed |= DataSyuufuku_KankeiTaisyou_Seiri(a, b);
            changed |= DataSyuufuku_KankeiCell_Copy(a, b);
            changed |= DataSyuufuku_KankeiCell_Copy2(a, b);
            changed |= DataSyuufuku_KankeiCell_Copy3(a, b);
        }
    }
    return changed;
}
