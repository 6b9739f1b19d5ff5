#pragma once
#include <string>

// The display format of amounts: the value rounded to 15 significant digits, then to a
// whole number with halves going away from zero, written with a group separator between
// groups of three digits ("1,235" for 1234.5). Each component keeps its own instance; it is
// built with the culture's defaults and given its separator and digits when the component
// is created or starts.
class NumberFormat {
public:
    std::string groupSeparator = ",";
    int decimalDigits = 2;  // the culture's default until a component sets 0

    // Formats with the current settings (decimalDigits 0 is what the game uses).
    std::string Format(double value) const;
    // The same, appended to `out`; allocates only when `out` has to grow. Decimal digits
    // beyond 99 are not shown.
    void AppendTo(std::string& out, double value) const;

    // Whole-currency rounding: to the nearest whole number, a half going to the even one.
    static double RoundHalfEven(double value);
};
