// The carrying out of what the battle's rules left for the screen in kassen_youkyuu, once the rule
// has returned; each request is cleared as it is served.
#pragma once

// The wait asked for, if any, started or gone on with (the other requests left as they are); true
// once it is over.
bool Kassen_Matu_Jikkou();

// The field battle's screen: the map before the weather's sound, the banner over what this frame
// has drawn, then the wait. True when a wait asked for is over.
bool Yasen_Youkyuu_Jikkou();
// The frame of a battle fought without its screen: nothing is drawn or played (whatever was asked
// of a screen is dropped); the wait before the battle phase goes on runs. True when it is over.
bool Jidou_Youkyuu_Jikkou();

// The frames of the battles fought without their screen (game state 9): the battle's handler, then
// the wait it asked for; the wait over, the battle phase goes on.
void Yasen_Jidou_Frame();
void Koujousen_Jidou_Frame();
