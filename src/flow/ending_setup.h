// The ending set-up (scene-change code 15): the texts of the ending slides and the start of the
// ending's sequence.
#pragma once

// The slide sequence and text record of an ending kind; sequence 0 when the kind has none.
struct ending_slide_choice {
    int sequence;
    int record;  // 1, 2 or 3
};
ending_slide_choice Ending_Slide_Choose(int ending_kind);

// The ending set-up (scene-change code 15): the ending texts and the ending's slides.
void Scene_TitlePage_Show();
