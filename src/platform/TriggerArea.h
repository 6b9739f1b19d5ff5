#pragma once
#include "platform/Component.h"

// Marks its object's rectangle as an area that notices others. When the rectangles of two
// objects that both carry an enabled TriggerArea, both active, begin to overlap, every
// component of each object hears OnTriggerEnter with the other object. The check runs at
// the end of each frame, after everything has moved; two areas must part (or one be
// hidden) before they can meet again.
class TriggerArea : public Component {
public:
    // Areas sharing a group other than 0 pass through each other unnoticed (walkers
    // overtaking walkers); group 0 meets every area.
    int group = 0;
};
