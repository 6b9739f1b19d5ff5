#include "scene/ScreenBuild.h"

void BuildShopScreens(ScreenBuild& /*build*/) {}
