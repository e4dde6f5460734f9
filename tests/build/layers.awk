# The layers of src/, shared by the include check (layer_check.sh) and the symbol check
# (symbol_layers.sh). Bottom to top, each folder's rank:
#   1 platform; 2 core; 3 gfx, sound, ui; 4 data;
#   5 the rules of the subsystems (commands, ai_plan, ai_phase, battle_ai and every *_rules folder);
#   6 the screens and the flow of the subsystems; 7 shell; 8 main.cpp.
# A folder uses its own rank and those below, with these exceptions: in rank 3 only ui/ uses gfx/
# and sound/; data/ and the rules draw nothing, so they use nothing of gfx/, sound/ (the rules) or
# ui/; within ranks 5 and 6 every folder uses every other of its rank. Of platform/, the rules use
# only what decides nothing about the screen: random numbers, text encoding, files and byte order.

function layers_init(    n, i, l) {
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
    return ""
}
