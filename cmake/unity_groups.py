#!/usr/bin/env python3
"""Groups a target's sources into unity batches: sources of one folder, at most SIZE a batch, no two
of which could see each other's file-local names. Names in an anonymous namespace or declared
static, file-scope constants, types, macros and the enumerators of an enum (not of an enum class)
of a source are its own; in a batch they would share one translation unit, where a second
definition is an error and an overload of another source's helper could silently take its calls.
So two sources join a batch only when neither mentions a name the other keeps to itself, and a
source that opens a namespace for the rest of its file (a file-scope `using namespace`) is
compiled alone. The text tables are batched apart from the code (clang-tidy reads the code's
batches, and cannot read the tables).

Each line of LISTING is TARGET, SIZE, OUT_DIR and a source's absolute path, tab-separated. Writes each
batch into its target's OUT_DIR (rewritten only when its text changes, so a configure rebuilds
nothing that did not change), including each member by a path relative to the batch (a compiler
cache then serves every checkout alike), and a CMake file setting HADOU4_UNITY_<TARGET>_BATCHES
(the batch sources), HADOU4_UNITY_<TARGET>_ALONE (the sources compiled on their own) and
HADOU4_UNITY_READ (every file read, so that an edit of one configures again).
  unity_groups.py ROOT LISTING OUT_CMAKE CTAGS
"""
import collections
import os
import re
import subprocess
import sys

TOKEN = re.compile(r"[A-Za-z_]\w*")
# A macro's use (TEST_F(...) at file scope) looks to ctags like a function of that name.
MACRO_LIKE = re.compile(r"[A-Z][A-Z0-9_]*")
USING_NAMESPACE = re.compile(r"^\s*using\s+namespace\b", re.M)


def own_names(ctags, sources):
    """The names each source keeps to itself, by universal-ctags."""
    run = subprocess.run(
        [ctags, "-f", "-", "--languages=C++", "--language-force=C++", "--c++-kinds=fvstcgenud",
         "--fields=+KsZ", "--fields-c++=+{properties}", "--extras=-q", "-L", "-"],
        input="\n".join(sources), capture_output=True, text=True, check=True)
    names = collections.defaultdict(set)
    tags = [line.split("\t") for line in run.stdout.splitlines()]
    # The scoped enums (enum class), by file and full name: their enumerators are reached only
    # through the enum's name, so they collide with nothing.
    scoped = set()
    for parts in tags:
        if len(parts) >= 4 and "properties:scopedenum" in parts[3:]:
            scope = next((f[len("scope:"):] for f in parts[3:] if f.startswith("scope:")), "")
            outer = scope.partition(":")[2]
            scoped.add((parts[1], outer + "::" + parts[0] if outer else parts[0]))
    for parts in tags:
        if len(parts) < 4:
            continue
        name, path, pattern = parts[0], parts[1], parts[2]
        kind, scope, file_static = "", "", False
        for field in parts[3:]:
            if field.startswith("scope:"):
                scope = field[len("scope:"):]
            elif field == "file:":
                file_static = True
            elif ":" not in field:
                kind = field
        if kind == "macro":
            names[path].add(name)
            continue
        if kind == "function" and MACRO_LIKE.fullmatch(name):
            continue
        if kind == "namespace":
            continue  # every source that opens a named namespace opens the same one
        scope_kind, _, scope_name = scope.partition(":")
        inner = scope_name.split("::")[-1] if scope_name else ""
        if kind == "enumerator":
            # An enumerator belongs to the scope around its enum unless the enum is scoped.
            if not (scope_kind == "enum" and (path, scope_name) in scoped):
                names[path].add(name)
            continue
        if scope and scope_kind != "namespace":
            continue  # a member of a class or a struct
        anonymous = "__anon" in scope_name or inner.startswith("__anon")
        if anonymous or file_static:
            names[path].add(name)
        elif kind in ("typedef", "struct", "class", "enum", "union"):
            names[path].add(name)
        elif kind == "variable" and re.search(r"\b(constexpr|const)\b", pattern) and "extern" not in pattern:
            names[path].add(name)
    return names


INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)


def read_text(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def words(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    return set(TOKEN.findall(text))


class Mentions:
    """The names a source mentions, with those of every project header it includes: a name one
    source keeps to itself collides as well with a name another brings in through a header."""

    def __init__(self, include_dirs):
        self.include_dirs = include_dirs
        self.header_words = {}

    def resolve(self, name, here):
        for d in [here] + self.include_dirs:
            p = os.path.normpath(os.path.join(d, name))
            if os.path.isfile(p):
                return p
        return None

    def includes(self, path, text):
        here = os.path.dirname(path)
        return [p for p in (self.resolve(n, here) for n in INCLUDE.findall(text)) if p]

    def of_headers(self, paths):
        """The words of the headers and the headers themselves, every one reached."""
        seen, todo, out = set(), list(paths), set()
        while todo:
            h = todo.pop()
            if h in seen:
                continue
            seen.add(h)
            if h not in self.header_words:
                text = read_text(h)
                self.header_words[h] = (words(text), self.includes(h, text))
            w, inc = self.header_words[h]
            out |= w
            todo.extend(inc)
        return out, seen

    def of_source(self, path):
        text = read_text(path)
        header_words, headers = self.of_headers(self.includes(path, text))
        return words(text) | header_words, bool(USING_NAMESPACE.search(text)), headers


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def batch_target(name, size, root, out_dir, sources, own, tokens, opens):
    """The batches of one target: (batch sources, sources compiled alone)."""
    folders = collections.defaultdict(list)
    alone = []
    for s in sources:
        if opens[s] or size < 2:
            alone.append(s)
            continue
        rel = os.path.relpath(os.path.dirname(s), root)
        key = rel + ("#tables" if s.endswith("_tables.cpp") else "")
        folders[key].append(s)

    def apart(a, b):
        return not any(n in tokens[b] and (n, f) not in own[b] for n, f in own[a]) and \
            not any(n in tokens[a] and (n, f) not in own[a] for n, f in own[b])

    os.makedirs(out_dir, exist_ok=True)
    batches = []
    for key in sorted(folders):
        groups = []
        for s in folders[key]:
            for g in groups:
                if len(g) < size and all(apart(s, o) for o in g):
                    g.append(s)
                    break
            else:
                groups.append([s])
        stem = "unity_" + re.sub(r"[^A-Za-z0-9]+", "_", key).strip("_")
        for n, g in enumerate(groups):
            if len(g) == 1:
                alone.append(g[0])
                continue
            batch = os.path.join(out_dir, f"{stem}_{n}.cpp")
            lines = [f"// A unity batch of {name}, written at configure time by cmake/unity_groups.py: no",
                     "// source here keeps a name of its own that another mentions. Should two collide after an",
                     "// edit, configure again (cmake --preset NAME): the batches are drawn anew."]
            for s in g:
                lines.append('#include "%s"' % os.path.relpath(s, out_dir))
            write_if_changed(batch, "\n".join(lines) + "\n")
            batches.append(batch)
    wanted = {os.path.basename(b) for b in batches}
    for f in os.listdir(out_dir):
        if f.startswith("unity_") and f.endswith(".cpp") and f not in wanted:
            os.remove(os.path.join(out_dir, f))
    return batches, sorted(alone)


def main():
    root, listing_file, out_cmake, ctags = sys.argv[1:5]
    root = os.path.realpath(root)
    targets = collections.OrderedDict()
    with open(listing_file, encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) != 4:
                continue
            name, size, out_dir, source = parts
            targets.setdefault(name, (int(size), out_dir, []))[2].append(source)
    every = sorted({s for _, _, sources in targets.values() for s in sources})
    mentions = Mentions([os.path.join(root, d) for d in ("src", "tests", "tools/demodata", "tools/headless")])
    tokens, opens, headers = {}, {}, {}
    for s in every:
        tokens[s], opens[s], headers[s] = mentions.of_source(s)
    # A name a header keeps to its includers collides only with a source that does not include
    # that header: each name is kept with the file that defines it.
    names = own_names(ctags, every + sorted(set().union(*headers.values())))
    own = {s: {(n, s) for n in names[s]} | {(n, h) for h in headers[s] for n in names[h]} for s in every}

    def cmake_list(items):
        return ";".join(p.replace("\\", "/") for p in items)

    out = []
    for name, (size, out_dir, sources) in targets.items():
        batches, alone = batch_target(name, size, root, out_dir, sorted(set(sources)), own, tokens, opens)
        out.append(f'set(HADOU4_UNITY_{name}_BATCHES "{cmake_list(batches)}")')
        out.append(f'set(HADOU4_UNITY_{name}_ALONE "{cmake_list(alone)}")')
    # The batches hold only while no edit gives a member a name of its own that another mentions:
    # an edit of any file read here draws them anew at the next build.
    read = sorted(set(every) | set().union(*headers.values()))
    out.append(f'set(HADOU4_UNITY_READ "{cmake_list(read)}")')
    write_if_changed(out_cmake, "\n".join(out) + "\n")


if __name__ == "__main__":
    main()
