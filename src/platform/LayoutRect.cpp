/*
 * Builds the unscaled layout from which all child layouts are resolved.
 */
#include "platform/LayoutRect.h"

ResolvedLayout RootLayout(Vec2 canvas) {
    ResolvedLayout root;
    root.local = {0, 0, canvas.x, canvas.y};
    root.localPivot = root.local.Center();
    return root;
}
