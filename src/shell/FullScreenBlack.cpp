/*
 * Raises the upper anchor to 1.5 parent heights at creation.
 */
#include "shell/FullScreenBlack.h"

#include "platform/GameObject.h"

void FullScreenBlack::Awake() { gameObject().rect.maxAnchor = {1.0f, 1.5f}; }
