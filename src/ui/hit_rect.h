// The screens' click areas: closed ranges and rectangles, every bound included, as the screens'
// hit tables are written, with the one test of a point against them.
#pragma once

// Whether v lies in lo..hi, both ends included.
constexpr bool In_Range(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// A click area: left..right by top..bottom, all four bounds included.
struct Hit_Rect {
    int left;
    int top;
    int right;
    int bottom;
    constexpr bool In(int x, int y) const { return In_Range(x, left, right) && In_Range(y, top, bottom); }
};
