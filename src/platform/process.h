// Process services: the single-instance guard, message boxes and the cursor show counter.
#pragma once

#include <filesystem>
#include <string_view>

namespace plat {

// Takes the advisory lock that keeps a second copy of the game from running. False when another
// copy holds it. The lock is released when the process ends. The lock file is "hadou4.lock" in
// the user's runtime folder ($XDG_RUNTIME_DIR), else "hadou4-<uid>.lock" in /tmp. The headless
// back-end takes no lock and always answers true.
bool single_instance_acquire();
// The same on a lock file of the caller's choice (tests use their own).
bool single_instance_acquire_at(const std::filesystem::path& lock_file);

enum class Answer { Ok, Yes, No };
enum class Buttons { Ok, YesNo };
enum class Icon { None, Information, Question, Warning, Error };

// A modal message box. Text and title arrive as CP932 bytes. `owned` tells whether the game
// window owns the box. The frame loop does not run while it is shown. The headless back-end
// answers from its script (Yes/No questions default to No, Ok boxes to Ok).
Answer message_box(std::string_view text_sjis, std::string_view title_sjis, Buttons buttons, Icon icon,
                   bool owned);

// The system cursor's show counter: the cursor is visible while the counter is 0 or more.
// Returns the new counter.
int cursor_show(bool show);
int cursor_counter();

}  // namespace plat
