/*
 * Converts between text, ints and arrays of 15-bit limbs. Setting, multiplying and adding all run
 * through multiplyAdd, while printing divides by the base until nothing is left. Every limb has to
 * stay within 0 to mask, and factors and addends must not be negative.
 */
#include "board/level/BigIntTools.h"

#include <algorithm>

namespace {

constexpr int kLetters = 26;
constexpr int kLargestCaselessBase = 36;

/// -1 for a character that is no digit of `base`.
int digitValue(char character, int base)
{
    int digit = int(BigIntTools::digitsStr.find(character));
    // Lower case letters stand 26 places after the capitals, so 'a', found at 36, becomes 10 like
    // 'A'.
    if (base <= kLargestCaselessBase && digit >= kLargestCaselessBase)
        digit -= kLetters;
    return digit < base ? digit : -1;
}

} // namespace

BigIntTools::Limbs BigIntTools::int2bigInt(int value, int bits, int minimumLimbs)
{
    Limbs x(std::max((bits + bpe - 1) / bpe + 1, minimumLimbs));
    copyIntToArray(x, value);
    return x;
}

void BigIntTools::copyIntToArray(Limbs& x, int value)
{
    // Factor 0 wipes the old limbs while the value is spread over them.
    multiplyAdd(x, 0, value);
}

BigIntTools::Limbs BigIntTools::str2bigInt(std::string_view text, int base, int minimumLimbs)
{
    Limbs x;
    for (const char character : text) {
        const int digit = digitValue(character, base);
        if (digit < 0)
            break;
        // One more digit needs at most one more limb. It is dropped again if it stays 0, so
        // leading zeros leave x empty.
        x.push_back(0);
        multiplyAdd(x, base, digit);
        if (x.back() == 0)
            x.pop_back();
    }
    x.resize(std::max(int(x.size()), minimumLimbs));
    return x;
}

std::string BigIntTools::bigInt2str(Limbs x, int base)
{
    std::string digits;
    // The body runs once even for zero, which gives "0".
    do
        digits += digitsStr[divIntArray(x, base)];
    while (!isZeroArray(x));
    return {digits.rbegin(), digits.rend()};
}

int BigIntTools::divIntArray(Limbs& x, int n)
{
    int64_t remainder = 0;
    // Long division from the top limb: {5, 1} is 32773, and by 10 it leaves {3277, 0} and
    // remainder 3.
    for (auto limb = x.rbegin(); limb != x.rend(); ++limb) {
        const int64_t part = remainder * radix + *limb;
        *limb = int32_t(part / n);
        remainder = part % n;
    }
    return int(remainder);
}

bool BigIntTools::isZeroArray(const Limbs& x)
{
    return std::ranges::all_of(x, [](int32_t limb) { return limb == 0; });
}

void BigIntTools::multiplyAdd(Limbs& x, int factor, int addend)
{
    int64_t carry = addend;
    for (int32_t& limb : x) {
        carry += int64_t(limb) * factor;
        limb = int32_t(carry & mask);
        carry >>= bpe;
    }
}
