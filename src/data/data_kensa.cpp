// The value check of the files the game reads: the walk over the rows and the message naming a
// damaged file.
#include "data/data_kensa.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/debug_hook.h"
#include "platform/files.h"
#include "platform/process.h"

namespace {

constexpr char kBoxTitle[] = "覇道連環IV";
// The file, then the record; a file of one record names none.
constexpr char kKowareText[] = "「%s」が壊れています(%s%d番)";
constexpr char kKowareTextTandoku[] = "「%s」が壊れています(%s)";

bool Field_Holds(const kensa_field& f, int32_t v, int record) {
    if (f.key)
        return v == record;
    return v == f.none || v == f.none2 || (v >= f.low && v <= f.high);
}

}  // namespace

int32_t DataKensa_Value(const uint8_t* record, const kensa_field& f, int e) {
    const int outer = e / f.inner;
    const int inner = e % f.inner;
    const uint8_t* p =
        record + f.offset + static_cast<size_t>(outer) * f.stride + static_cast<size_t>(inner) * f.width;
    switch (f.width) {
        case 1:
            return f.is_signed ? static_cast<int8_t>(p[0]) : p[0];
        case 2: {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            return f.is_signed ? static_cast<int16_t>(v) : v;
        }
        default: {
            int32_t v;
            std::memcpy(&v, p, sizeof v);
            return v;
        }
    }
}

bool DataKensa_Records(const kensa_record& k, const void* data, int count, int first, kensa_kekka* out) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int r = 0; r < count; ++r) {
        const uint8_t* record = bytes + static_cast<size_t>(r) * k.bytes;
        for (const kensa_field& f : k.fields) {
            const int elements = f.count * f.inner;
            for (int e = 0; e < elements; ++e) {
                const int32_t v = DataKensa_Value(record, f, e);
                if (Field_Holds(f, v, first + r))
                    continue;
                if (out)
                    *out = kensa_kekka{first + r, &f, e, v};
                return false;
            }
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
    // A few hundred records at a time: a long history is never held whole.
    constexpr int kBatch = 256;
    std::vector<uint8_t> buffer(static_cast<size_t>(k.bytes) * kBatch);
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
        if (got < buffer.size())
            return 1;
    }
}
