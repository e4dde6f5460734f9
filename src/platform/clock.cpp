// Time, from the back-end in force (the real timer or the headless virtual clock).
#include "platform/clock.h"

#include <chrono>

#include "platform/driver.h"

namespace plat {

uint32_t ms_now() {
    return detail::driver().ms_now();
}
void frame_wait_until(uint32_t deadline) {
    detail::driver().frame_wait_until(deadline);
}
int64_t calendar_seconds() {
    return detail::driver().calendar_seconds();
}

uint64_t real_us_now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

}  // namespace plat
