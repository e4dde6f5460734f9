/*
 * Checks every debug-hook call a test makes against what the test declared. A single file-level
 * `watch_state` is reset by the listener when each test starts and ends. It holds the hook's call
 * count at the start, the allow scopes opened since, and the expected counts keyed by where-text
 * cut as the record keeps it. `Seen` walks the record from the test's first call to the current
 * count, skips calls inside allow scopes, and groups the rest by where-text. `Hook_Calls` and
 * `Hook_Unaccounted` are built on `Seen`, and `OnTestEnd` turns a non-empty report into a failure.
 */
#include "support/hook_expect.h"

#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/debug_hook.h"
#include "platform/cp932.h"

namespace {

struct watch_state {
    bool watching = false;
    unsigned first = 0;  // the first call of the test
    // The calls made while an allow scope lived: [first, end) pairs; end 0 while it lives.
    std::vector<std::pair<unsigned, unsigned>> allowed;
    // Expected counts by where-text (HOOK_ANY: one or more, HOOK_ALLOWED: any number).
    std::map<std::string, int> expected;
};

watch_state watch;

constexpr int HOOK_ALLOWED = -2;

// A where-text as the record keeps it: cut to its room.
std::string Kept(std::string_view where) {
    // Keys are cut to `DEBUG_HOOK_TEXT_MAX - 1` characters, so an expectation naming a longer text
    // still matches the where-text the record holds.
    return std::string(where.substr(0, DEBUG_HOOK_TEXT_MAX - 1));
}

// A call index is allowed when it lies in any scope's [first, end), where end 0 means the scope
// still lives. With a closed scope {5, 9}, calls 5 to 8 are allowed and call 9 is not.
bool Allowed(unsigned n) {
    for (const auto& [first, end] : watch.allowed) {
        if (n >= first && (end == 0 || n < end))
            return true;
    }
    return false;
}

const char* Kind_Name(debug_hook_kind kind) {
    switch (kind) {
        case debug_hook_kind::trace:
            return "Debug_Trace_Out";
        case debug_hook_kind::overflow:
            return "Debug_Overflow_Out";
        case debug_hook_kind::mes:
            return "Debug_Mes_Out";
        case debug_hook_kind::mesbox:
            return "Debug_MesBox_Out";
        case debug_hook_kind::value:
            return "Debug_Value_Out";
    }
    return "?";
}

// The calls of the test outside the allow scopes, by where-text: how many, and the first of them.
struct seen_calls {
    std::map<std::string, std::pair<int, debug_hook_call>> by_where;
    int lost = 0;  // calls the record no longer holds
};

seen_calls Seen() {
    seen_calls seen;
    if (!watch.watching)
        return seen;
    // Indices run from the count at the test's start up to the hook's count now.
    const unsigned end = Debug_Hook_Count();
    for (unsigned n = watch.first; n != end; ++n) {
        if (Allowed(n))
            continue;
        const debug_hook_call* c = Debug_Hook_Call(n);
        if (c == nullptr) {
            ++seen.lost;
            continue;
        }
        // `try_emplace` keeps the first call met for each where-text, for the report's
        // description. The count starts at 0 and is raised for every call, the first included.
        auto it = seen.by_where.try_emplace(c->where, 0, *c).first;
        ++it->second.first;
    }
    return seen;
}

std::string Describe(const debug_hook_call& c) {
    std::string line = std::string(Kind_Name(c.kind)) + " \"" + plat::cp932_to_utf8(c.where) + "\"";
    if (c.kind == debug_hook_kind::mesbox)
        line += " \"" + plat::cp932_to_utf8(c.text) + "\"";
    if (c.kind == debug_hook_kind::trace || c.kind == debug_hook_kind::value) {
        char values[48];
        std::snprintf(values, sizeof values, " (%d, %d)", c.value1, c.value2);
        line += values;
    }
    return line;
}

}  // namespace

void Expect_Hook(const char* where, int count) {
    // `Expect_Hook("a", 2)` twice gives 4. `HOOK_ANY` on either side stays `HOOK_ANY`. A count of
    // 0 on a new text means any call naming it is reported as a mismatch.
    int& want = watch.expected.try_emplace(Kept(where), 0).first->second;
    if (want == HOOK_ALLOWED)
        want = count;  // the test's own count holds over its fixture's allowance
    else if (count == HOOK_ANY || want == HOOK_ANY)
        want = HOOK_ANY;
    else
        want += count;
}

void Allow_Hook(const char* where) {
    // Does nothing when the text already has an expectation, so an allowance never weakens an
    // `Expect_Hook` made before it.
    watch.expected.try_emplace(Kept(where), HOOK_ALLOWED);
}

int Hook_Calls(const char* where) {
    const seen_calls seen = Seen();
    const auto it = seen.by_where.find(Kept(where));
    return it == seen.by_where.end() ? 0 : it->second.first;
}

int Hook_Calls() {
    const seen_calls seen = Seen();
    int n = seen.lost;
    for (const auto& [where, calls] : seen.by_where)
        n += calls.first;
    return n;
}

// Opens a scope at the current count. The destructor closes the first open scope that began at
// that count.
Hook_Allow_Any::Hook_Allow_Any() : first_(Debug_Hook_Count()) {
    watch.allowed.emplace_back(first_, 0);
}

Hook_Allow_Any::~Hook_Allow_Any() {
    for (auto& [first, end] : watch.allowed) {
        if (first == first_ && end == 0) {
            end = Debug_Hook_Count();
            break;
        }
    }
}

std::string Hook_Unaccounted() {
    const seen_calls seen = Seen();
    std::string report;
    for (const auto& [where, calls] : seen.by_where) {
        const auto want = watch.expected.find(where);
        if (want == watch.expected.end()) {
            report += "unexpected debug-hook call: " + Describe(calls.second);
            if (calls.first > 1)
                report += ", " + std::to_string(calls.first) + " calls";
            report += "\n";
        } else if (want->second >= 0 && want->second != calls.first) {
            report += "debug-hook calls naming \"" + plat::cp932_to_utf8(where) + "\": expected " +
                      std::to_string(want->second) + ", made " + std::to_string(calls.first) + "\n";
        }
    }
    for (const auto& [where, count] : watch.expected) {
        // Only a positive count or `HOOK_ANY` needs a call, so zero and allowed expectations never
        // report "made 0".
        if (count != 0 && count != HOOK_ALLOWED && seen.by_where.count(where) == 0) {
            report += "debug-hook calls naming \"" + plat::cp932_to_utf8(where) + "\": expected " +
                      (count == HOOK_ANY ? std::string("one or more") : std::to_string(count)) + ", made 0\n";
        }
    }
    // Lost calls have no where-text and so never appear in `by_where`; they are reported on their
    // own line.
    if (seen.lost > 0) {
        report += std::to_string(seen.lost) +
                  " debug-hook calls are past the hook's record and cannot be checked (a run over "
                  "arbitrary bytes allows them with Hook_Allow_Any)\n";
    }
    return report;
}

void Hook_Listener::OnTestStart(const testing::TestInfo&) {
    watch = watch_state{};
    watch.watching = true;
    watch.first = Debug_Hook_Count();
}

void Hook_Listener::OnTestEnd(const testing::TestInfo&) {
    const std::string report = Hook_Unaccounted();
    // The state is cleared, so `watching` is false until the next test starts and `Seen` returns
    // nothing in between.
    watch = watch_state{};
    if (!report.empty())
        ADD_FAILURE() << report;
}
