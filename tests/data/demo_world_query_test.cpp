// The query layer over the whole demo world: every list builder and predicate runs over every
// house, castle, general, group, province and region of each demo scenario (the sanitizers watch
// every read), and the answers agree with each other and with the tables. The demo folder is the
// one HADOU4_DEMO_DIR names (CTest gives the folder the demodata checks write), else build/demo of
// the source tree (scripts/demo writes it); without one the tests are skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "core/busho.h"
#include "core/bushog.h"
#include "core/daimyouk.h"
#include "core/kousin_sinkou.h"
#include "core/kuni.h"
#include "core/siro.h"
#include "core/suiiki.h"
#include "core/table_registry.h"
#include "data/atai.h"
#include "data/busyo_haichi.h"
#include "data/haichi.h"
#include "data/id_list.h"
#include "data/kaiiki_route.h"
#include "data/query_bushog_list.h"
#include "data/query_busyo_list.h"
#include "data/query_list.h"
#include "data/query_siro_list.h"
#include "data/rinsetu.h"
#include "data/scenario_load.h"
#include "data/scenario_map.h"
#include "data/syuukei.h"
#include "data/syuukei_busho.h"
#include "data/touttatu.h"
#include "platform/files.h"
#include "support/demo_dir.h"

namespace {

// Fixture for one demo scenario, whose number is the test parameter (1, 2 or 3, per the
// instantiation at the end). The array members are scratch output buffers shared by the list
// builders. Each test overwrites them, and nothing carries over between tests.
class DemoWorld : public ::testing::TestWithParam<int> {
protected:
    // The order matters. All tables are reset and the data root is pointed at the demo folder
    // before the map and the scenario are loaded. The scenario table is cleared just before the
    // read, and the read must report 1, or the test stops here.
    void SetUp() override {
        const std::filesystem::path dir = Demo_Folder();
        if (!Demo_Folder_Present(dir))
            GTEST_SKIP() << "no demo folder at " << dir;
        Table_Registry_ResetAll();
        plat::set_data_root(dir);
        Map_Dccf_Load();
        Scenario_Table_Clear();
        ASSERT_EQ(Scenario_Files_Read(GetParam()), 1);
        // The castle-less houses, as the update phase lists them.
        Byte_Ume(kousin_sinkou.siro_nasi_list, LIST8_AKI, DAIMYOUK_LIST_MAX);
        // Starting from a buffer filled with LIST8_AKI leaves every slot past the last house
        // marked empty. The list skips houses whose extinct flag is 1 and houses for which
        // Daimyouk_SiroKazu_Check reports 0.
        uint8_t n = 0;
        for (int h = 0; h < DAIMYOUK_MAX; ++h) {
            if (daimyouk_table[h].extinct != 1 && Daimyouk_SiroKazu_Check(static_cast<int8_t>(h)) == 0)
                kousin_sinkou.siro_nasi_list[n++] = static_cast<uint8_t>(h);
        }
    }
    // Resetting again on the way out keeps one scenario's tables from leaking into the next test.
    void TearDown() override { Table_Registry_ResetAll(); }

    int16_t generals[BUSHO_LIST_MAX];
    int16_t castles[SIRO_LIST_MAX];
    int16_t groups[BUSHOG_LIST_MAX];
    int16_t kuni_castles[KUNI_SIRO_LIST_MAX];
    uint8_t houses[DAIMYOUK_LIST_MAX];
    uint8_t provinces[KUNI_LIST_MAX];
    uint8_t regions[TIHOU_LIST_MAX];
};

// Most calls here discard their result. They run so that every read over every house record is
// seen by the sanitizers, and only some of them carry cross-checks.
TEST_P(DemoWorld, HouseQueries) {
    // Sum of every house's castle-list length. It must equal the number of castles that have an
    // owner, so each owned castle lands in exactly one house's list.
    int16_t owned = 0;
    for (int id = 0; id < DAIMYOUK_MAX; ++id) {
        const int8_t h = static_cast<int8_t>(id);
        const int16_t count = Daimyouk_SiroList_Make(h, castles);
        owned += count;
        // Kind 0 of Siro_Kazu_Calc must match the list length, and kind 1 may count no more
        // castles than that.
        EXPECT_EQ(Siro_Kazu_Calc(0, h), count) << id;
        EXPECT_LE(Siro_Kazu_Calc(1, h), count) << id;
        EXPECT_EQ(Daimyouk_BusyoList_Make(h, generals), Daimyouk_BusyoKazu_Get(h)) << id;
        // The general list ends at the first -1 or at BUSHO_LIST_MAX, whichever comes first.
        for (int i = 0; i < BUSHO_LIST_MAX && generals[i] != -1; ++i)
            EXPECT_EQ(busho_table[generals[i]].house, h);
        Daimyouk_BusyoList_Make2(h, generals);
        Daimyouk_HeiGoukei_Get(h);
        Daimyouk_HonjouKuni_Get(h);
        Daimyouk_HonjouTibouMax_Get(h);
        // A house in play is a target and has an heir (asked of a record out of play, both report).
        if (Daimyouk_InPlay(h)) {
            EXPECT_EQ(Daimyouk_Taisyougai_Check(h, "対象外"), 0) << id;
            EXPECT_NE(Daimyouk_Yotugi_Get(h), -1) << id;
        }
        Daimyouk_TugiYotugi_Get(h);
        Daimyouk_YotugiKazu_Get(h);
        // The relation kinds exercised are 0 to 12 without 9. Every house listed under any of them
        // must be in play.
        for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) {
            Daimyouk_Kankei_Find(h, static_cast<int8_t>(kind));
            Daimyouk_Kankei_Check(h, kind);
            // The loop condition rebuilds the list on every pass, so houses is refilled each time
            // before it is indexed.
            for (int i = 0; i < Daimyouk_KankeiList_Make(h, kind, houses); ++i)
                EXPECT_TRUE(Daimyouk_InPlay(static_cast<int8_t>(houses[i])));
        }
        Daimyouk_Kasin_Exists(h);
        for (int kind : {0, 1, 5}) {
            Daimyouk_SiroList_Make2(kind, h, castles);
        }
        Daimyouk_KouList_Make(h, castles);
        // A fixed sample of sea areas for the area-filtered port list.
        const uint8_t areas[SUIIKI_LIST_MAX] = {0, 5, 10, 15, 255};
        Daimyouk_SuiikiKouList_Make(h, areas, castles);
        // For each direct-castle kind 0 to 4, the counter may not report fewer castles than the
        // list builder returns. The per-area and per-province builders then run over every area
        // and every province.
        for (int kind = 0; kind <= 4; ++kind) {
            const int16_t direct = Daimyouk_TyokkatuSiroList_Make(h, castles, kind);
            EXPECT_EQ(Daimyouk_TyokkatuSiro_Count(h, kind) >= direct, true) << id;
            for (int8_t a = 0; a < SUIIKI_MAX; ++a)
                Daimyouk_TyokkatuKouList_Make(h, a, castles, kind);
            for (int8_t p = 0; p < KUNI_MAX; ++p)
                Daimyouk_KuniTyokkatuSiro_List(h, p, kuni_castles, kind);
        }
        Daimyouk_TyokkatuKuni_List(h, provinces);
        Daimyouk_SiroList_Kind1(h, castles);
        Siro_Kazu_Calc(7, h);
        Siro_Atai84Goukei_Calc(0, h);
        Siro_Atai84Goukei_Calc(1, h);
        // A house has at least one province exactly when it owns at least one castle.
        EXPECT_EQ(Daimyouk_KuniList_Make(h, provinces) > 0, count > 0) << id;
        for (uint8_t d : {1, 2})
            Daimyouk_TihouList_Make(h, d, regions);
        for (uint8_t state = 0; state <= 5; ++state)
            Daimyouk_BushogJoutaiList_Make(h, state, groups);
        Daimyouk_TozamaList_Make(h, groups);
        // Adjacency.
        Daimyouk_RinsetuTasiro_List(h, castles);
        Daimyouk_RinsetuSiroKaijou_List(h, castles);
        Daimyouk_RinsetuDaimyouk_List(h, houses);
        Daimyouk_RinsetuKuni_List(h, provinces);
        Daimyouk_SyuuhenKuni_List(h, provinces);
        Daimyouk_SyuuhenDaimyouk_List(h, houses);
        Daimyouk_KinkouKuni_List(h, provinces);
        for (int other = 0; other < DAIMYOUK_MAX; other += 7)
            Daimyouk_Rinsetu_Check(h, static_cast<int8_t>(other));
        // The flood fill from the main castle reaches only direct castles of the house.
        const int16_t main = daimyouk_table[id].main_castle;
        // Only a house in play with a recorded main castle is flood-filled from that castle.
        if (Daimyouk_InPlay(h) && main != -1) {
            int16_t direct[SIRO_LIST_MAX];
            Daimyouk_TyokkatuSiroList_Make(h, direct, 0);
            const int16_t reached = Siro_Touttatu_List(h, main, castles, 0);
            for (int i = 0; i < reached; ++i)
                EXPECT_EQ(List_Kensaku(direct, castles[i], SIRO_LIST_MAX), 1) << id;
            // The reachability check against the direct list must succeed exactly when the flood
            // fill reached something.
            EXPECT_EQ(Siro_Touttatu_Check(h, main, direct) == 1, reached > 0) << id;
        }
    }
    int16_t expected = 0;
    for (const siro& s : siro_table)
        expected += s.house != -1 ? 1 : 0;
    EXPECT_EQ(owned, expected);
    // After the special entries are stripped from the active-house list, DAIMYOUK_JISYA may no
    // longer appear in it.
    Daimyouk_KatudouList_Make(houses);
    Daimyouk_Tokusyu_Remove(houses, 0);
    EXPECT_EQ(List8_Kensaku(houses, DAIMYOUK_JISYA, DAIMYOUK_LIST_MAX), 0);
    Daimyouk_HonjouList_Make(houses, castles);
    Daimyouk_Kazu_Count();
    Daimyouk_Aki_Count();
}

// Runs every per-castle query over every castle, then the list-wide sums and the port and
// sea-route consistency checks.
TEST_P(DemoWorld, CastleQueries) {
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        const int8_t owner = siro_table[c].house;
        // An unowned castle is asked about house 0 instead, so every house-based check still gets
        // a valid house id.
        const int8_t h = owner == -1 ? int8_t{0} : owner;
        const int8_t p = Siro_Kuni_Get(c);
        int16_t first, end;
        // The province's castle range is half-open: first is included and end is not.
        Kuni_SiroRange_Get(p, &first, &end);
        EXPECT_TRUE(first <= c && c < end) << c;
        Siro_Kokudaka_Get(c);
        Siro_Tousyu_Get(c);
        Siro_Tozama_Check(c);
        for (int kind : {0, 2, 3, 4, 100})
            Siro_Honjou_Check(c, kind);
        // Every general listed at a castle must have that castle as his raw current location.
        const int16_t here = Siro_BusyoList_Make(c, generals);
        for (int i = 0; i < here; ++i)
            EXPECT_EQ(Busyo_Genzaiti_Raw(generals[i]), c);
        Siro_ZaijouBusyoList_Make(c, generals);
        // Adjacency of one castle.
        kaiiki_route(c);
        Siro_Suiiki_Check(c, h);
        uint8_t areas[SUIIKI_LIST_MAX];
        Siro_SuiikiList_Make(c, h, areas);
        int16_t links[SIRO_RINSETU_MAX];
        const int16_t n = Siro_RikuRinsetu_List(c, links);
        // Land links are symmetric, and each neighbour's index in c's link table equals its
        // position in the list just built.
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Siro_Rinsetu_Check(links[i], c), 1) << c << " " << links[i];
            EXPECT_EQ(Siro_Rinsetu_Index(c, links[i]), i);
        }
        Siro_RinsetuZenJisiro_Check(h, c);
        Siro_RinsetuJisiro_Check(h, c);
        Siro_RinsetuKahansuu_Check(h, c);
        Siro_RinsetuAnzen_Check(h, c);
        Siro_RinsetuYuusei_Check(h, c);
        // The active-house list is rebuilt for every castle before the neighbour-house check reads
        // it.
        Daimyouk_KatudouList_Make(houses);
        Siro_RinsetuDaimyouk_Check(c, houses);
        Daimyouk_KinkouSiro_Check(h, c);
        Daimyouk_SyuuhenKuni_Check(h, c);
        Siro_RinsetuKuni_List(c, provinces);
        Siro_Rinkoku_Check(c, p);
        // The castle as a list of one and its neighbourhood.
        Short_Ume(castles, -1, SIRO_LIST_MAX);
        castles[0] = c;
        int16_t out[SIRO_LIST_MAX];
        SiroList_Rinsetu_List(castles, out);
        Siro_RinsetuDaimyouk_List(castles, houses);
        Siro_RinsetuBushog_List(castles, groups);
        SiroList_KuniKinkou_Check(p, castles, 1);
        Siro_KuniList_Make2(castles, provinces);
        Siro_KuniList_Filter2(p, castles, kuni_castles);
        // Filtering the one-castle list by the castle's own province must keep that castle in the
        // first slot.
        EXPECT_EQ(kuni_castles[0], c);
    }
    uint8_t marks[SIRO_MAX];
    Siro_BusyoZaijou_Mark(marks);
    // Sums and extremes over all castles.
    for (int16_t c = 0; c < SIRO_MAX; ++c)
        castles[c] = c;
    SiroList_Kokudaka_Calc(castles);
    SiroList_TeppouSeisan_Calc(castles);
    // Over all castles, each extreme query must return a real castle rather than -1.
    EXPECT_NE(SiroList_KatiMax_Get(castles, SIRO_LIST_MAX), -1);
    EXPECT_NE(SiroList_KatiMin_Get(castles, SIRO_LIST_MAX), -1);
    EXPECT_NE(SiroList_KokudakaMax_Get(castles), -1);
    // The ports of the world are exactly the castles of the sea-route table.
    for (int16_t c = 0; c < SIRO_MAX; ++c) {
        // Every castle with a port level of 1 or more has a sea-route entry.
        if (siro_table[c].port_level >= 1) {
            EXPECT_NE(kaiiki_route(c), -1) << c;
        }
    }
    // Conversely, the castle in the first column of every sea-route row must be a port.
    for (const kaiiki_route_row& row : kaiiki_route_table)
        EXPECT_GE(siro_table[row[0]].port_level, 1) << row[0];
}

// Runs every per-general and per-group query. It checks group head counts and ability bounds, then
// runs every list filter over the active generals.
TEST_P(DemoWorld, GeneralAndGroupQueries) {
    uint16_t counts[BUSHOG_MAX];
    // Head counts for all groups are computed in one pass and compared below with the per-group
    // getter.
    Bushog_BusyoKazu_Count(counts);
    for (int id = 0; id < BUSHO_MAX; ++id) {
        const int16_t g = static_cast<int16_t>(id);
        // A general with no house is asked about house 0 instead.
        const int8_t h = busho_table[id].house == -1 ? int8_t{0} : busho_table[id].house;
        Busyo_IsKatudou(g);
        Busyo_TozamaSyozoku_Check(g);
        Busyo_GaibuSiro_Check(g);
        Busyo_Jiyuu_Check(g);
        Busyo_Genzaiti_Get(g);
        Busyo_JousyuKazu_Check(g, 0);
        Busyo_GroupSiroKazu_Check(g, 1);
        Busyo_HeiGoukei_Get(g, 0);
        Busyo_HeiGoukei_Get(g, 1);
        for (int kind = 0; kind < 4; ++kind) {
            const auto k = static_cast<nouryoku_kind2>(kind);
            // For each of the four ability kinds, the effective value may not fall below the base
            // value.
            EXPECT_GE(Busyo_Nouryoku_Kouka(g, k), Busyo_NouryokuKihon_Get(g, k));
            Busyo_Nouryoku_Keisan2(g, k);
        }
        Busyo_JousyuSiroList_Make(g, castles);
        Busyo_JousyuSiroList_Make2(g, castles);
        Busyo_JousyuSiro_Get(g);
        Busyo_JousyuKuni_List(g, provinces);
        // A general who lives nowhere has no province of his own: the first stands in.
        const int16_t home = busho_table[id].residence;
        Busyo_KuniJousyuSiro_List(g, home == SIRO_NONE ? int8_t{0} : Siro_Kuni_Get(home), kuni_castles);
        // Only the first BUSHO_ATTACHED_MAX slots of the general buffer are handed over as the
        // output span.
        Busyo_TagroupYoriki_List(g, std::span(generals).first<BUSHO_ATTACHED_MAX>());
        Busyo_Mibun_Get2(g);
        Busyo_TekiRinsetu_Check(h, g);
    }
    for (int id = 0; id < BUSHOG_MAX; ++id) {
        const int16_t gr = static_cast<int16_t>(id);
        EXPECT_EQ(Bushog_BusyoKazu_Get(gr), counts[id]) << id;
        Busyo_GroupList_Make(gr, generals);
        Busyo_GroupYorikiList_Make(gr, generals);
        Bushog_Soudaisyou_Exists(gr);
        BushoG_Jiyuu_Check(gr);
        Bushog_SiroList_Make(gr, castles);
        Bushog_KuniList_Make(gr, provinces);
        Siro_Kazu_Calc(2, gr);
        Slot_Siyou_Check(bushog_table[id].house_slots, -1);
    }
    // Group states 0 to 5 are each listed, along with the heads of those groups.
    for (uint8_t state = 0; state <= 5; ++state) {
        Bushog_JoutaiList_Make(state, groups);
        Bushog_TousyuList_Make(state, generals);
    }
    // The filters over every active general.
    for (auto filter : {BusyoList_Flag64_Filter, BusyoList_YorikiIgai_Filter, BusyoList_Soudaisyou_Filter,
                        BusyoList_GroupTousyu_Filter, BusyoList_Kyojou_Filter}) {
        Short_Ume(generals, -1, BUSHO_LIST_MAX);
        int16_t n = 0;
        for (int16_t g = 0; g < BUSHO_MAX; ++g) {
            if (Busyo_IsKatudou(g))
                generals[n++] = g;
        }
        EXPECT_LE(filter(busho_span(generals), n), n);
    }
}

// Runs the per-province queries for every province, sampling every third house, then checks the
// region ranges in both divisions.
TEST_P(DemoWorld, ProvinceAndRegionQueries) {
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        Kuni_DaimyoukList_Make(p, houses);
        // The group buffer is cleared before each province's list is built into it.
        Short_Ume(groups, -1, BUSHOG_LIST_MAX);
        Kuni_BushogList_Make(p, groups);
        for (int id = 0; id < DAIMYOUK_MAX; id += 3) {
            const int8_t h = static_cast<int8_t>(id);
            Daimyouk_KuniSiroList_Make(h, p, kuni_castles);
            Daimyouk_KuniSiro_Check(h, p);
            Kuni_SiroKazu_Calc(0, h, p);
            Kuni_SiroKazu_Calc(7, h, p);
            // The province buffer is refilled with LIST8_AKI before every neighbour list, so each
            // call starts from an empty list.
            Byte_Ume(provinces, LIST8_AKI, KUNI_LIST_MAX);
            Kuni_KinkouSiro_List(h, p, provinces);
        }
        Byte_Ume(provinces, LIST8_AKI, KUNI_LIST_MAX);
        // A one-province list, to which its neighbouring provinces are then added.
        provinces[0] = static_cast<uint8_t>(p);
        KuniList_Kinkou_Add(provinces);
        Daimyouk_KatudouList_Make(houses);
        uint8_t out[DAIMYOUK_LIST_MAX];
        Byte_Ume(out, LIST8_AKI, DAIMYOUK_LIST_MAX);
        Daimyouk_KuniList_Filter(houses, p, out);
    }
    // Every province lies in the region its record names, in both divisions.
    for (int8_t p = 0; p < KUNI_MAX; ++p) {
        int8_t first, end;
        // Region ranges are half-open, like the castle ranges. The first division is read through
        // Tihou_KuniRange_Get and the second through Tihou_KuniRange_Get2.
        Tihou_KuniRange_Get(kuni_table[p].region1, &first, &end);
        EXPECT_TRUE(first <= p && p < end) << int(p);
        Tihou_KuniRange_Get2(kuni_table[p].region2, &first, &end);
        EXPECT_TRUE(first <= p && p < end) << int(p);
    }
    // Regions 0 to 9 in both divisions must give a castle range that is well ordered and ends no
    // later than SIRO_MAX.
    for (uint8_t region = 0; region < 10; ++region) {
        for (uint8_t division : {1, 2}) {
            int16_t first, end;
            Tihou_SiroRange_Get(region, division, &first, &end);
            EXPECT_LE(first, end);
            EXPECT_LE(end, SIRO_MAX);
        }
    }
}

// Each test above runs once per demo scenario: 1, 2 and 3.
INSTANTIATE_TEST_SUITE_P(Scenarios, DemoWorld, ::testing::Values(1, 2, 3));

}  // namespace
