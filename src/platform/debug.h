// The debugger output. Release builds compile it out.
#pragma once

#include <string_view>

namespace plat {

// Text may be CP932 (game) or UTF-8 (platform); CP932 is converted for the terminal.
void debug_out(std::string_view text);
// The same line on stderr in every build, release included: for the debug output a run asks for.
void debug_line_out(std::string_view text);

}  // namespace plat
