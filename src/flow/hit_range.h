// The closed ranges the screens' hit areas are written in.
#pragma once

// Whether v lies in lo..hi, both ends included.
inline bool In_Range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}
