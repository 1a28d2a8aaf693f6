// Number texts: the numeric prefix of a text, the Str and plain forms, patterns and the integer
// conversions.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "plataforma/TextoVB.h"

namespace {

// Val reads only the leading numeric part of a text. For example, "  12 3/8" skips its blanks,
// reads "123" and stops at "/", giving 123. The "&H" and "&O" prefixes read hex and octal, and a
// text with no usable digits, such as "&o8" or "e5", gives 0.
TEST(TextoVB, ValTomaElPrefijoNumerico) {
    struct Caso {
        const char* texto;
        double esperado;
    } casos[] = {
        {"  12 3/8", 123},  // blanks are skipped wherever they stand
        {"1 2", 12},
        {"\t4\n5", 45},
        {"3/8", 3},
        {".2x.3", 0.2},
        {"1.2.3", 1.2},
        {"12,5", 12},  // the comma is not a decimal separator
        {"&H1F", 31},
        {"&h1f", 31},
        {"  &HFF", 255},
        {"&O17", 15},
        {"&o8", 0},
        {"&H", 0},
        {"&17", 0},
        {"1e2", 100},
        {"1D2", 100},
        {"1d-2", 0.01},
        {"1E+3", 1000},
        {"2.5e", 2.5},
        {"1.e2", 100},
        {"1.5E 2", 150},
        {"abc", 0},
        {"", 0},
        {"-", 0},
        {".", 0},
        {"e5", 0},
        {"--5", 0},
        {"- 5", -5},
        {"+7", 7},
        {"-.25", -0.25},
        {"\r5", 0},  // a carriage return is not skipped
        {"0.000123", 0.000123},
        {"0.1", 0.1},
        {"3.14159265358979", 3.14159265358979},
        {" 1.234568E+07", 12345680},
        {"1.5E-07", 1.5e-7},
        {"007", 7},
        {"12345678901234567890", 12345678901234567890.0},
        {"123456789012345678901234567890123456789012345678901234567890",
         123456789012345678901234567890123456789012345678901234567890.0},
        {"0.00000000000000000000000000000000000000000012345678901234567890123",
         0.00000000000000000000000000000000000000000012345678901234567890123},
        {"1e-400", 0},
    };
    // Exact equality is expected, so each result must be the nearest double to the decimal text,
    // the 60-digit and tiny cases included; "1e-400" underflows to 0.
    for (const Caso& c : casos) EXPECT_EQ(Val(QString::fromUtf8(c.texto)), c.esperado) << c.texto;

    // A magnitude beyond the 64-bit range stays finite, so later arithmetic is not poisoned.
    EXPECT_EQ(Val("1e400"), DBL_MAX);
    // Overflow is clamped to the largest finite double of the text's sign rather than becoming
    // infinity; 400 hex F's or 400 nines also stay finite.
    EXPECT_EQ(Val("-1e99999999"), -DBL_MAX);
    EXPECT_TRUE(std::isfinite(Val("&H" + QString(400, QLatin1Char('F')))));
    EXPECT_TRUE(std::isfinite(Val(QString(400, QLatin1Char('9')))));
}

TEST(TextoVB, StrPoneBlancoOSignoYDigitosSignificativos) {
    struct Caso {
        QString obtenido;
        const char* esperado;
    } casos[] = {
        {Str(0.5f), " .5"},
        {Str(-0.25), "-.25"},
        {Str(5.0), " 5"},
        {Str(0.0), " 0"},
        {Str(-0.0), " 0"},
        {Str(-1234.5), "-1234.5"},
        {Str(int16_t(-1)), "-1"},
        {Str(int16_t(0)), " 0"},
        {Str(int32_t(123456)), " 123456"},
        {Str(int32_t(-2147483647 - 1)), "-2147483648"},
        // 7 significant digits for a 32-bit float, 15 for a 64-bit one
        {Str(0.1f), " .1"},
        {Str(double(0.1f)), " .100000001490116"},
        {Str(2.0f / 3.0f), " .6666667"},
        {Str(1.0 / 3.0), " .333333333333333"},
        {Str(9999999.0f), " 9999999"},
        {Str(12345678.0f), " 1.234568E+07"},
        {Str(10000000.0f), " 1E+07"},
        {Str(100000000.0f), " 1E+08"},
        {Str(12345678.0), " 12345678"},
        {Str(1e14), " 100000000000000"},
        {Str(1e15), " 1E+15"},
        {Str(123456789012345678.0), " 1.23456789012346E+17"},
        {Str(0.0001), " .0001"},
        {Str(0.00001), " 1E-05"},
        {Str(1.5e-7), " 1.5E-07"},
        {Str(-1.5e-7f), "-1.5E-07"},
        {Str(1e100), " 1E+100"},
    };
    // Each expected text is compared whole, so the leading blank of positives and of zero,
    // negative zero included, is part of the check.
    for (const Caso& c : casos) EXPECT_EQ(c.obtenido, QString::fromUtf8(c.esperado));
}

// TextoPlano gives Str's text without the blank kept for the sign of a non-negative value;
// negatives keep their minus.
TEST(TextoVB, TextoPlanoEsStrSinElBlanco) {
    struct Caso {
        QString obtenido;
        const char* esperado;
    } casos[] = {
        {TextoPlano(0.35), ".35"},  {TextoPlano(-0.5), "-.5"},       {TextoPlano(12.0), "12"},
        {TextoPlano(0.35f), ".35"}, {TextoPlano(int16_t(-1)), "-1"}, {TextoPlano(int32_t(40000)), "40000"},
        {TextoPlano(0.0), "0"},     {TextoPlano(1e15), "1E+15"},     {TextoPlano(-2.5f), "-2.5"},
    };
    // 1e15 keeps its E form here, as in Str, since only the blank is removed.
    for (const Caso& c : casos) EXPECT_EQ(c.obtenido, QString::fromUtf8(c.esperado));
}

// Format fills the pattern: "0" forces a digit, "#" shows one only when needed, "," groups
// thousands, and other characters pass through. Halves round away from zero on the 15-digit
// decimal form, so 2.675, which is 2.67499... in binary, gives 2.68.
TEST(TextoVB, FormatConPatron) {
    struct Caso {
        double valor;
        const char* patron;
        const char* esperado;
    } casos[] = {
        {0.5, "#####.00", ".50"},
        {12.345, "#####.00", "12.35"},
        {0, "#####", ""},
        {36, "#####", "36"},
        {16, "##.##", "16."},
        {5, "##.###", "5."},
        {1234567.8, "###,##0.00", "1,234,567.80"},
        {-1234.5, "###,##0.00", "-1,234.50"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // 2.67499999... in binary, 2.67500000000000 to 15 digits
        {1.005, "0.00", "1.01"},
        {0.995, "0.00", "1.00"},
        {9.995, "0.00", "10.00"},
        {99999.996, "#####.00", "100000.00"},
        {1.5, "0.00#", "1.50"},
        {1.2346, "0.00#", "1.235"},
        {12.5, "0.00kg", "12.50kg"},
        {0, "#.0", ".0"},
        {0.25, "#.0", ".3"},
        {12.34, "#.0", "12.3"},
        {0.5, "#####.0", ".5"},
        {-3.14159, "0.000", "-3.142"},
        {0.0004, "0.000", "0.000"},
        {2.5, "0.0000", "2.5000"},
        {7, "###0.00", "7.00"},
        {0, "###0.00", "0.00"},
        {1.23456, "###0.00#", "1.235"},
        {10, "###0.00#", "10.00"},
        {16.5, "####.##", "16.5"},
        {0.004, "####.##", "."},
        {1234, "###,##0", "1,234"},
        {999, "###,##0", "999"},
        {0, "###,##0", "0"},
        {1234567, "$###,##0", "$1,234,567"},
        {12.5, "00000.00", "00012.50"},
        {5, "000#", "0005"},
        {12345, "000#", "12345"},
        {3.14159, "####0.###", "3.142"},
        {3.1, "####0.###", "3.1"},
        {3, "####0.###", "3."},
        {1234.5, "###,##0.###", "1,234.5"},
        {45, "##º", "45º"},
        {1.5, "####0.0000000000", "1.5000000000"},
        {1.5, " ##.00 ", " 1.50 "},
        {1.5, "0.0###", "1.5"},
        {1.23456, "0.0###", "1.2346"},
        {2, "0.0###", "2.0"},
        {123.45, "#####.000000000", "123.450000000"},
        {0.123456789, "#####.00000000", ".12345679"},
        {1.5, ".00#", "1.50"},
        {0.5, ".00#", ".50"},
        {2.5, "0.0##m", "2.5m"},
        {1234, "##-##", "12-34"},
        {2.5, "Largo: 0.00 m", "Largo: 2.50 m"},
        {-5, "$#", "-$5"},
        {2.5, "0", "3"},  // halves away from zero
        {-2.5, "0", "-3"},
        {-0.125, "0.00", "-0.13"},
        {-0.001, "0.00", "-0.00"},  // a negative value keeps its sign
        {1e20, "0", "100000000000000000000"},
    };
    // Zero under an all-"#" pattern gives "", and a negative value that rounds to zero keeps its
    // minus, as in "-0.00".
    for (const Caso& c : casos)
        EXPECT_EQ(Format(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.esperado))
            << c.valor << " " << c.patron;
}

// A 32-bit float is first taken to 7 significant digits and then formatted, so 1234567.8f, stored
// as 1234567.75, becomes 1234568 and prints "1,234,568.00".
TEST(TextoVB, FormatDeSimpleTomaSusSieteDigitos) {
    struct Caso {
        float valor;
        const char* patron;
        const char* esperado;
    } casos[] = {
        {0.5f, "#####.00", ".50"},
        {2.675f, "0.00", "2.68"},                    // 2.67499995... is 2.675000 to 7 digits
        {1.005f, "0.00", "1.01"},                    // 1.00499999... is 1.005000
        {1234567.8f, "###,##0.00", "1,234,568.00"},  // stored as 1234567.75, 1234568 to 7 digits
        {0.1f, "0.000000000", "0.100000000"},
        {-2.5f, "0", "-3"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Format(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.esperado))
            << c.valor << " " << c.patron;
    // The same values taken as 64-bit floats keep their binary digits.
    EXPECT_EQ(Format(double(2.675f), "0.00"), "2.67");
    EXPECT_EQ(Format(double(1234567.8f), "###,##0.00"), "1,234,567.75");
    EXPECT_EQ(Format(double(0.1f), "0.000000000"), "0.100000001");
}

// The integer overloads use the same patterns. The smallest 32-bit value groups without overflow,
// and zero under "#####" is empty.
TEST(TextoVB, FormatDeEnteros) {
    EXPECT_EQ(Format(int32_t(1234567), "$###,##0"), "$1,234,567");
    EXPECT_EQ(Format(int32_t(-2147483647 - 1), "###,##0"), "-2,147,483,648");
    EXPECT_EQ(Format(int16_t(5), "000#"), "0005");
    EXPECT_EQ(Format(int16_t(-7), "##0.00"), "-7.00");
    EXPECT_EQ(Format(0, "#####"), "");
}

// CInt and CLng round halves to the even neighbour (2.5 to 2, 3.5 to 4) and clamp to their type's
// range, so 40000 gives 32767 for CInt. Int rounds down (-2.5 to -3) and Fix cuts toward zero
// (-2.5 to -2); both return doubles, so 1e10 passes through unchanged.
TEST(TextoVB, ConversionesEnteras) {
    struct Caso {
        double valor;
        int16_t cint;
        int32_t clng;
        double entero;
        double fijo;
    } casos[] = {
        {2.5, 2, 2, 2, 2},
        {3.5, 4, 4, 3, 3},
        {-2.5, -2, -2, -3, -2},
        {-3.5, -4, -4, -4, -3},
        {0.5, 0, 0, 0, 0},
        {1.5, 2, 2, 1, 1},
        {2.4, 2, 2, 2, 2},
        {2.6, 3, 3, 2, 2},
        {-2.6, -3, -3, -3, -2},
        {-2, -2, -2, -2, -2},
        {32767.5, 32767, 32768, 32767, 32767},
        {40000, 32767, 40000, 40000, 40000},
        {-40000, -32768, -40000, -40000, -40000},
        {123456.5, 32767, 123456, 123456, 123456},
        {123457.5, 32767, 123458, 123457, 123457},
        {1e10, 32767, 2147483647, 1e10, 1e10},
        {-1e10, -32768, -2147483647 - 1, -1e10, -1e10},
    };
    // All four conversions are checked on the same value, so a case that differs only in rounding
    // rule shows which function departs.
    for (const Caso& c : casos) {
        EXPECT_EQ(CInt(c.valor), c.cint) << c.valor;
        EXPECT_EQ(CLng(c.valor), c.clng) << c.valor;
        EXPECT_EQ(Int(c.valor), c.entero) << c.valor;
        EXPECT_EQ(Fix(c.valor), c.fijo) << c.valor;
    }
    // A NaN converts to 0 rather than to either end of the 16-bit range.
    EXPECT_EQ(CInt(std::nan("")), 0);
}

}  // namespace
