/*
 * Passes the scene's device service to the store page opener on a press.
 */
#include "rewards/RateUsScript.h"

#include "platform/Scene.h"
#include "rewards/StorePage.h"

void RateUsScript::OnClickRateUs() { store_page::Open(scene().services().device); }
