#include "platform/NumberFormat.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSignificant = 15;

// The first `count` (<= 30) decimal digits of |value| (> 0), truncated, not rounded, and
// the decimal exponent of the first one: |value| = d0.d1d2... x 10^exponent.
// printf rounds at the precision asked for. A 31-digit print is exact when the value has at
// most 30 significant decimal digits (a double is an odd integer times 2^k, which has
// -k digits after the point when k < 0); otherwise the print can only differ from the
// truncation when its rounding carried into the digits we keep, which leaves zeros behind
// it, and only then is the exact expansion (at most 767 digits for a double) printed.
void TruncatedDigits(double value, char* digits, int count, int& exponent) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.30e", value);  // d.ddd...e+XX, 31 digits
    exponent = std::atoi(std::strchr(buf, 'e') + 1);

    int binaryExponent = 0;
    const double fraction = std::frexp(value, &binaryExponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int k = binaryExponent - 53 + std::countr_zero(mantissa);
    const int significant = exponent + 1 + (k < 0 ? -k : 0);

    bool mayHaveCarried = significant > 30;
    if (mayHaveCarried)
        for (int i = count; i < 31; ++i)
            if (buf[i + 1] != '0') mayHaveCarried = false;  // +1 skips the decimal point
    const char* text = buf;
    char exact[800];
    if (mayHaveCarried) {
        std::snprintf(exact, sizeof exact, "%.770e", value);
        text = exact;
        exponent = std::atoi(std::strchr(text, 'e') + 1);
    }
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, static_cast<size_t>(count - 1));
}

// Adds one unit at the last of `count` digits; returns true when it carried out of the
// first digit (all nines), in which case the digits become 1000...
bool IncrementDigits(char* digits, int count) {
    for (int i = count - 1; i >= 0; --i) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    digits[0] = '1';
    return true;
}

// Digits on the stack, so that formatting allocates nothing but its output. The largest
// double has 309 integer digits; with at most kMaxDecimals decimals and a carry, 512 is
// more than enough for every branch below.
constexpr int kMaxDecimals = 99;
struct DigitBuffer {
    char data[512];
    size_t count = 0;
    void push_back(char c) { data[count++] = c; }
    void assign(size_t n, char c) {
        std::memset(data, c, n);
        count = n;
    }
    void insertZeros(size_t n) {
        std::memmove(data + n, data, count);
        std::memset(data, '0', n);
        count += n;
    }
    char& back() { return data[count - 1]; }
    size_t size() const { return count; }
    const char* begin() const { return data; }
    const char* end() const { return data + count; }
    char operator[](size_t i) const { return data[i]; }
};

constexpr std::uint64_t kPowersOfTen[20] = {1ull,
                                            10ull,
                                            100ull,
                                            1000ull,
                                            10000ull,
                                            100000ull,
                                            1000000ull,
                                            10000000ull,
                                            100000000ull,
                                            1000000000ull,
                                            10000000000ull,
                                            100000000000ull,
                                            1000000000000ull,
                                            10000000000000ull,
                                            100000000000000ull,
                                            1000000000000000ull,
                                            10000000000000000ull,
                                            100000000000000000ull,
                                            1000000000000000000ull,
                                            10000000000000000000ull};

// How many decimal digits n has (1 for 0): the bit length gives it to within one.
int DecimalDigits(std::uint64_t n) {
    const int bits = 64 - std::countl_zero(n | 1);
    const int guess = (bits * 1233) >> 12;  // floor(bits * log10(2))
    return guess + ((n | 1) >= kPowersOfTen[guess] ? 1 : 0);
}

// Both roundings of the display format with no decimals (fifteen significant digits, then
// the whole number, halves away from zero) for 0 <= magnitude < 2^64, on integers: the
// double is exactly mantissa / 2^shift, so every digit and every tie is decided exactly.
std::uint64_t RoundedWhole(double magnitude) {
    if (magnitude < 1e-3) return 0;  // fifteen digits of it stay below a half
    // A normal double: 52 stored bits and the leading one, and a biased exponent.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &magnitude, sizeof bits);
    const std::uint64_t mantissa = (bits & ((1ull << 52) - 1)) | (1ull << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // magnitude = mantissa / 2^shift
    if (shift <= 0) {
        // A whole number of up to twenty digits: drop those past the fifteenth.
        const std::uint64_t whole = mantissa << -shift;
        const int digits = DecimalDigits(whole);
        if (digits <= kSignificant) return whole;
        const std::uint64_t unit = kPowersOfTen[digits - kSignificant];
        const std::uint64_t kept = whole / unit;
        return (kept + (whole % unit >= unit / 2 ? 1 : 0)) * unit;
    }
    using Wide = unsigned __int128;
    const std::uint64_t whole = shift >= 64 ? 0 : mantissa >> shift;
    const Wide one = static_cast<Wide>(1) << shift;
    const Wide part = shift >= 64 ? mantissa : mantissa & static_cast<std::uint64_t>(one - 1);
    // Digits before the point; for a value below one, minus the zeros after it.
    int digits = 0;
    if (whole > 0) {
        digits = DecimalDigits(whole);
    } else {
        while (part * kPowersOfTen[1 - digits] < one) --digits;
    }
    if (digits > kSignificant) {  // sixteen digits (up to 2^53): the fraction cannot matter
        const std::uint64_t unit = kPowersOfTen[digits - kSignificant];
        return (whole / unit + (whole % unit >= unit / 2 ? 1 : 0)) * unit;
    }
    // Keep `decimals` digits after the point, the next one rounding them.
    const int decimals = kSignificant - digits;
    const Wide scaled = part * kPowersOfTen[decimals];
    std::uint64_t kept = static_cast<std::uint64_t>(scaled >> shift);
    if ((scaled & (one - 1)) >= (one >> 1)) ++kept;
    std::uint64_t result = whole;
    if (kept == kPowersOfTen[decimals]) {  // .999... carried into the whole number
        ++result;
        kept = 0;
    }
    // Then the whole number: the first kept decimal decides.
    if (decimals > 0 && kept >= 5 * kPowersOfTen[decimals - 1]) ++result;
    return result;
}

}  // namespace

std::string NumberFormat::Format(double value) const {
    std::string out;
    AppendTo(out, value);
    return out;
}

void NumberFormat::AppendTo(std::string& out, double value) const {
    // Non-finite values cannot come from the game's arithmetic (caps keep amounts finite),
    // but a label must never show garbage: the culture's own symbols.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-\u221E" : "\u221E";
        return;
    }

    const int decimals = decimalDigits < 0 ? 0 : (decimalDigits > kMaxDecimals ? kMaxDecimals : decimalDigits);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);

    // What the game shows, amounts below 2^64 without decimals, in integers alone.
    if (decimals == 0 && magnitude < 18446744073709551616.0) {
        const std::uint64_t whole = RoundedWhole(magnitude);
        char digits[20];
        const auto end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
        const auto length = static_cast<std::size_t>(end - digits);
        // Composed on the stack and appended at once.
        char shown[1 + 20 + 6 * 8];
        std::size_t at = 0;
        if (negative && whole != 0) shown[at++] = '-';
        const std::size_t separator = groupSeparator.size();
        if (separator > 8) {  // no culture has one that long; keep it simple then
            out.append(shown, at);
            for (std::size_t i = 0; i < length; ++i) {
                if (i > 0 && (length - i) % 3 == 0) out += groupSeparator;
                out.push_back(digits[i]);
            }
            return;
        }
        for (std::size_t i = 0; i < length; ++i) {
            if (i > 0 && (length - i) % 3 == 0) {
                std::memcpy(shown + at, groupSeparator.data(), separator);
                at += separator;
            }
            shown[at++] = digits[i];
        }
        out.append(shown, at);
        return;
    }

    // 1. Fifteen significant digits, a half going away from zero.
    char sig[kSignificant + 1];
    int exponent = 0;
    if (magnitude == 0.0) {
        std::memset(sig, '0', kSignificant);
    } else {
        TruncatedDigits(magnitude, sig, kSignificant + 1, exponent);
        if (sig[kSignificant] >= '5' && IncrementDigits(sig, kSignificant)) ++exponent;
    }

    // The value is now 0.sig x 10^(exponent + 1): `intDigits` digits before the point.
    const int intDigits = exponent + 1;
    auto digitAt = [&](int i) -> int {  // i counts from the first digit of sig
        if (magnitude == 0.0 || i < 0 || i >= kSignificant) return 0;
        return sig[i] - '0';
    };

    // 2. Round to `decimals` places, a half going away from zero. The digits are exact now,
    // so looking at the first dropped digit is enough.
    const int kept = intDigits + decimals;  // digits of sig that stay (may be <= 0 or > 15)
    DigitBuffer body;                       // integer digits then decimals, without separators
    if (kept <= 0) {
        body.assign(static_cast<size_t>(1 + decimals), '0');
        if (kept == 0 && digitAt(0) >= 5) body.back() = '1';
    } else {
        for (int i = 0; i < kept; ++i) body.push_back(static_cast<char>('0' + digitAt(i)));
        int integerDigits = intDigits;
        if (digitAt(kept) >= 5 && IncrementDigits(body.data, kept)) {
            body.push_back('0');  // 99.96 -> 100.0: one more digit before the point
            ++integerDigits;
        }
        // Below one the integer part is a single "0".
        if (integerDigits <= 0) body.insertZeros(static_cast<size_t>(1 - integerDigits));
    }
    const size_t integerLength = body.size() - static_cast<size_t>(decimals);

    bool allZero = true;
    for (char c : body)
        if (c != '0') allZero = false;

    // A value that shows as zero shows without a sign.
    if (negative && !allZero) out.push_back('-');
    for (size_t i = 0; i < integerLength; ++i) {
        if (i > 0 && (integerLength - i) % 3 == 0) out += groupSeparator;
        out.push_back(body[i]);
    }
    if (decimals > 0) {
        out.push_back('.');
        out.append(body.begin() + integerLength, body.end());
    }
}

double NumberFormat::RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double below = std::floor(value);
    const double fraction = value - below;  // exact for doubles
    if (fraction < 0.5) return below;
    if (fraction > 0.5) return below + 1.0;
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}
