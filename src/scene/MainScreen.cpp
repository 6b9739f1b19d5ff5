/*
 * Does nothing: BuildMainScreen has an empty body and ignores its argument.
 */
#include "scene/ScreenBuild.h"

void BuildMainScreen(ScreenBuild& /*build*/) {}
