#pragma once
#include <string>

#include "app/CommandLine.h"

// The file of the data directory that holds the reminder channels and schedule.
std::string ReminderSchedulePath(const std::string& dataDirectory);

// The picture (below content/pictures) that stands for one of the reminders' icon names
// ("icon_0" .. "icon_5"); the game's own icon for any other name.
std::string ReminderIconPicture(const std::string& iconName);

// `purrflux --deliver-reminders`: shows every reminder of the schedule whose time has come
// (by --clock when given, else the local clock) on the desktop and marks it delivered.
// Returns 0 when everything due was shown (also when nothing was due), 1 when the desktop's
// notification service could not take one; those stay scheduled for the next run.
int DeliverReminders(const CommandLine& options, const std::string& argv0);
