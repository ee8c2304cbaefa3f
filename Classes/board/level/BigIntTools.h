#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Arithmetic on non-negative integers of any length: a cell's number in the level file has up to 78 digits.
class BigIntTools {
public:
    /// Least significant first, `bpe` bits each. The in-place operations drop a carry out of the last one.
    using Limbs = std::vector<int32_t>;

    static constexpr int bpe = 15;
    static constexpr int radix = 1 << bpe;
    static constexpr int mask = radix - 1;
    static constexpr std::string_view digitsStr = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                                  "_=!@#$%^&*()[]{}|;:,.<>/?`~ \\'\"+-";

    /// The values above are constants, so there is nothing to prepare.
    static void init() {}

    static Limbs int2bigInt(int value, int bits, int minimumLimbs);
    static void copyIntToArray(Limbs& x, int value);
    /// Stops at the first character that is no digit of `base`. Up to base 36, case does not matter.
    static Limbs str2bigInt(std::string_view text, int base, int minimumLimbs);
    static std::string bigInt2str(Limbs x, int base);

    static void multIntArray(Limbs& x, int n) { multiplyAdd(x, n, 0); }
    static void addIntArray(Limbs& x, int n) { multiplyAdd(x, 1, n); }
    /// Returns the remainder.
    static int divIntArray(Limbs& x, int n);
    static bool isZeroArray(const Limbs& x);

private:
    static void multiplyAdd(Limbs& x, int factor, int addend);
};
