/*
 * Builds the constant formation table at compile time and defines the zero-filled slot and spot
 * arrays that deployment writes.
 */
#include "core/haichi_waku.h"

namespace {

// The slots of size class s: (row i + 1, depth) for i from 0 to s + 2, the rest (0, 0).
template <int N>
constexpr std::array<jinkei_waku, kJinkeiWakuCount> Waku(const int8_t (&depth)[N]) {
    // Value-initialising zero-fills every slot, so the slots from N to 6 keep (0, 0).
    std::array<jinkei_waku, kJinkeiWakuCount> a{};
    for (int i = 0; i < N; ++i)
        a[i] = jinkei_waku{static_cast<int8_t>(i + 1), depth[i]};
    return a;
}

}  // namespace

// Rows run by formation, then size class 0 to 4. For example, Waku({3, 2, 1, 2, 3}) gives (1,3)
// (2,2) (3,1) (4,2) (5,3), then (0,0) twice.
const jinkei_table_t jinkei_table = {{
    {{Waku({2, 2, 2}), Waku({2, 2, 2, 2}), Waku({2, 2, 2, 2, 2}), Waku({2, 2, 2, 2, 2, 2}),
      Waku({2, 2, 2, 2, 2, 2, 2})}},
    {{Waku({3, 2, 3}), Waku({3, 2, 2, 3}), Waku({3, 2, 1, 2, 3}), Waku({3, 2, 1, 1, 2, 3}),
      Waku({4, 3, 2, 1, 2, 3, 4})}},
    {{Waku({2, 3, 2}), Waku({2, 3, 3, 2}), Waku({1, 2, 3, 2, 1}), Waku({1, 2, 3, 3, 2, 1}),
      Waku({1, 2, 3, 4, 3, 2, 1})}},
    {{Waku({1, 2, 3}), Waku({1, 2, 2, 3}), Waku({1, 2, 2, 3, 3}), Waku({1, 1, 2, 2, 3, 3}),
      Waku({1, 2, 2, 3, 3, 4, 4})}},
    {{Waku({3, 2, 1}), Waku({3, 2, 2, 1}), Waku({3, 3, 2, 2, 1}), Waku({3, 3, 2, 2, 1, 1}),
      Waku({4, 4, 3, 3, 2, 2, 1})}},
}};

std::array<haichi_waku_rec, kJinkeiWakuCount> haichi_waku{};
std::array<haichi_ten_rec, kHaichiTenCount> haichi_ten{};
