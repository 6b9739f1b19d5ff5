#include "scene/ReminderScreen.h"

#include "platform/Scene.h"
#include "reminders/Notification.h"
#include "scene/ScreenBuild.h"

void ReminderScreen::Author(ScreenBuild& build) {
    // In the logic layer after the economy core, so that a device language the core applies
    // at start is the one the reminders are written in.
    GameObject& o = build.scene.Create("Notification", build.layers.logic, LayoutRect::At({0, 0}, {0, 0}, {0, 0}));
    build.reminders.notification = &o.AddComponent<Notification>();
}

void ReminderScreen::Wire(ScreenBuild&) {}
