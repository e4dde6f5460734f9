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

// A modal message box, drawn inside the game window over the centre of the picture: the title as
// its caption, the text wrapped to the box, the buttons はい / いいえ or OK. The first button is
// the default: Return takes it; Escape, closing the window, a stop signal and the end of the
// headless script take No (OK for an Ok box), the default answer. The mouse presses a button on
// release over it. The box runs its own loop on the window's events, presenting every 32 ms, so
// the game's frame loop does not run meanwhile; the events it does not use (activation, the quit
// message, the Stop event) stay queued for the game, and the picture under it comes back when it
// closes. A headless answer queued with queue_answer answers at once. Before the display and the
// fonts are up the text goes to stderr (as UTF-8, after the title) and the default is taken. Text
// and title arrive as CP932 bytes; `icon` and `owned` change nothing.
Answer message_box(std::string_view text_sjis, std::string_view title_sjis, Buttons buttons, Icon icon,
                   bool owned);

// One line on the terminal (stderr), in every build, for what the game plays on without and the
// player should know of: the text (CP932) as UTF-8 and a line feed.
void notice_line(std::string_view text_sjis);

// The system cursor's show counter: the cursor is visible while the counter is 0 or more.
// Returns the new counter.
int cursor_show(bool show);
int cursor_counter();

// Ctrl-C (SIGINT) and kill (SIGTERM): the user asks from outside the window that the game end.
// Installs a handler for both that only notes the signal; a signal that was ignored when the
// process started (a script's background job) stays ignored. The event queue then delivers one
// Stop event (value = the signal number) ahead of everything else.
void catch_stop_signals();
// The stop signal caught so far (SIGINT or SIGTERM), 0 while none came.
int stop_signal();
// Called once the game has shut down: after a caught SIGINT the signal is raised again with its
// default action, so the calling shell sees the interrupt (status 130) and stops too. Returns
// when no SIGINT was caught.
void stop_signal_reraise();
// Forgets a caught signal (tests).
void stop_signal_clear();
// Notes a signal as the handler does (tests, and back-ends that learn of one another way).
void stop_signal_note(int signal_number);

}  // namespace plat
