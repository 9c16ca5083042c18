// The building definition panel in the main window: confirming and changing the building,
// filling the inputs from several cells, writing into every selected cell, the range rule
// that blocks clicks and group changes, and the enabling per selection and method.
#include "TrapVerdGridVenster.h"

#include "controls/RadioGroep.h"
#include "controls/StringEdit.h"
#include "ui/document/ProjectDocument.h"
#include "ui/venster/Acties.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Adds nothing to the window fixture; it only gives these tests a suite name of their own.
class GebouwdefinitiePanelTest : public TrapVerdGridVenster {};

// Follows the building through its whole cycle: unconfirmed, confirmed, a change refused with
// "Nee", a change accepted with "Ja", and confirmed again. Each stage starts from what the one
// before left behind, so the order of the blocks matters.
TEST_F(GebouwdefinitiePanelTest, BevestigenMaaktHetGebouwEnWijzigenMetNeeLaatHetStaan) {
    EXPECT_TRUE(Panel().TrappenhuisFrame()->isHidden());
    EXPECT_FALSE(Panel().Waarschuwing()->isHidden());
    // The frame is taller while the building is unconfirmed and the warning shows; once confirmed
    // it shrinks to 99 and the level frames are placed below it.
    EXPECT_EQ(Panel().GebouwdefinitieFrame()->height(), 180);
    EXPECT_FALSE(Panel().Wijzigen()->isEnabled());
    // Set before confirming, so that the end of the test can tell whether the project data
    // outlives the replacement of the project.
    Project().Projectgegevens().SetOmschrijving("Kantoor");

    Bevestig(2, 3);
    ASSERT_TRUE(Project().Bevestigd());
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 2);
    EXPECT_EQ(Gebouw().AantalVerdiepingen(), 3);
    EXPECT_EQ(Gebouw().Scenario(0).Naam(), "Scenario 1");
    EXPECT_EQ(m_venster->Tabs()->count(), 2);
    EXPECT_EQ(m_venster->Tabs()->tabText(1), QStringLiteral("Scenario 1"));
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    // One column and one row more than the building has, for the captions: 2 stairwells give 3
    // columns and 3 layers give 4 rows.
    EXPECT_EQ(Grid().ColCount(), 3);
    EXPECT_EQ(Grid().RowCount(), 4);
    EXPECT_FALSE(Panel().AantalTrappenhuizen()->isEnabled());
    EXPECT_FALSE(Panel().Bevestigen()->isEnabled());
    EXPECT_TRUE(Panel().Wijzigen()->isEnabled());
    EXPECT_TRUE(Panel().Waarschuwing()->isHidden());
    EXPECT_EQ(Panel().GebouwdefinitieFrame()->height(), 99);
    EXPECT_EQ(Panel().TrappenhuisFrame()->y(), 122);
    EXPECT_EQ(Panel().VerdiepingFrame()->y(), 233);
    EXPECT_EQ(Panel().BeganeGrondFrame()->y(), 533);
    // The fixed positions above say where the frames start; this comparison also fails when a
    // frame grows so tall that it runs into the next one.
    EXPECT_GE(Panel().VerdiepingFrame()->y(), Panel().TrappenhuisFrame()->geometry().bottom())
        << "the frames may not overlap";
    EXPECT_GE(Panel().BeganeGrondFrame()->y(), Panel().VerdiepingFrame()->geometry().bottom());

    // "Wijzigen", "Nee": nothing changes.
    m_antwoorden = {1};
    // The answer is set before the click because the question is asked while the click is being
    // handled. The number is the index of the button: 1 is "Nee" and 0 is "Ja".
    QTest::mouseClick(Panel().Wijzigen(), Qt::LeftButton);
    ASSERT_EQ(m_berichten.size(), 1u);
    EXPECT_EQ(m_berichten[0].Tekst,
              QStringLiteral("Let op! Bij wijzigen gaan alle reeds ingevulde waarden verloren. "
                             "Weet u zeker dat u wilt wijzigen?"));
    EXPECT_EQ(m_berichten[0].Knoppen, (QStringList{QStringLiteral("Ja"), QStringLiteral("Nee")}));
    EXPECT_EQ(m_berichten[0].StandaardIndex, 1) << "Enter keeps the building: \"Nee\"";
    EXPECT_TRUE(Project().Bevestigd());
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 2);

    // "Ja": a new, unconfirmed project with the same project data; the counts stay.
    m_antwoorden = {0};
    QTest::mouseClick(Panel().Wijzigen(), Qt::LeftButton);
    EXPECT_FALSE(Project().Bevestigd());
    // The project now has no building at all, while the two inputs further down still show 2 and
    // 3, ready to be confirmed again.
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 0);
    EXPECT_EQ(Project().Projectgegevens().Omschrijving(), "Kantoor");
    EXPECT_EQ(Project().Projectgegevens().RekenMethode(), rekenmethode::Nen6089);
    EXPECT_EQ(m_venster->Tabs()->count(), 1);
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    EXPECT_EQ(Panel().AantalTrappenhuizen()->text(), QStringLiteral("2"));
    EXPECT_EQ(Panel().AantalBouwlagen()->text(), QStringLiteral("3"));
    EXPECT_TRUE(Panel().AantalTrappenhuizen()->isEnabled());
    EXPECT_TRUE(Panel().TrappenhuisFrame()->isHidden());

    // And confirming again works from the counts shown.
    QTest::mouseClick(Panel().Bevestigen(), Qt::LeftButton);
    EXPECT_TRUE(Project().Bevestigd());
    EXPECT_EQ(Gebouw().AantalVerdiepingen(), 3);
}

// The selection is handled once more while the project is replaced; the old project must
// still exist then (AddressSanitizer reports the read otherwise).
TEST_F(GebouwdefinitiePanelTest, WijzigenMetGeselecteerdeCellen) {
    Bevestig(2, 3);
    Grid().SelectRange({1, 1}, {2, 3});
    // Guards the test itself: with an empty selection, replacing the project would have no
    // selected cells to handle and the checks below would pass without meaning.
    ASSERT_FALSE(Grid().SelectedCells().empty());
    m_antwoorden = {0};
    QTest::mouseClick(Panel().Wijzigen(), Qt::LeftButton);
    EXPECT_FALSE(Project().Bevestigd());
    EXPECT_TRUE(Grid().SelectedCells().empty());
    EXPECT_TRUE(Panel().TrappenhuisFrame()->isHidden());
}

TEST_F(GebouwdefinitiePanelTest, BevestigenMetEenAantalBuitenBereikDoetNiets) {
    m_venster->OpenGroep(TGroep::Gebouwdefinitie);
    // 0 and 101 lie just outside the range of 1 to 100. Both inputs are wrong at once, and both
    // have to get their message: checking may not stop at the first.
    Typ(Panel().AantalTrappenhuizen(), QStringLiteral("0"));
    Typ(Panel().AantalBouwlagen(), QStringLiteral("101"));
    QTest::mouseClick(Panel().Bevestigen(), Qt::LeftButton);
    EXPECT_FALSE(Project().Bevestigd());
    EXPECT_EQ(Panel().AantalTrappenhuizen()->Achtergrond(), QColor(Qt::red));
    EXPECT_EQ(Panel().AantalTrappenhuizen()->toolTip(), QStringLiteral("Minimaal 1"));
    EXPECT_EQ(Panel().AantalBouwlagen()->toolTip(), QStringLiteral("Maximaal 100"));
}

TEST_F(GebouwdefinitiePanelTest, MeerdereCellenLegeInvoerBijVerschilEnSchrijvenInAlleCellen) {
    Bevestig(3, 3);
    // 0.904 and 0.896 both round to 0.90, so the input counts them as one value and shows it,
    // although the model holds two different numbers.
    Definitie(0, 2).SetDeurbreedte(0.904);
    Definitie(1, 2).SetDeurbreedte(0.896);
    Definitie(1, 2).SetScheidingsType(scheiding::Ra);
    // With three layers, row 1 is floor 2, so these two clicks select the cells filled above:
    // stairwells 0 and 1 on floor 2.
    Klik(1, 1);
    Klik(2, 1, Qt::ControlModifier);
    EXPECT_TRUE(Grid().SelectieSoort().SeveralFloorCells);
    EXPECT_EQ(Panel().Deurbreedte()->text(), QStringLiteral("0,90")) << "equal at two decimals";
    EXPECT_EQ(Panel().OppBovenBordes()->text(), QStringLiteral("3,00"));
    EXPECT_EQ(Panel().ScheidingsType()->ItemIndex(), -1) << "values differ";
    EXPECT_EQ(Panel().Deurbreedte()->Achtergrond(), TGebouwdefinitiePanel::Aqua());

    // Changes the model behind the panel's back. Adding column 3 to the selection and taking it
    // out again leaves the same two cells selected but makes the panel read them anew; 0.90 and
    // 0.91 now differ, so the input goes empty.
    Definitie(1, 2).SetDeurbreedte(0.91);
    Klik(3, 1, Qt::ControlModifier);
    Klik(3, 1, Qt::ControlModifier);
    EXPECT_TRUE(Panel().Deurbreedte()->text().isEmpty());

    // Typing writes into every selected upper-floor cell as the user types.
    Typ(Panel().Deurbreedte(), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 1.5);
    EXPECT_DOUBLE_EQ(Definitie(1, 2).Deurbreedte(), 1.5);
    // Stairwell 2 was selected for a moment and dropped again, so it keeps the value it started
    // with.
    EXPECT_DOUBLE_EQ(Definitie(2, 2).Deurbreedte(), 0.9);
    // The grid's text has to follow the typing at once. Column 2, row 1 is stairwell 1 on floor 2,
    // written with a decimal comma and two decimals.
    EXPECT_TRUE(Grid().GridModel()->CelTekst(2, 1).contains(QStringLiteral("<BR>1,50<BR>")));
    Typ(Panel().AantalTreden(), QStringLiteral("21"));
    EXPECT_EQ(Definitie(1, 2).AantalTreden(), 21);

    // A radio group without an item writes nothing until an item is chosen.
    QTest::mouseClick(Panel().ScheidingsType()->Knop(2), Qt::LeftButton);
    EXPECT_EQ(Definitie(0, 2).ScheidingsType(), scheiding::R200B30);
    EXPECT_EQ(Definitie(1, 2).ScheidingsType(), scheiding::R200B30);
    // Floor 1 of the same stairwell is not selected and stays without a separation type.
    EXPECT_EQ(Definitie(0, 1).ScheidingsType(), scheiding::Geen);
}

// As long as an input holds a refused value, the user cannot leave the selection or the group,
// because the typed text would then be lost or seem to be stored. The test tries each way out,
// then corrects the value and tries again.
TEST_F(GebouwdefinitiePanelTest, WaardeBuitenBereikBlokkeertKlikkenEnGroepen) {
    Bevestig(2, 3);
    Klik(1, 1);
    // 0.05 is under the minimum of 0.10. The text stays in the input, while the model keeps the
    // last accepted value, 0.9.
    Typ(Panel().Deurbreedte(), QStringLiteral("0,05"));
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 0.9) << "nothing is written while out of range";
    EXPECT_FALSE(Panel().ValidateInputs());

    // The refusal has to hold both ways: the new cell is not selected and the old one stays
    // selected, so the input still belongs to the cell it was typed for.
    Klik(2, 2);
    EXPECT_FALSE(Grid().IsSelected(2, 2)) << "a click in the grid is refused";
    EXPECT_TRUE(Grid().IsSelected(1, 1));
    EXPECT_EQ(Panel().Deurbreedte()->Achtergrond(), QColor(Qt::red));
    EXPECT_EQ(Panel().Deurbreedte()->toolTip(), QStringLiteral("Minimaal 0,10"));
    KlikKolomkop(2);
    EXPECT_FALSE(Grid().IsSelected(2, 1)) << "and so is a click on a caption";

    // With an argument OpenGroep asks for a group, without one it tells which group is open. The
    // request is refused here, so the building definition stays open.
    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Gebouwdefinitie);
    // Back in the view, the refused value is still there to be corrected.
    EXPECT_EQ(Panel().Deurbreedte()->text(), QStringLiteral("0,05"));
    EXPECT_EQ(Panel().Deurbreedte()->Achtergrond(), QColor(Qt::red));
    EXPECT_EQ(Panel().Deurbreedte()->toolTip(), QStringLiteral("Minimaal 0,10"));
    // The focus goes back to the input that blocks the change, so the user can correct it straight
    // away.
    EXPECT_EQ(QApplication::focusWidget(), Panel().Deurbreedte());

    // Corrected: the value is written and the way out is open again.
    Typ(Panel().Deurbreedte(), QStringLiteral("0,8"));
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Deurbreedte(), 0.8);
    Klik(2, 2);
    EXPECT_TRUE(Grid().IsSelected(2, 2));
    // The same request as before the correction, which now goes through.
    m_venster->OpenGroep(TGroep::Scenarios);
    EXPECT_EQ(m_venster->OpenGroep(), TGroep::Scenarios);
}

// The model holds exactly what the field shows once left, and the range applies to that.
TEST_F(GebouwdefinitiePanelTest, OpgeslagenWaardeIsDeGetoondeWaarde) {
    Bevestig(1, 2);
    Definitie(0, 1).SetDeurbreedte(1.0);
    // What is typed, what the input shows afterwards and what the model holds. 0,095 is under the
    // minimum as typed but is shown as 0,10, which is exactly the minimum and so accepted; 1,234
    // goes down to 1,23 and 1,235 goes up to 1,24.
    const struct {
        const char* getypt;
        const char* getoond;
        double opgeslagen;
    } gevallen[] = {{"0,095", "0,10", 0.10}, {"1,234", "1,23", 1.23}, {"1,235", "1,24", 1.24}};
    for (const auto& geval : gevallen) {
        Klik(1, 1);
        Typ(Panel().Deurbreedte(), QString::fromUtf8(geval.getypt));
        Panel().VerlaatInvoer();
        Panel().Deurbreedte()->Validate();
        Panel().Deurbreedte()->Reformat();
        // Text and model are compared only after all three calls, once the value has been checked
        // and written out again. The typed text is added to the message to show which row failed.
        EXPECT_EQ(Panel().Deurbreedte()->text(), QString::fromUtf8(geval.getoond)) << geval.getypt;
        EXPECT_DOUBLE_EQ(Definitie(0, 1).Deurbreedte(), geval.opgeslagen) << geval.getypt;
    }
}

TEST_F(GebouwdefinitiePanelTest, GeenExponentInReeleInvoer) {
    Bevestig(1, 2);
    Klik(1, 1);
    // The letter is dropped as it is typed and the digits stay, giving 13. Read as an exponent,
    // the same keys would have meant 1000.
    Typ(Panel().OppMiddenBordes(), QStringLiteral("1e3"));
    EXPECT_EQ(Panel().OppMiddenBordes()->text(), QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(Definitie(0, 1).OppMiddenBordes(), 13.0);
}

// Consultants type points from spreadsheets and drawings: under Dutch number formats a point
// is still the decimal separator, never a thousands separator, in every selected cell.
TEST_F(GebouwdefinitiePanelTest, EenGetyptePuntIsHetDecimaalteken) {
    Bevestig(2, 5);
    Klik(1, 1);
    // Extends the selection from cell (1, 1) to a block of two columns and four rows. With five
    // layers, rows 1 to 4 are floors 4 to 1, so the ground floor in row 5 stays outside it.
    Klik(2, 4, Qt::ShiftModifier);
    ASSERT_TRUE(Grid().IsSelected(2, 4));
    // "1.200" is the telling case: with the point as a thousands separator it would be 1200
    // instead of 1.2.
    for (const char* getypt : {"1.2", "1.200"}) {
        Typ(Panel().Deurbreedte(), QString::fromLatin1(getypt));
        // The point becomes a comma while typing, but the zeros stay: the input does not yet cut
        // the text to two decimals.
        EXPECT_EQ(Panel().Deurbreedte()->text(), QString::fromLatin1(getypt).replace(u'.', u','));
        for (int trappenhuis = 0; trappenhuis < 2; ++trappenhuis)
            for (int verdieping = 1; verdieping <= 4; ++verdieping)
                EXPECT_DOUBLE_EQ(Definitie(trappenhuis, verdieping).Deurbreedte(), 1.2)
                    << getypt << " " << trappenhuis << "/" << verdieping;
    }
    // Moving the focus away makes the input write its value out again, so 1,200 becomes 1,20. The
    // events are handled first so that the text is read after that has happened.
    Panel().AantalTreden()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Panel().Deurbreedte()->text(), QStringLiteral("1,20"));
    EXPECT_FALSE(Panel().Deurbreedte()->ToontFout());
}

// A whole column covers the stairwell, its upper floors and its ground floor, so all three frames
// open. Which inputs inside them can be used then depends on the calculation method, tried here
// first with Nen6089 and then with Bbl.
TEST_F(GebouwdefinitiePanelTest, EenHeleKolomOpentAlleNiveausPerRekenmethode) {
    Bevestig(2, 3, rekenmethode::Nen6089);
    KlikKolomkop(1);
    ASSERT_TRUE(Grid().SelectieSoort().OneColumn);
    EXPECT_TRUE(Panel().TrappenhuisFrame()->isEnabled());
    EXPECT_TRUE(Panel().VerdiepingFrame()->isEnabled());
    EXPECT_TRUE(Panel().BeganeGrondFrame()->isEnabled());
    EXPECT_TRUE(Panel().TrappenhuisNaam()->isEnabled());
    EXPECT_EQ(Panel().TrappenhuisNaam()->text(), QStringLiteral("Trappenhuis 1"));
    EXPECT_TRUE(Panel().BBKolomAB()->isEnabled());
    EXPECT_FALSE(Panel().HoogteVerschilTrap()->isEnabled());
    EXPECT_FALSE(Panel().BijeenkomstFunctie()->isEnabled());
    EXPECT_FALSE(Panel().EnkeleDubbeleDeur()->isEnabled());
    EXPECT_FALSE(Panel().Openingshoek()->isEnabled());
    EXPECT_FALSE(Panel().Aantrede()->isEnabled());
    // A floor's name belongs to every stairwell, so it takes the whole row; one column holds only
    // one cell of each row.
    EXPECT_FALSE(Panel().VerdiepingNaam()->isEnabled());
    EXPECT_FALSE(Panel().BeganeGrondNaam()->isEnabled()) << "not the whole ground row";
    EXPECT_FALSE(Panel().EnkeleDubbeleDeurUitgang()->isEnabled());

    // The floor inputs edit every upper floor of the column, the ground inputs its ground floor.
    Typ(Panel().Trapbreedte(), QStringLiteral("1,3"));
    // Goes into the ground floor's Trapbreedte, which stands for the exit door's width there. That
    // is why floor 0 ends at 1.6 while floors 1 and 2 get the 1.3 typed above.
    Typ(Panel().DeurbreedteUitgang(), QStringLiteral("1,6"));
    EXPECT_DOUBLE_EQ(Definitie(0, 1).Trapbreedte(), 1.3);
    EXPECT_DOUBLE_EQ(Definitie(0, 2).Trapbreedte(), 1.3);
    EXPECT_DOUBLE_EQ(Definitie(0, 0).Trapbreedte(), 1.6);
    // The other stairwell is not selected and keeps its starting value.
    EXPECT_DOUBLE_EQ(Definitie(1, 1).Trapbreedte(), 1.1);
    QTest::mouseClick(Panel().BBKolomAB()->Knop(0), Qt::LeftButton);
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(0).BBKolomAB(), 0);
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(1).BBKolomAB(), 1);
    Typ(Panel().TrappenhuisNaam(), QStringLiteral("Noord"));
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(0).Naam(), "Noord");

    // Under the regulation the other inputs are the method's own.
    Project().Projectgegevens().SetRekenMethode(rekenmethode::Bbl);
    Panel().UpdateBuildingPanel();
    EXPECT_FALSE(Panel().BBKolomAB()->isEnabled());
    EXPECT_TRUE(Panel().HoogteVerschilTrap()->isEnabled());
    EXPECT_TRUE(Panel().BijeenkomstFunctie()->isEnabled());
    EXPECT_TRUE(Panel().Aantrede()->isEnabled());
    EXPECT_TRUE(Panel().EnkeleDubbeleDeurUitgang()->isEnabled());

    // A single upper-floor cell: the stairwell and ground-floor frames close.
    Klik(2, 2);
    EXPECT_FALSE(Panel().TrappenhuisFrame()->isEnabled());
    EXPECT_TRUE(Panel().VerdiepingFrame()->isEnabled());
    EXPECT_FALSE(Panel().BeganeGrondFrame()->isEnabled());
    // The aqua background marks an input that edits several cells. With one cell selected it
    // returns to the normal input colour.
    EXPECT_EQ(Panel().Deurbreedte()->Achtergrond(), Panel().palette().color(QPalette::Base));
}

TEST_F(GebouwdefinitiePanelTest, HeleRijHernoemtDeVerdiepingVoorElkTrappenhuis) {
    Bevestig(3, 3);
    // With three layers row 2 is floor 3 - 2 = 1.
    KlikRijkop(2);
    ASSERT_TRUE(Grid().SelectieSoort().OneFloorRow);
    ASSERT_TRUE(Panel().VerdiepingNaam()->isEnabled());
    EXPECT_EQ(Panel().VerdiepingNaam()->text(), QStringLiteral("Verdieping 1"));
    Typ(Panel().VerdiepingNaam(), QStringLiteral("Eerste"));
    EXPECT_EQ(Gebouw().Verdiepingsnaam(1), "Eerste");
    // Column 0 holds the row captions, so the new name has to appear there too, not only in the
    // model.
    EXPECT_TRUE(Grid().GridModel()->CelTekst(0, 2).startsWith(QStringLiteral("<b>Eerste</b>")));

    KlikRijkop(3);
    // The ground row is a kind of selection of its own: it opens the ground floor's name and
    // closes the upper floors' frame.
    ASSERT_TRUE(Grid().SelectieSoort().WholeGroundRow);
    EXPECT_TRUE(Panel().BeganeGrondNaam()->isEnabled());
    EXPECT_FALSE(Panel().VerdiepingFrame()->isEnabled());
    Typ(Panel().BeganeGrondNaam(), QStringLiteral("Entree"));
    EXPECT_EQ(Gebouw().Verdiepingsnaam(0), "Entree");
}

TEST_F(GebouwdefinitiePanelTest, UitgangsdeurVerschiltTerwijlDeDeurGelijkIs) {
    Bevestig(2, 2, rekenmethode::Bbl);
    // Makes only the exit door differ between the stairwells, while the inner door is the same in
    // both. The two choices sit in the same frame, and each has to follow its own value.
    Gebouw().TrappenhuisDefinitie(1).SetEnkeleDeurUitgang(1);
    Definitie(0, 0).SetEnkeleDeur(1);
    Definitie(1, 0).SetEnkeleDeur(1);
    // With two layers row 2 is the ground floor.
    KlikRijkop(2);
    EXPECT_EQ(Panel().EnkeleDubbeleDeurUitgang()->ItemIndex(), -1);
    EXPECT_EQ(Panel().EnkeleDubbeleDeurBG()->ItemIndex(), 1);
    EXPECT_EQ(Panel().DeurbreedteBG()->Achtergrond(), TGebouwdefinitiePanel::Aqua());
    // Clicking an item while none was chosen writes it into both stairwells, also into stairwell
    // 0, which already held 0.
    QTest::mouseClick(Panel().EnkeleDubbeleDeurUitgang()->Knop(0), Qt::LeftButton);
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(0).EnkeleDeurUitgang(), 0);
    EXPECT_EQ(Gebouw().TrappenhuisDefinitie(1).EnkeleDeurUitgang(), 0);
}

TEST_F(GebouwdefinitiePanelTest, VerlatenZonderTypenMaaktVerschillendeWaardenWeerLeeg) {
    Bevestig(2, 2);
    // Stairwell 0 keeps 3 and stairwell 1 gets 5, so selecting the whole row leaves the input
    // without a shared value.
    Definitie(1, 1).SetOppBovenBordes(5);
    KlikRijkop(1);
    ASSERT_TRUE(Panel().OppBovenBordes()->text().isEmpty());
    // Selecting the empty input and leaving it without typing keeps it empty and writes nothing.
    Panel().OppBovenBordes()->setFocus();
    // Moving the focus on makes the first input lose it. An empty text may not be taken for a zero
    // or an error then, nor bring back one of the two values.
    Panel().Deurbreedte()->setFocus();
    EXPECT_TRUE(Panel().OppBovenBordes()->text().isEmpty());
    EXPECT_DOUBLE_EQ(Definitie(0, 1).OppBovenBordes(), 3.0);
    EXPECT_DOUBLE_EQ(Definitie(1, 1).OppBovenBordes(), 5.0);
}

// Every input of the three level frames, through the table that drives them: typing or
// choosing writes the input's own model value into exactly what the selection covers (one
// cell; a whole column for a stairwell's values; a whole row for a floor's name) and is one
// undo step named after the input.
// WCAG's relative luminance and contrast ratio of two colours.
double Luminantie(const QColor& kleur) {
    auto kanaal = [](double c) {
        // Undoes the sRGB curve for one channel between 0 and 1: dark values lie on a straight
        // line, the others on a power curve.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * kanaal(kleur.redF()) + 0.7152 * kanaal(kleur.greenF()) +
           0.0722 * kanaal(kleur.blueF());
}
// The lighter colour goes on top whatever the order of the arguments, so the result is at least 1.
// Black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminantie(a);
    const double lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With several cells selected the choices are live inputs: drawn in a colour that reads as
// text (not as the grey of a disabled input), and a choice goes into every selected cell.
TEST_F(GebouwdefinitiePanelTest, KeuzesBijMeerdereCellenZijnLeesbaarEnGeldenVoorElkeCel) {
    using P = TGebouwdefinitiePanel;
    struct TGeval {
        const char* naam;
        std::function<TVexaRadioGroup*(P&)> keuze;
        std::function<int(const TTrapVerdDefinitie&)> waarde;
        // An item's index and the value it stores can differ: "Ja" is item 0 of Bijeenkomstfunctie
        // but stores 1, which is why that row sets its own item. Each row can then expect the
        // value 1.
        int item = 1; // the radio item clicked; the model's value it gives is 1
    };
    const TGeval gevallen[] = {
        {"Scheidingstype", [](P& p) { return p.ScheidingsType(); },
         [](const TTrapVerdDefinitie& d) { return int(d.ScheidingsType()); }},
        {"Bijeenkomstfunctie", [](P& p) { return p.BijeenkomstFunctie(); },
         [](const TTrapVerdDefinitie& d) { return int(d.BijeenkomstFunctie()); }, 0}, // "Ja" 
        {"Enkele / dubbele deur", [](P& p) { return p.EnkeleDubbeleDeur(); },
         [](const TTrapVerdDefinitie& d) { return int(d.EnkeleDeur()); }},
        {"Openingshoek", [](P& p) { return p.Openingshoek(); },
         [](const TTrapVerdDefinitie& d) { return int(d.Openingshoek()); }},
    };
    Bevestig(2, 3, rekenmethode::Bbl);
    // Tries two loose cells first and a whole column after that. The first round leaves stairwell
    // 1 with 1 on floor 1 only, so in the second round the column starts with differing values and
    // the click still has something to write.
    for (const bool kolom : {false, true}) {
        for (const TGeval& geval : gevallen) {
            SCOPED_TRACE(std::string(geval.naam) + (kolom ? ", a column" : ", two cells"));
            if (kolom) {
                KlikKolomkop(2);
            } else {
                Klik(1, 1);
                // Rows 1 and 2 are floors 2 and 1, so the selection is stairwell 0 on floor 2 and
                // stairwell 1 on floor 1, the cells checked after the click.
                Klik(2, 2, Qt::ControlModifier);
            }
            TVexaRadioGroup* groep = geval.keuze(Panel());
            // isVisibleTo asks whether the group would show if the panel did, so the answer does
            // not depend on the state of the window around it.
            ASSERT_TRUE(groep->isEnabled() && groep->isVisibleTo(&Panel()));
            QRadioButton* knop = groep->Knop(geval.item);
            ASSERT_TRUE(knop->isEnabled());
            const QColor tekst = knop->palette().color(QPalette::Active, QPalette::WindowText);
            // 4.5 is the least contrast WCAG asks for normal text at level AA.
            EXPECT_GE(Contrast(tekst, Panel().palette().color(QPalette::Window)), 4.5)
                << tekst.name().toStdString();
            // Contrast alone is not enough: a theme with a dark grey for disabled text could pass
            // it and the choice would still look switched off.
            EXPECT_NE(tekst, knop->palette().color(QPalette::Disabled, QPalette::WindowText));

            QTest::mouseClick(knop, Qt::LeftButton);
            if (kolom) {
                // Starts at 1 because floor 0 has its own inputs, which a choice in the upper
                // floors' frame does not touch.
                for (int v = 1; v < 3; ++v)
                    EXPECT_EQ(geval.waarde(Definitie(1, v)), 1) << "floor " << v;
            } else {
                EXPECT_EQ(geval.waarde(Definitie(0, 2)), 1);
                EXPECT_EQ(geval.waarde(Definitie(1, 1)), 1);
            }
        }
    }
}

TEST_F(GebouwdefinitiePanelTest, ElkeInvoerSchrijftZijnWaardeEnIsEenBenoemdeStap) {
    using P = TGebouwdefinitiePanel;
    using D = TTrapVerdDefinitie;
    // With two stairwells and three layers: stairwell 0's floor 1 (grid row 2) or ground
    // floor (row 3), column 1, or the rows of floor 1 and of the ground floor.
    enum TSelectie { Cel, Grondcel, Kolom, Rij, Grondrij };
    // What the value belongs to: the cell's floor definition, its stairwell, or its floor.
    enum TEigenaar { VanDefinitie, VanTrappenhuis, VanVerdieping };
    // One input per row: how to select for it, what to type or click, and which value has to
    // change where. The rows share one project and keep each other's results, so a row's new value
    // has to differ from what is there by then.
    struct TGeval {
        // The input's name as the undo step shows it; the step's full text is this name followed
        // by "wijzigen".
        const char* stap;
        std::function<QWidget*(P&)> invoer;
        TSelectie selectie;
        const char* getypt; // or, when null, the radio item `item` is clicked
        int item;
        TEigenaar eigenaar;
        // Reads the value as text, so that names and numbers can be compared in the same way. The
        // floor is passed along because a floor's name is kept by the building and cannot be read
        // from the cell's definition alone.
        std::function<QString(const D&, int verdieping)> waarde;
        const char* verwacht;
        std::uint8_t methode = rekenmethode::Bbl;
    };
    // QString::number writes a decimal point whatever the locale, so "1,55" is typed but "1.55" is
    // expected.
    const auto getal = [](double x) { return QString::number(x); };
    const TGeval gevallen[] = {
        {"Naam trappenhuis", [](P& p) -> QWidget* { return p.TrappenhuisNaam(); }, Kolom, "Noord",
         0, VanTrappenhuis,
         [](const D& d, int) { return QString::fromStdString(d.Trappenhuis().Naam()); }, "Noord"},
        {"NEN 6089 bijlage E kolom", [](P& p) -> QWidget* { return p.BBKolomAB(); }, Kolom, nullptr,
         0, VanTrappenhuis, [=](const D& d, int) { return getal(d.Trappenhuis().BBKolomAB()); },
         "0", rekenmethode::Nen6089},
        {"Hoogteverschil trap", [](P& p) -> QWidget* { return p.HoogteVerschilTrap(); }, Kolom,
         nullptr, 0, VanTrappenhuis,
         [=](const D& d, int) { return getal(d.Trappenhuis().HoogteVerschilTrap()); }, "0"},
        {"Toets max. ontruimingstijd", [](P& p) -> QWidget* { return p.ToetsMaxOntrTijd(); }, Kolom,
         nullptr, 2, VanTrappenhuis,
         [=](const D& d, int) { return getal(d.Trappenhuis().ToetsMaxOntrTijd()); }, "2"},
        {"Naam verdieping", [](P& p) -> QWidget* { return p.VerdiepingNaam(); }, Rij, "Eerste", 0,
         VanVerdieping,
         [](const D& d, int v) {
             // Goes from the cell up through its stairwell to the building, where the names are
             // kept per floor.
             return QString::fromStdString(d.Trappenhuis().Gebouw().Verdiepingsnaam(v));
         },
         "Eerste"},
        {"Bijeenkomstfunctie", [](P& p) -> QWidget* { return p.BijeenkomstFunctie(); }, Cel,
         nullptr, 0, VanDefinitie, [=](const D& d, int) { return getal(d.BijeenkomstFunctie()); },
         "1"},
        {"Deurbreedte", [](P& p) -> QWidget* { return p.Deurbreedte(); }, Cel, "1,55", 0,
         VanDefinitie, [=](const D& d, int) { return getal(d.Deurbreedte()); }, "1.55"},
        {"Enkele / dubbele deur", [](P& p) -> QWidget* { return p.EnkeleDubbeleDeur(); }, Cel,
         nullptr, 1, VanDefinitie, [=](const D& d, int) { return getal(d.EnkeleDeur()); }, "1"},
        {"Openingshoek", [](P& p) -> QWidget* { return p.Openingshoek(); }, Cel, nullptr, 1,
         VanDefinitie, [=](const D& d, int) { return getal(d.Openingshoek()); }, "1"},
        {"Oppervlakte bovenbordes", [](P& p) -> QWidget* { return p.OppBovenBordes(); }, Cel, "4,5",
         0, VanDefinitie, [=](const D& d, int) { return getal(d.OppBovenBordes()); }, "4.5"},
        {"Oppervlakte middenbordes", [](P& p) -> QWidget* { return p.OppMiddenBordes(); }, Cel,
         "2,25", 0, VanDefinitie, [=](const D& d, int) { return getal(d.OppMiddenBordes()); },
         "2.25"},
        {"Trapbreedte", [](P& p) -> QWidget* { return p.Trapbreedte(); }, Cel, "1,3", 0,
         VanDefinitie, [=](const D& d, int) { return getal(d.Trapbreedte()); }, "1.3"},
        {"Trapbreedte met aantrede", [](P& p) -> QWidget* { return p.Aantrede(); }, Cel, "1,2", 0,
         VanDefinitie, [=](const D& d, int) { return getal(d.Aantrede()); }, "1.2"},
        {"Aantal traptreden", [](P& p) -> QWidget* { return p.AantalTreden(); }, Cel, "21", 0,
         VanDefinitie, [=](const D& d, int) { return getal(d.AantalTreden()); }, "21"},
        {"Scheidingstype", [](P& p) -> QWidget* { return p.ScheidingsType(); }, Cel, nullptr, 2,
         VanDefinitie, [=](const D& d, int) { return getal(d.ScheidingsType()); }, "2"},
        {"Naam begane grond", [](P& p) -> QWidget* { return p.BeganeGrondNaam(); }, Grondrij,
         "Entree", 0, VanVerdieping,
         [](const D& d, int v) {
             return QString::fromStdString(d.Trappenhuis().Gebouw().Verdiepingsnaam(v));
         },
         "Entree"},
        {"Deurbreedte begane grond", [](P& p) -> QWidget* { return p.DeurbreedteBG(); }, Grondcel,
         "1,45", 0, VanDefinitie, [=](const D& d, int) { return getal(d.Deurbreedte()); }, "1.45"},
        {"Enkele / dubbele deur begane grond",
         [](P& p) -> QWidget* { return p.EnkeleDubbeleDeurBG(); }, Grondcel, nullptr, 1,
         VanDefinitie, [=](const D& d, int) { return getal(d.EnkeleDeur()); }, "1"},
        {"Openingshoek begane grond", [](P& p) -> QWidget* { return p.OpeningshoekBG(); }, Grondcel,
         nullptr, 1, VanDefinitie, [=](const D& d, int) { return getal(d.Openingshoek()); }, "1"},
        {"Oppervlakte vloer trappenhuis", [](P& p) -> QWidget* { return p.OppVloerTrappenhuis(); },
         Grondcel, "6,5", 0, VanDefinitie,
         [=](const D& d, int) { return getal(d.OppBovenBordes()); }, "6.5"},
        {"Deurbreedte uitgang", [](P& p) -> QWidget* { return p.DeurbreedteUitgang(); }, Grondcel,
         "1,6", 0, VanDefinitie, [=](const D& d, int) { return getal(d.Trapbreedte()); }, "1.6"},
        {"Enkele / dubbele deur uitgang",
         [](P& p) -> QWidget* { return p.EnkeleDubbeleDeurUitgang(); }, Grondcel, nullptr, 1,
         VanTrappenhuis,
         [=](const D& d, int) { return getal(d.Trappenhuis().EnkeleDeurUitgang()); }, "1"},
        {"Openingshoek deur uitgang", [](P& p) -> QWidget* { return p.OpeningshoekUitgang(); },
         Grondcel, nullptr, 1, VanTrappenhuis,
         [=](const D& d, int) { return getal(d.Trappenhuis().OpeningshoekUitgang()); }, "1"},
        {"Scheidingstype begane grond", [](P& p) -> QWidget* { return p.ScheidingsTypeBG(); },
         Grondcel, nullptr, 1, VanDefinitie,
         [=](const D& d, int) { return getal(d.ScheidingsType()); }, "1"},
    };

    Bevestig(2, 3, rekenmethode::Bbl);
    // The history is looked at after each row, so every input has to prove its own single step.
    QUndoStack& geschiedenis = m_venster->Document().Geschiedenis();
    for (const TGeval& geval : gevallen) {
        SCOPED_TRACE(geval.stap);
        // Set for each row, also when it stays the same, because the row for Nen6089 would
        // otherwise leave its method behind for the rows after it.
        Project().Projectgegevens().SetRekenMethode(geval.methode);
        // 0 is the ground floor and serves the ground cell and the ground row. Selecting a column
        // leaves it at 0 as well, which does no harm: the values in those rows belong to the
        // stairwell and the floor is not looked at.
        int doelVerdieping = 0;
        switch (geval.selectie) {
        case Cel:
            // Row 2 of three layers is floor 1, the same floor that the row selection below uses.
            Klik(1, 2);
            doelVerdieping = 1;
            break;
        case Grondcel:
            Klik(1, 3);
            break;
        case Kolom:
            KlikKolomkop(1);
            break;
        case Rij:
            KlikRijkop(2);
            doelVerdieping = 1;
            break;
        case Grondrij:
            KlikRijkop(3);
            break;
        }
        Panel().UpdateBuildingPanel(); // the method may have changed under the same selection
        // Tells whether a cell should show the new value. A cell's own value changes in 1 of the 6
        // definitions, a stairwell's value is seen from all 3 floors of stairwell 0, and a floor's
        // name is seen from both stairwells.
        const auto geraakt = [&](int trappenhuis, int verdieping) {
            switch (geval.eigenaar) {
            case VanDefinitie:
                return trappenhuis == 0 && verdieping == doelVerdieping;
            case VanTrappenhuis:
                return trappenhuis == 0;
            case VanVerdieping:
                break;
            }
            return verdieping == doelVerdieping;
        };
        // Keeps all six values from before the input, so that the cells outside the selection can
        // be compared with what they held, including what earlier rows wrote.
        QString voor[2][3];
        for (int t = 0; t < 2; ++t)
            for (int v = 0; v < 3; ++v)
                voor[t][v] = geval.waarde(Definitie(t, v), v);
        // Starts the history afresh after selecting and before typing, so that the count of 1
        // below concerns this row only.
        m_venster->Document().BeginGeschiedenis();

        QWidget* invoer = geval.invoer(Panel());
        ASSERT_TRUE(invoer->isEnabled() && invoer->isVisibleTo(&Panel()));
        // The row decides how the input is used: a text means that it is a line edit, null that it
        // is a radio group.
        if (geval.getypt)
            Typ(qobject_cast<QLineEdit*>(invoer), QString::fromUtf8(geval.getypt));
        else
            QTest::mouseClick(qobject_cast<TVexaRadioGroup*>(invoer)->Knop(geval.item),
                              Qt::LeftButton);

        // Goes through every stairwell and floor, not only the selected ones, so a value written
        // too widely fails as well as one that is missing.
        for (int t = 0; t < 2; ++t)
            for (int v = 0; v < 3; ++v)
                EXPECT_EQ(geval.waarde(Definitie(t, v), v).toStdString(),
                          geraakt(t, v) ? geval.verwacht : voor[t][v].toStdString())
                    << "stairwell " << t << ", floor " << v;
        // One step for the whole input, even when several keys were typed. An assertion, because
        // the text of step 0 can only be read when there is one.
        ASSERT_EQ(geschiedenis.count(), 1);
        EXPECT_EQ(geschiedenis.text(0).toStdString(), std::string(geval.stap) + " wijzigen");
    }
}

} // namespace

namespace {

// The file holds at most 100 stairwells: the 101st can never be added, so that a project
// saved is one that opens again.
TEST_F(GebouwdefinitiePanelTest, TrappenhuisToevoegenStoptBijHonderd) {
    // One below the limit, so that a single addition reaches it and the action can be seen both
    // enabled and disabled.
    Bevestig(99, 2);
    const TActies& a = m_venster->Acties();
    ASSERT_TRUE(a.TrappenhuisToevoegen->isEnabled());
    a.TrappenhuisToevoegen->trigger();
    ASSERT_EQ(Gebouw().AantalTrappenhuizen(), 100);
    EXPECT_FALSE(a.TrappenhuisToevoegen->isEnabled());
    EXPECT_EQ(a.TrappenhuisToevoegen->statusTip(),
              QStringLiteral("Een gebouw heeft ten hoogste 100 trappenhuizen"));
    // Calls the grid directly, past the disabled action, so the limit has to be kept there too and
    // not only by the menu.
    Grid().TrappenhuisToevoegen(); // as a late click would
    EXPECT_EQ(Gebouw().AantalTrappenhuizen(), 100);
    // The scenario keeps its own count of stairwells, which has to stay equal to that of the
    // building.
    EXPECT_EQ(Gebouw().Scenario(0).AantalTrappenhuizen(), 100);
    // 100 stairwells and the caption column.
    EXPECT_EQ(Grid().ColCount(), 101);

    // Selects the stairwell to be removed. With 99 left there is room again, so the action to add
    // one opens and its normal status text returns.
    KlikKolomkop(3);
    a.TrappenhuisVerwijderen->trigger();
    EXPECT_TRUE(a.TrappenhuisToevoegen->isEnabled());
    EXPECT_EQ(a.TrappenhuisToevoegen->statusTip(),
              QStringLiteral("Een nieuw trappenhuis toevoegen"));
}

} // namespace
