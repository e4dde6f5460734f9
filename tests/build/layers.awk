# The layers of src/, shared by the include check (layer_check.sh) and the symbol check
# (symbol_layers.sh). Bottom to top, each folder's rank:
#   1 platform; 2 core; 3 gfx, sound, ui; 4 data;
#   5 the rules of the subsystems (commands, ai_plan, ai_phase, battle_ai and every *_rules folder);
#   6 the screens and the flow of the subsystems; 7 shell; 8 main.cpp.
# A folder uses its own rank and those below, with these exceptions: in rank 3 only ui/ uses gfx/
# and sound/; data/ and the rules draw nothing, so they use nothing of gfx/, sound/ (the rules) or
# ui/. Of platform/, the rules use only what decides nothing about the screen: random numbers, text
# encoding, files and byte order.
# Within ranks 5 and 6 (the two tiers of the subsystems) every folder has its place in its tier,
# bottom to top (tier_order below), so that no two of them use each other both ways: a folder uses
# those placed below it in its tier.

function layers_init(    n, i, l, t) {
    rank["platform"] = 1
    rank["core"] = 2
    rank["gfx"] = 3; rank["sound"] = 3; rank["ui"] = 3
    rank["data"] = 4
    n = split("commands ai_plan ai_phase battle_ai", l, " ")
    for (i = 1; i <= n; ++i) rank[l[i]] = 5
    n = split("map cmdscreen screens_politics screens_military battle siege update flow tracelog", l, " ")
    for (i = 1; i <= n; ++i) rank[l[i]] = 6
    rank["shell"] = 7
    rank["main.cpp"] = 8
    rank_name[1] = "layer 1"; rank_name[2] = "layer 2"; rank_name[3] = "layer 3"
    rank_name[4] = "layer 4"; rank_name[5] = "layer 5a, the rules"
    rank_name[6] = "layer 5b, the screens and the flow"; rank_name[7] = "layer 6"
    rank_name[8] = "the top"
    # The tiers' order, bottom to top. Among the rules: the update phase's deciders and the
    # services the commands call; the commands; the rules of the flow and of the command screens;
    # what every battle shares, the field battle's rules and the siege's above them; the computer
    # houses' phases, their plans, and the battle AI on top. Among the screens: the map; the
    # command-screen framework; the field battle and the siege; the military and the political
    # screens; the traces; the flow, and the update phase's steps on top.
    tier_order[5] = "update_rules commands flow_rules cmdscreen_rules kassen_rules battle_rules siege_rules ai_phase ai_plan battle_ai"
    tier_order[6] = "map cmdscreen battle siege screens_military screens_politics tracelog flow update"
    for (t = 5; t <= 6; ++t) {
        n = split(tier_order[t], l, " ")
        for (i = 1; i <= n; ++i) tier_rank[l[i]] = i
    }
    n = split("random.h cp932.h files.h le_bytes.h", l, " ")
    for (i = 1; i <= n; ++i) rule_platform["platform/" l[i]] = 1
}

# Why `from` may not use the platform file `target` (a path under src/), or "" when it may.
function layer_platform_refusal(from, target) {
    if (layer_rank(from) != 5 || layer_folder(target) != "platform" || target in rule_platform)
        return ""
    return "a rule (" from "/) uses of platform/ only random numbers, text encoding, files and byte order, not " target
}

# The rank of a folder of src/ (a *_rules folder is a rule folder), 0 for none.
function layer_rank(folder) {
    if (folder in rank)
        return rank[folder]
    if (folder ~ /^[a-z0-9]+(_[a-z0-9]+)*_rules$/)
        return 5
    return 0
}

# The place of a folder of layer 5 in its tier (1 at the bottom), 0 for none.
function layer_tier_rank(folder) {
    return (folder in tier_rank) ? tier_rank[folder] : 0
}

# The folder of a path relative to src/ ("main.cpp" for the file at the top).
function layer_folder(path,    parts) {
    split(path, parts, "/")
    return parts[1]
}

# Why `from` may not use `to`, or "" when it may.
function layer_refusal(from, to,    rf, rt) {
    rf = layer_rank(from)
    rt = layer_rank(to)
    if (from == to)
        return ""
    if (rt > rf)
        return "points up from " from "/ (" rank_name[rf] ") to " to "/ (" rank_name[rt] ")"
    if (from == "data" && (to == "gfx" || to == "ui"))
        return "data/ holds no drawing, so it uses nothing of " to "/"
    if (rf == 5 && rt == 3)
        return "a rule (" from "/) draws, plays and asks nothing, so it uses nothing of " to "/"
    if (rt == rf && rf != 5 && rf != 6 && !(from == "ui" && (to == "gfx" || to == "sound")))
        return "points sideways from " from "/ to " to "/ (" rank_name[rf] ")"
    if ((rf == 5 || rf == 6) && !layer_tier_rank(from))
        return from "/ has no place in the order of its tier, " rank_name[rf] " (add it to tests/build/layers.awk)"
    if (rt == rf && (rf == 5 || rf == 6) && !layer_tier_rank(to))
        return to "/ has no place in the order of its tier, " rank_name[rf] " (add it to tests/build/layers.awk)"
    if (rt == rf && (rf == 5 || rf == 6) && layer_tier_rank(to) > layer_tier_rank(from))
        return "points up the order of its tier (" rank_name[rf] ") from " from "/ to " to "/; no two folders of a tier use each other both ways"
    return ""
}
