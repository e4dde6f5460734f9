// Time, from the back-end in force (the real timer or the headless virtual clock).
#include "platform/clock.h"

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

}  // namespace plat
