// The real and the whole-number input answer the same calls through their base, so that a
// panel shows, empties and reads them without knowing which it has.
#include "controls/DoubleEdit.h"
#include "controls/GetalTekst.h"
#include "controls/IntegerEdit.h"
#include "controls/StringEdit.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

// Each row carries a factory instead of a ready field: a QWidget cannot be copied and needs a
// running application, while the rows are copied into the table at registration. The test calls
// maak once and owns the result.
struct TGetalGeval {
    const char* naam;
    std::function<std::unique_ptr<TValidateEdit>()> maak;
    double getoond;
    // The text with ',' for the user's decimal separator.
    QString tekst;
    double gelezen;
};

class GetalInvoer : public ::testing::TestWithParam<TGetalGeval> {};

// The expected texts are written with ',' and changed here, so the comparison holds under whatever
// locale the tests run in.
QString MetScheidingsteken(QString tekst) {
    return tekst.replace(u',', LocaleDecimaalteken());
}

TEST_P(GetalInvoer, ToontLeestEnWordtLeegZonderCast) {
    const TGetalGeval& geval = GetParam();
    const std::unique_ptr<TValidateEdit> veld = geval.maak();

    veld->ToonGetal(geval.getoond);
    EXPECT_EQ(veld->text(), MetScheidingsteken(geval.tekst));
    EXPECT_FALSE(veld->IsGewijzigd()) << "shown by the program, not typed";
    // Getal gives back the value as the field shows it, not as it was handed in: 0.126 with two
    // decimals shows 0,13 and reads 0.13.
    EXPECT_DOUBLE_EQ(veld->Getal(), geval.gelezen);

    // The flag is set first, because the check after ToonMeerdere would otherwise pass on a field
    // that was never marked as changed.
    veld->SetGewijzigd(true);
    veld->ToonMeerdere();
    EXPECT_TRUE(veld->text().isEmpty());
    EXPECT_FALSE(veld->IsGewijzigd());
}

std::unique_ptr<TValidateEdit> Reeel(int decimalen) {
    auto veld = std::make_unique<TVexaDoubleEdit>();
    veld->SetNumberOfDecimals(decimalen);
    veld->SetMinValue(0.0);
    veld->SetMaxValue(9999.0);
    return veld;
}

// The fraction is cut off, not rounded: 7.9 must show and read as 7.
std::unique_ptr<TValidateEdit> Geheel() {
    auto veld = std::make_unique<TVexaIntegerEdit>();
    veld->SetMinValue(1);
    veld->SetMaxValue(9999);
    return veld;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Gevallen, GetalInvoer, ::testing::Values(
    TGetalGeval{"ReeelMetTweeDecimalen", [] { return Reeel(2); }, 1.5, "1,50", 1.5},
    TGetalGeval{"ReeelAfgerondOpDecimalen", [] { return Reeel(2); }, 0.126, "0,13", 0.13},
    TGetalGeval{"ReeelMetEenDecimaal", [] { return Reeel(1); }, 2.0, "2,0", 2.0},
    TGetalGeval{"GeheelZonderBreuk", [] { return Geheel(); }, 18.0, "18", 18.0},
    TGetalGeval{"GeheelBreukAfgekapt", [] { return Geheel(); }, 7.9, "7", 7.0}),
    [](const ::testing::TestParamInfo<TGetalGeval>& info) { return std::string(info.param.naam); });
// clang-format on

TEST(GetalInvoer, EenTekstinvoerHeeftGeenGetal) {
    TVexaStringEdit veld;
    veld.setText(QStringLiteral("Oost"));
    EXPECT_DOUBLE_EQ(static_cast<TValidateEdit&>(veld).Getal(), 0.0);
}

} // namespace
