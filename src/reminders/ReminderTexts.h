#pragma once
#include <array>
#include <string_view>

// The titles and texts of the five return reminders in each of the ten languages, used
// exactly as they stand (emoji, double blanks and the trailing blank included).
struct ReminderText {
    std::string_view title;
    std::string_view text;
};

struct ReminderLanguage {
    std::string_view language;
    std::array<ReminderText, 5> reminders;  // reminders 1..5
};

// The five texts of `language`, or nullptr when it is not one of the ten.
const ReminderLanguage* FindReminderTexts(std::string_view language);
