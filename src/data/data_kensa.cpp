// The value check of the files the game reads: the walk over the rows and the message naming a
// damaged file.
#include "data/data_kensa.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/debug_hook.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr char kBoxTitle[] = "覇道連環IV";
// The file, then the record; a file of one record names none.
constexpr char kKowareText[] = "「%s」が壊れています(%s%d番)";
constexpr char kKowareTextTandoku[] = "「%s」が壊れています(%s)";

// The element at `p` of a field of that width and sign.
inline int32_t Element_Value(const uint8_t* p, int width, bool is_signed) {
    switch (width) {
        case 1:
            return is_signed ? static_cast<int8_t>(p[0]) : p[0];
        case 2: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return is_signed ? static_cast<int16_t>(v) : v;
        }
        default: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
    }
}

// A value of a field's width, sign-extended when the field is signed.
template <typename T>
int32_t Widen(T raw) {
    if constexpr (std::is_signed_v<T> && sizeof(T) < sizeof(int32_t)) {
        constexpr int32_t kSign = int32_t{1} << (8 * sizeof(T) - 1);
        return (static_cast<int32_t>(static_cast<std::make_unsigned_t<T>>(raw)) ^ kSign) - kSign;
    } else {
        return static_cast<int32_t>(raw);
    }
}

// The first element of the field's rows at `row` (elements of type T) that does not hold, -1 when
// all do: a value holds when it is a none value or lies in [low, high]. A load runs this over every
// field of every record it reads, and the soaks after every phase: one comparison per element in
// range, the none values looked at only for a value outside it.
template <typename T>
int Rows_First_Fault(const uint8_t* row, int count, int stride, int inner, int32_t low, int32_t high,
                     int32_t none, int32_t none2) {
    if (low > high) {  // an empty range: only the none values hold
        low = none;
        high = none;
    }
    const uint32_t span = static_cast<uint32_t>(high) - static_cast<uint32_t>(low);
    int e = 0;
    for (int outer = 0; outer < count; ++outer, row += stride) {
        const uint8_t* p = row;
        for (int i = 0; i < inner; ++i, p += sizeof(T)) {
            T raw;
            std::memcpy(&raw, p, sizeof raw);
            const int32_t v = Widen(raw);
            if (static_cast<uint32_t>(v) - static_cast<uint32_t>(low) > span && v != none && v != none2)
                return e + i;
        }
        e += inner;
    }
    return -1;
}

// The first element of the field in `record` (number `number`) that does not hold, -1 when all
// do; a key holds when it is the record's number. Rows that follow each other are one run.
int Field_First_Fault(const uint8_t* record, const kensa_field& f, int number) {
    const int32_t low = f.key ? number : f.low;
    const int32_t high = f.key ? number : f.high;
    const int32_t none = f.key ? number : f.none;
    const int32_t none2 = f.key ? number : f.none2;
    int count = f.count;
    int inner = f.inner;
    if (f.stride == f.inner * f.width) {
        inner *= count;
        count = 1;
    }
    const uint8_t* row = record + f.offset;
    switch (f.width) {
        case 1:
            return f.is_signed
                       ? Rows_First_Fault<int8_t>(row, count, f.stride, inner, low, high, none, none2)
                       : Rows_First_Fault<uint8_t>(row, count, f.stride, inner, low, high, none, none2);
        case 2:
            return f.is_signed
                       ? Rows_First_Fault<int16_t>(row, count, f.stride, inner, low, high, none, none2)
                       : Rows_First_Fault<uint16_t>(row, count, f.stride, inner, low, high, none, none2);
        default:
            return Rows_First_Fault<int32_t>(row, count, f.stride, inner, low, high, none, none2);
    }
}

}  // namespace

int32_t DataKensa_Value(const uint8_t* record, const kensa_field& f, int e) {
    const int outer = e / f.inner;
    const int inner = e % f.inner;
    return Element_Value(
        record + f.offset + static_cast<size_t>(outer) * f.stride + static_cast<size_t>(inner) * f.width,
        f.width, f.is_signed);
}

bool DataKensa_Records(const kensa_record& k, const void* data, int count, int first, kensa_kekka* out) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int r = 0; r < count; ++r) {
        const uint8_t* record = bytes + static_cast<size_t>(r) * k.bytes;
        for (const kensa_field& f : k.fields) {
            const int e = Field_First_Fault(record, f, first + r);
            if (e < 0)
                continue;
            if (out)
                *out = kensa_kekka{first + r, &f, e, DataKensa_Value(record, f, e)};
            return false;
        }
    }
    return true;
}

void DataKensa_Mes_Make(char* out, size_t size, const char* path, const kensa_record& k,
                        const kensa_kekka& kekka) {
    if (k.numbered)
        std::snprintf(out, size, kKowareText, path, k.label, kekka.record);
    else
        std::snprintf(out, size, kKowareTextTandoku, path, k.label);
}

void DataKensa_Tuuti(const char* path, const kensa_record& k, const kensa_kekka& kekka) {
    char text[256];
    DataKensa_Mes_Make(text, sizeof text, path, k, kekka);
    Debug_Trace_Out(kekka.field != nullptr ? kekka.field->name : path, kekka.record, kekka.value);
    plat::message_box(text, kBoxTitle, plat::Buttons::Ok, plat::Icon::None, true);
}

int DataKensa_File(const char* path, const kensa_record& k) {
    plat::File f = plat::open_read(path);
    if (!f)
        return 1;
    // A few hundred records at a time: a long history is never held whole, and a short one takes
    // no more room than it needs (one record more than the file holds, so one read ends it).
    constexpr size_t kBatch = 256;
    const int64_t size = f.size();
    const size_t in_file = size > 0 ? static_cast<size_t>(size) / k.bytes + 1 : 1;
    std::vector<uint8_t> buffer(static_cast<size_t>(k.bytes) * std::min(kBatch, in_file));
    int first = 0;
    for (;;) {
        const size_t got = f.read(buffer.data(), buffer.size());
        const int records = static_cast<int>(got / k.bytes);
        kensa_kekka kekka;
        if (!DataKensa_Records(k, buffer.data(), records, first, &kekka)) {
            DataKensa_Tuuti(path, k, kekka);
            return 0;
        }
        first += records;
        if (got < buffer.size()) {
            if (got % k.bytes == 0)
                return 1;
            // The writers append whole records: a part of one is the end of a damaged file.
            DataKensa_Tuuti(path, k, kensa_kekka{first, nullptr, 0, 0});
            return 0;
        }
    }
}
