#!/usr/bin/env bash
# The layer check itself: on a small tree it passes the includes the layers allow and names every
# planted one that points up or sideways, up the order of a tier, from a rule to a screen, from a
# folder of a tier that has no place in its order, or hides what it includes, and nothing else.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/layer_check.sh"
# shellcheck source=planted_named.sh
source "$(dirname "$0")/planted_named.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

put() {  # put FILE LINE...: a source under the small tree
    mkdir -p "$(dirname "$work/src/$1")"
    local f=$1
    shift
    printf '%s\n' "$@" >"$work/src/$f"
}

# Allowed: down (data -> core and platform), within a folder, ui -> gfx and sound, down the order
# of a tier's subsystems, from a screen to a rule, core -> the standard library and platform, a
# computed FreeType include in platform/, a rule using random numbers and text encoding, a standard
# header named like a folder; comments and strings that look like comments hide nothing.
put platform/file.h '#include <cstdint>' '#include <SDL.h>'
put platform/text.cpp '#include <ft2build.h>' '#include FT_FREETYPE_H'
put commands/exec.cpp '#include "platform/random.h"' '#include "platform/cp932.h"' '#include "update_rules/decide.h"' \
    '#include "data/rules.h"' 'const char* r = R"x(/*)x";' '#include "commands/exec.h"'
put ai_plan/plan.cpp '#include "commands/exec.h"' '#include "siege_rules/aftermath.h"' '#include "ai_phase/phase.h"'
put update_rules/decide.cpp '#include "data/rules.h"' "int n = 1'000; // */" '#include "update_rules/decide.h"'
put update/show.cpp '#include "update_rules/decide.h"' '#include "ui/mes_window.h"' '#include <map>'
put cmdscreen/screen.cpp '#include "commands/exec.h"' '#include "cmdscreen_rules/lists.h"'
put platform/sdl/window.cpp '#include "platform/file.h"'
put core/tables.h '#include <cstdint>' '#include <span>' '#include "platform/file.h"' '#include "tables_types.h"'
put gfx/picture.cpp '#include "core/tables.h"' '#include "platform/file.h"'
put sound/music.cpp '#include "core/tables.h"'
put ui/list_window.cpp '#include "gfx/picture.h"' '#include "sound/music.h"'
put data/rules.cpp '#include "core/tables.h"' '#include "platform/file.h"'
put battle/kassen.cpp '#include "map/map.h"' '#include "cmdscreen/screen.h"' '#include "data/rules.h"'
put tracelog/trace.cpp '#include "battle/kassen.h"' '#include "map/map.h"'
put update/steps.cpp '#include "flow/turn.h"' '#include "screens_military/list.h"'
put shell/frame.cpp '#include "battle/kassen.h"'
put main.cpp '#include "shell/frame.h"' '#include <cstdlib>'

if ! out=$("$check" "$work/src"); then
    echo "the layer check refused a tree that keeps the layers:"
    echo "$out"
    exit 1
fi

# Planted: one include per way of breaking the layers or of hiding one.
planted=(
    'data/climb.cpp:1: #include "../shell/frame.h"'
    'battle/angle.cpp:1: #include <shell/frame_dispatch.h>'
    'gfx/macro.cpp:2: #include WHERE'
    'data/comment.cpp:1: # include "shell/frame.h"'
    'data/comment.cpp:3: # include "shell/frame.h"'
    'data/comment.cpp:5: %:include "shell/frame.h"'
    'data/comment.cpp:6: #include "shell/frame.h"'
    'data/comment.cpp:9: #include "shell/frame.h"'
    'data/helper.hpp:1: #include "shell/frame.h"'
    'core/table.inc:1: #include "data/rules.h"'
    'data/noname:1: #include "battle/kassen.h"'
    'commands/screen_call.cpp:1: #include "cmdscreen/screen.h"'
    'update_rules/show_call.cpp:2: #include "update/show.h"'
    'commands/draw.cpp:1: #include "gfx/picture.h"'
    'siege_rules/sound.cpp:1: #include "sound/music.h"'
    'ai_phase/ask.cpp:1: #include "ui/mes_window.h"'
    'cmdscreen_rules/abs.cpp:1: #include "/usr/include/stdio.h"'
    'platform/macro.cpp:2: #include WHERE'
    'commands/window.cpp:2: #include "platform/window.h"'
    'battle_rules/sound.cpp:1: #include <platform/audio.h>'
    'commands/upward.cpp:2: #include "cmdscreen_rules/lists.h"'
    'update_rules/upward.cpp:1: #include "ai_phase/phase.h"'
    'map/upward.cpp:1: #include "cmdscreen/screen.h"'
    'screens_military/upward.cpp:2: #include "flow/turn.h"'
    'newest_rules/x.cpp:1: #include "core/tables.h"'

    'data/query.cpp:2: #include "shell/debug_hook.h"'
    'gfx/device.cpp:1: #include "ui/list_window.h"'
    'gfx/device.cpp:2: #include "battle/kassen.h"'
    'sound/music_battle.cpp:1: #include "gfx/picture.h"'
    'gfx/fade.cpp:1: #include "sound/music.h"'
    'core/registry.cpp:1: #include "data/rules.h"'
    'core/registry.cpp:2: #include <SDL.h>'
    'core/registry.cpp:3: #include <stdio.h>'
    'platform/file.cpp:1: #include "core/tables.h"'
    'ui/slider.cpp:1: #include "data/rules.h"'
    'battle/kassen2.cpp:1: #include "shell/frame.h"'
    'newfolder/x.cpp:1: #include "core/tables.h"'
    'data/draw.cpp:1: #include "gfx/picture.h"'
    'data/draw.cpp:2: #include "ui/list_window.h"'
)
put data/query.cpp '#include "core/tables.h"' '#include "shell/debug_hook.h"'
put gfx/device.cpp '#include "ui/list_window.h"' '#include "battle/kassen.h"'
put sound/music_battle.cpp '#include "gfx/picture.h"'
put gfx/fade.cpp '#include "sound/music.h"'
put core/registry.cpp '#include "data/rules.h"' '#include <SDL.h>' '#include <stdio.h>'
put platform/file.cpp '#include "core/tables.h"'
put ui/slider.cpp '#include "data/rules.h"'
put battle/kassen2.cpp '#include "shell/frame.h"'
put newfolder/x.cpp '#include "core/tables.h"'
put data/draw.cpp '#include "gfx/picture.h"' '#include "ui/list_window.h"'
put data/climb.cpp '#include "../shell/frame.h"'
put battle/angle.cpp '#include <shell/frame_dispatch.h>'
put gfx/macro.cpp '#define WHERE "shell/frame.h"' '#include WHERE'
put data/comment.cpp '# /**/ include "shell/frame.h"' 'int x;' '#/*' '*/include "shell/frame.h"' \
    '%:include "shell/frame.h"' '#\' 'include "shell/frame.h"' 'const char* s = "/*";' \
    '#include "shell/frame.h"'
put data/helper.hpp '#include "shell/frame.h"'
put core/table.inc '#include "data/rules.h"'
put data/noname '#include "battle/kassen.h"'
put commands/screen_call.cpp '#include "cmdscreen/screen.h"'
put update_rules/show_call.cpp '#include "update_rules/decide.h"' '#include "update/show.h"'
put commands/draw.cpp '#include "gfx/picture.h"'
put siege_rules/sound.cpp '#include "sound/music.h"'
put ai_phase/ask.cpp '#include "ui/mes_window.h"'
put cmdscreen_rules/abs.cpp '#include "/usr/include/stdio.h"'
put platform/macro.cpp '#define WHERE "core/tables.h"' '#include WHERE'
put commands/window.cpp '#include "platform/files.h"' '#include "platform/window.h"'
put battle_rules/sound.cpp '#include <platform/audio.h>'
put commands/upward.cpp '#include "update_rules/decide.h"' '#include "cmdscreen_rules/lists.h"'
put update_rules/upward.cpp '#include "ai_phase/phase.h"'
put map/upward.cpp '#include "cmdscreen/screen.h"'
put screens_military/upward.cpp '#include "cmdscreen/screen.h"' '#include "flow/turn.h"'
put newest_rules/x.cpp '#include "core/tables.h"'

status=0
out=$("$check" "$work/src") || status=$?
planted_named layer src/ "$status" "$out"
if [ $fault -ne 0 ]; then
    echo "the layer check said:"
    echo "$out"
    exit 1
fi

# A symbolic link is refused, not followed or passed over.
ln -s ../shell/frame.cpp "$work/src/data/linked.cpp"
status=0
out=$("$check" "$work/src") || status=$?
if [ $status -ne 1 ] || ! grep -qx 'src/data/linked.cpp: a symbolic link.*' <<<"$out"; then
    echo "a symbolic link was not refused (answer $status):"
    echo "$out"
    exit 1
fi
