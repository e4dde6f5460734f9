# Finds the include directives of C++ sources as the preprocessor sees them, and prints one line per
# directive: FILE <tab> LINE <tab> OPERAND <tab> TEXT, where OPERAND is the operand as written
# ("name", <name>, or a macro) and TEXT the directive with its comments taken out.
# What the preprocessor joins is joined first: lines ending in a backslash, and lines a block
# comment runs across (so "#/*...*/ include", a comment before the "#", or one across lines hide
# nothing). Comments inside strings, character literals (with C++14 digit separators) and raw
# strings are not comments. "%:" is "#"; include, include_next and import are all includes.
#   awk -f include_lines.awk FILE...

function flush_line() {
    if (logical ~ /^[ \t\f\v\r]*(#|%:)/)
        directive(logical, first_line)
    logical = ""
    first_line = 0
}

function directive(text, line,    rest, operand) {
    rest = text
    sub(/^[ \t\f\v\r]*(#|%:)[ \t\f\v\r]*/, "", rest)
    if (!match(rest, /^(include_next|include|import)([^A-Za-z0-9_]|$)/))
        return
    rest = substr(rest, RLENGTH + (substr(rest, RLENGTH, 1) ~ /[A-Za-z0-9_]/ ? 1 : 0))
    sub(/^[ \t\f\v\r]*/, "", rest)
    sub(/[ \t\f\v\r]+$/, "", rest)
    operand = rest
    if (match(rest, /^"[^"]*"/) || match(rest, /^<[^>]*>/))
        operand = substr(rest, 1, RLENGTH)
    gsub(/[ \t\f\v\r]+/, " ", text)
    sub(/^ /, "", text)
    sub(/ $/, "", text)
    printf "%s\t%d\t%s\t%s\n", cur_file, line, operand, text
}

# Text of the current physical line (number `line`) added to the logical line.
function add(text, line) {
    if (first_line == 0 && text ~ /[^ \t\f\v\r]/)
        first_line = line
    logical = logical text
}

FNR == 1 {
    if (NR > 1)
        flush_line()
    cur_file = FILENAME
    mode = 0        # 0 code, 1 block comment, 2 raw string
    raw_end = ""
    spliced = ""
    splice_line = 0
}

{
    s = $0
    sub(/\r$/, "", s)
    # Lines ending in a backslash are one line.
    if (s ~ /\\$/) {
        if (splice_line == 0)
            splice_line = FNR
        spliced = spliced substr(s, 1, length(s) - 1)
        next
    }
    line = splice_line ? splice_line : FNR
    s = spliced s
    spliced = ""
    splice_line = 0

    while (s != "") {
        if (mode == 1) {
            at = index(s, "*/")
            if (at == 0) {
                s = ""
                break
            }
            s = substr(s, at + 2)
            mode = 0
            add(" ", line)
            continue
        }
        if (mode == 2) {
            at = index(s, raw_end)
            if (at == 0) {
                s = ""
                break
            }
            s = substr(s, at + length(raw_end))
            mode = 0
            add("\"\"", line)
            continue
        }
        if (!match(s, /\/\*|\/\/|["']/)) {
            add(s, line)
            s = ""
            break
        }
        before = substr(s, 1, RSTART - 1)
        token = substr(s, RSTART, RLENGTH)
        add(before, line)
        s = substr(s, RSTART + RLENGTH)
        if (token == "//") {
            add(" ", line)
            s = ""
            break
        }
        if (token == "/*") {
            mode = 1
            continue
        }
        # The word just before a quote: a raw-string prefix, a literal's prefix or a number.
        word = ""
        if (match(logical, /[A-Za-z0-9_.]+$/))
            word = substr(logical, RSTART)
        if (token == "'" && word ~ /^[0-9.]/) {
            add("'", line)  # a digit separator
            continue
        }
        if (token == "\"" && word ~ /^(u8|u|U|L)?R$/ && match(s, /^[^ ()\\\t]*\(/)) {
            raw_end = ")" substr(s, 1, RLENGTH - 1) "\""
            s = substr(s, RLENGTH + 1)
            mode = 2
            continue
        }
        # A string or character literal, to its closing quote (escapes skipped).
        lit = token
        while (s != "") {
            c = substr(s, 1, 1)
            if (c == "\\") {
                lit = lit substr(s, 1, 2)
                s = substr(s, 3)
                continue
            }
            lit = lit c
            s = substr(s, 2)
            if (c == token)
                break
        }
        add(lit, line)
    }
    # A block comment or a raw string running on joins the next line to this one.
    if (mode == 0)
        flush_line()
    else
        add(" ", line)
}

END {
    if (NR > 0)
        flush_line()
}
