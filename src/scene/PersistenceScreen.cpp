#include "scene/ScreenBuild.h"

void BuildPersistence(ScreenBuild& /*build*/) {}
