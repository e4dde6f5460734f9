// The command screen's own end: the request that leaves it for the update phase's screen, or,
// once an ending's dialogue has run, for the ending slides.
#pragma once

// Requests the update phase's screen; after the ending dialogues (steps 6 and 7) it switches to
// the ending scene at step 4 and requests the ending slides instead.
void Gamen_Syuuryou_Request();
