/*
 * Checks the functions that convert colours and numbers to and from text, with no widget involved.
 * The colour tests pass plain integers that hold red in the lowest byte and blue in the third, and
 * palettes filled in by the test itself, so the desktop's own colours play no part. The number
 * tests hand the decimal separator to the functions as an argument, so they do not depend on the
 * locale either. Texts that cannot be converted are expected to give an empty optional, not a
 * zero.
 */
#include "controls/GetalTekst.h"
#include "controls/Kleuren.h"

#include <QPalette>

#include <gtest/gtest.h>

namespace {

TEST(Kleuren, ReadOnlyGreyIsTheCarryFreeAverageWithItsRedChannelMoved) {
    struct Geval {
        std::uint32_t knopvlak, venster, verwacht;
    };
    // Each channel is halved before adding, so no sum can spill into its neighbour. In the third
    // row blue is C8/2 + FF/2 = 64 + 7F = E3, green 68 + 7F = E7 and red 6A + 7F = E9, which then
    // moves to E8. The byte 70 is put on top. In the last row red is 7F + 00 = 7F, one below the
    // true average of FF and 01, and moves to 7E.
    const Geval gevallen[] = {
        {0xF0F0F0, 0xFFFFFF, 0x70F7F7F6}, // Windows defaults: red F7 becomes F6
        {0x000000, 0x000000, 0x70000001}, // red 0 goes up instead of down
        {0xC8D0D4, 0xFFFFFF, 0x70E3E7E8},
        {0x0000FF, 0x000001, 0x7000007E}, // low bits dropped, no carry into green
    };
    for (const Geval& geval : gevallen)
        EXPECT_EQ(BerekenVexaReadOnlyWaarde(geval.knopvlak, geval.venster), geval.verwacht)
            << std::hex << geval.knopvlak << " " << geval.venster;
}

TEST(Kleuren, NamesConvertBothWaysAndTheReadOnlyNameFollowsThePalette) {
    QPalette palet;
    palet.setColor(QPalette::Button, QColor(0xF0, 0xF0, 0xF0));
    palet.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(KleurWaardeVanNaam(QStringLiteral("clVEXAReadOnly"), palet), 0x70F7F7F6u);
    EXPECT_EQ(KleurNaamVanWaarde(0x70F7F7F6, palet), QStringLiteral("clVEXAReadOnly"));
    // The QColor drops the top byte 70 and takes red from the lowest byte, hence F6 in front.
    EXPECT_EQ(VexaReadOnlyKleur(palet), QColor(0xF6, 0xF7, 0xF7));
    EXPECT_EQ(KleurWaardeVanNaam(QStringLiteral("clgray"), palet), 0x808080u);
    EXPECT_EQ(KleurWaardeVanNaam(QStringLiteral("clRed"), palet), 0x0000FFu);
    EXPECT_EQ(KleurNaamVanWaarde(0x0000FF, palet), QStringLiteral("clRed"));
    // The "#" form is written red first while the value has red last, so FF moves from the front
    // to the low byte.
    EXPECT_EQ(KleurWaardeVanNaam(QStringLiteral("#FF8080"), palet), 0x8080FFu);
    EXPECT_FALSE(KleurWaardeVanNaam(QStringLiteral("clNietBestaand"), palet).has_value());
    // A value without a name becomes "$" and eight hexadecimal digits.
    EXPECT_EQ(KleurNaamVanWaarde(0x123456, palet), QStringLiteral("$00123456"));
    EXPECT_EQ(KleurVanNaam(QStringLiteral("clWindowText"), palet), palet.color(QPalette::Text));
    EXPECT_EQ(KleurVanNaam(QStringLiteral("#00CA00"), palet), QColor(0x00, 0xCA, 0x00));
    // "clNone" gives an invalid QColor, which a caller has to test for before painting with it.
    EXPECT_FALSE(KleurVanNaam(QStringLiteral("clNone"), palet).isValid());
    // Another palette gives another read-only grey, and the old value no longer has the name.
    palet.setColor(QPalette::Button, QColor(0x20, 0x20, 0x20));
    // With 20 for the button colour each channel becomes 10 + 7F = 8F, so the read-only grey is
    // now 0x708F8F8E and the old value matches no longer.
    EXPECT_NE(KleurNaamVanWaarde(0x70F7F7F6, palet), QStringLiteral("clVEXAReadOnly"));
}

TEST(GetalTekst, WholeNumbersNeedDigitsAndFit32Bits) {
    EXPECT_EQ(LeesGeheelGetal(QStringLiteral("42")), 42);
    EXPECT_EQ(LeesGeheelGetal(QStringLiteral("-7")), -7);
    EXPECT_EQ(LeesGeheelGetal(QStringLiteral("+7")), 7);
    // The lowest 32-bit value is still accepted; the list below holds 2147483648, one past the
    // highest, and a number too long even for 64 bits.
    EXPECT_EQ(LeesGeheelGetal(QStringLiteral("-2147483648")), INT32_MIN);
    for (const char* fout :
         {"", "-", "+", "1 ", " 1", "1.0", "2147483648", "99999999999999999999", "0x10"})
        EXPECT_FALSE(LeesGeheelGetal(QString::fromLatin1(fout)).has_value()) << fout;
}

// A point and a comma both mean the decimal separator, whatever the locale's separator is;
// a thousands separator is never taken, so a second separator makes the text no number.
TEST(GetalTekst, DecimalNumbersTakeAPointOrACommaAsTheSeparator) {
    struct Geval {
        const char* tekst;
        QChar decimaalteken;
        double waarde;
    };
    const Geval goed[] = {
        {"1,25", u',', 1.25},        {"1.25", u',', 1.25}, {"1.2", u',', 1.2},
        {"1.200", u',', 1.2},        {"3,", u',', 3.0},    {"3.", u',', 3.0},
        {",5", u',', 0.5},           {".5", u',', 0.5},    {"-1,5e2", u',', -150.0},
        {"-1.5e2", u',', -150.0},    {"1.5", u'.', 1.5},   {"1,5", u'.', 1.5},
        {"2٫5", QChar(0x066b), 2.5}, // a locale with a separator of its own
    };
    for (const Geval& geval : goed) {
        // The texts are read as UTF-8 because one row holds a separator outside ASCII.
        const std::optional<double> gelezen =
            LeesDecimaalGetal(QString::fromUtf8(geval.tekst), geval.decimaalteken);
        ASSERT_TRUE(gelezen.has_value()) << geval.tekst;
        EXPECT_DOUBLE_EQ(*gelezen, geval.waarde) << geval.tekst;
    }
    // The separator passed in makes no difference to a refusal. "1,200.5" has two separators under
    // either one, "1e999" overflows a double, and "inf" and "nan" are refused although many number
    // parsers take them.
    for (const QChar teken : {QChar(u','), QChar(u'.')})
        for (const char* fout : {"", ",", ".", "-", "1,2,3", "1.2.3", "1.200,5", "1,200.5", "1 200",
                                 "1e", "1e+", "e3", "1e999", "inf", "nan", " 1"})
            EXPECT_FALSE(LeesDecimaalGetal(QString::fromLatin1(fout), teken).has_value())
                << fout << " with " << teken.toLatin1();
}

TEST(GetalTekst, FixedPointTextRoundsAndNeverShowsMinusZero) {
    EXPECT_EQ(VastekommaTekst(0.095, 2, QChar(',')), QStringLiteral("0,10"));
    EXPECT_EQ(VastekommaTekst(9999, 2, QChar(',')), QStringLiteral("9999,00"));
    // -0.001 rounds to zero at two decimals, and the minus sign must go with it.
    EXPECT_EQ(VastekommaTekst(-0.001, 2, QChar(',')), QStringLiteral("0,00"));
    EXPECT_EQ(VastekommaTekst(-1.5, 1, QChar('.')), QStringLiteral("-1.5"));
    // With no decimals the separator is left out too, and a long number gets neither grouping nor
    // an exponent.
    EXPECT_EQ(VastekommaTekst(12345678.0, 0, QChar(',')), QStringLiteral("12345678"));
}

} // namespace
