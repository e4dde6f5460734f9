/*
 * Defines the kept drawing record; it starts zeroed, so no screen stamp is known yet.
 */
#include "core/event_gazou_kept.h"

event_gazou_kept_rec event_gazou_kept{};
