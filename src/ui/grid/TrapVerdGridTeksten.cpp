/*
 * Builds the mark-up for the cells and hints of the stair-floor grid. CelTekst and CelHint pick a
 * builder by view, and the builders find their data through a small set of mapping methods that
 * turn column and row into a stairwell, a floor or null. A null becomes an empty string, so cells
 * outside the building or above a shorter stairwell stay blank. Building data comes from the
 * definition objects, persons and results from the scenario objects with the same indexes. The
 * label column and the value cells are built separately and line up only because both write their
 * lines in the same order.
 */
#include "ui/grid/TrapVerdGridTeksten.h"

#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"

namespace {

// Goes between a label and its unit or value. The definition view and the hints use 115, the
// scenario and results views 85.
const QString Ind115 = QStringLiteral("<IND x=\"115\">");
const QString Ind85 = QStringLiteral("<IND x=\"85\">");

QString Tekst(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

QString Tijd(int stappen) {
    return QString::fromStdString(TijdTekst(stappen));
}

// A floor's verdict: failing light red and passing green, both bold; "n.v.t." plain.
QString GekleurdOordeel(std::uint8_t oordeel, const QString& tekst) {
    switch (oordeel) {
    case 1:
        return QStringLiteral("<b><font color=\"#FF8080\">") + tekst +
               QStringLiteral("</font></b>");
    case 2:
        return QStringLiteral("<b><font color=\"#00CA00\">") + tekst +
               QStringLiteral("</font></b>");
    default:
        return QStringLiteral("<font color=\"clWindowText\">") + tekst + QStringLiteral("</font>");
    }
}

} // namespace

// Keeps a reference to the project, not a copy, so the project must outlive this object. The
// scenario index isn't checked here but on each lookup.
TTrapVerdTeksten::TTrapVerdTeksten(TProject& project, int scenario, const QLocale& locale)
    : m_project(project), m_scenario(scenario), m_locale(locale) {
    // Leaves out thousands separators: with a Dutch locale 1234.5 reads 1234,50 and not 1.234,50.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString TTrapVerdTeksten::Getal(double waarde) const {
    return m_locale.toString(waarde, 'f', 2);
}

// Rows run from the top down and floors from the ground up. With four floors, row 1 gives floor 3
// and row 4 gives floor 0, while rows 0 and 5 give -1.
int TTrapVerdTeksten::VerdiepingVanRij(int rij) const {
    const int verdiepingen = m_project.Gebouw().AantalVerdiepingen();
    if (rij < 1 || rij > verdiepingen)
        return -1;
    return verdiepingen - rij;
}

// The inverse of VerdiepingVanRij, but without a range check: with four floors, floor 3 gives row
// 1, and a floor index of 4 would give the caption row 0. The caller must pass an existing floor.
int TTrapVerdTeksten::RijVanVerdieping(int verdieping) const {
    return m_project.Gebouw().AantalVerdiepingen() - verdieping;
}

// Column 0 holds the floor labels, so column 1 is stairwell 0. The pointer refers to an object
// inside the building; callers must not delete it.
TTrappenhuisDefinitie* TTrapVerdTeksten::StairwellOfColumn(int kolom) const {
    const TGebouw& gebouw = m_project.Gebouw();
    if (kolom < 1 || kolom > gebouw.AantalTrappenhuizen())
        return nullptr;
    return &gebouw.TrappenhuisDefinitie(kolom - 1);
}

// A stairwell can have fewer floors than the building, so the floor is checked against the
// stairwell's own count too. In a building of five floors, a stairwell of three gives null for row
// 1 (floor 4) and its top floor for row 3 (floor 2).
TTrapVerdDefinitie* TTrapVerdTeksten::FloorDefinitionOfCell(int kolom, int rij) const {
    TTrappenhuisDefinitie* trappenhuis = StairwellOfColumn(kolom);
    const int verdieping = VerdiepingVanRij(rij);
    if (!trappenhuis || verdieping < 0 || verdieping >= trappenhuis->AantalVerdiepingen())
        return nullptr;
    return &trappenhuis->Verdieping(verdieping);
}

// The column is checked against the scenario's own number of stairwells, not the building's,
// because that is the list being indexed. A scenario index of -1 gives null here, and so also in
// ScenarioFloorOfCell.
TTrappenhuis* TTrapVerdTeksten::ScenarioStairwellOfColumn(int kolom) const {
    const TGebouw& gebouw = m_project.Gebouw();
    if (m_scenario < 0 || m_scenario >= gebouw.AantalScenarios())
        return nullptr;
    const TScenario& scenario = gebouw.Scenario(m_scenario);
    if (kolom < 1 || kolom > scenario.AantalTrappenhuizen())
        return nullptr;
    return &scenario.Trappenhuis(kolom - 1);
}

// Follows the same steps as FloorDefinitionOfCell, but ends at the scenario's floor, which holds
// the persons, status and results instead of the dimensions.
TTrappenhuisVerdieping* TTrapVerdTeksten::ScenarioFloorOfCell(int kolom, int rij) const {
    TTrappenhuis* trappenhuis = ScenarioStairwellOfColumn(kolom);
    const int verdieping = VerdiepingVanRij(rij);
    if (!trappenhuis || verdieping < 0 || verdieping >= trappenhuis->AantalVerdiepingen())
        return nullptr;
    return &trappenhuis->Verdieping(verdieping);
}

// Passes the floor index on unchecked, -1 included, so callers first make sure that the row maps
// to a floor.
QString TTrapVerdTeksten::Verdiepingsnaam(int rij) const {
    return Tekst(m_project.Gebouw().Verdiepingsnaam(VerdiepingVanRij(rij)));
}

// Until the project is confirmed, all cells are empty in every view. The project data view has no
// grid text, and its case is written out so that the switch names each view.
QString TTrapVerdTeksten::CelTekst(TGridWeergave weergave, int kolom, int rij) const {
    if (!m_project.Bevestigd())
        return {};
    switch (weergave) {
    case TGridWeergave::Gebouwdefinitie:
        return DefinitieTekst(kolom, rij);
    case TGridWeergave::Scenarios:
        return ScenarioTekst(kolom, rij);
    case TGridWeergave::Resultaten:
        return ResultaatTekst(kolom, rij);
    case TGridWeergave::Projectgegevens:
        break;
    }
    return {};
}

// Handles the captions before the views, since the name of a stairwell or floor is the same hint
// in each view that has hints. Only cells from column 1 and row 1 on reach the switch.
QString TTrapVerdTeksten::CelHint(TGridWeergave weergave, int kolom, int rij) const {
    if (!m_project.Bevestigd() || weergave == TGridWeergave::Projectgegevens)
        return {};
    // The captions: the whole name, also where a long one does not fit.
    if (rij == 0 && kolom >= 1) {
        const TTrappenhuisDefinitie* trappenhuis = StairwellOfColumn(kolom);
        return trappenhuis ? QStringLiteral("<b>") + Tekst(trappenhuis->Naam()) +
                                 QStringLiteral("</b>")
                           : QString();
    }
    if (kolom == 0 && rij >= 1)
        return VerdiepingVanRij(rij) >= 0
                   ? QStringLiteral("<b>") + Verdiepingsnaam(rij) + QStringLiteral("</b>")
                   : QString();
    // The corner cell matches neither caption test above and ends here without a hint, as do
    // negative indexes.
    if (kolom < 1 || rij < 1)
        return {};
    switch (weergave) {
    case TGridWeergave::Gebouwdefinitie:
        return DefinitieHint(kolom, rij);
    // Both views show the same hint: the input of the floor followed by its capacities.
    case TGridWeergave::Scenarios:
    case TGridWeergave::Resultaten:
        return ScenarioHint(kolom, rij);
    case TGridWeergave::Projectgegevens:
        break;
    }
    return {};
}

// Works from the outside in: the corner, the stairwell captions, the floor labels, then the
// values. Each test relies on the earlier ones having returned, so their order matters.
QString TTrapVerdTeksten::DefinitieTekst(int kolom, int rij) const {
    // The calculation method decides which stairwell property the captions show and whether the
    // tread value applies in the cells.
    const bool methode0 = m_project.Projectgegevens().RekenMethode() == rekenmethode::Nen6089;
    if (rij == 0 && kolom == 0) {
        return QStringLiteral("<b>Gebouw</b><BR>") +
               (methode0 ? QStringLiteral("NEN 6089 bijlage E kolom")
                         : QStringLiteral("Hoogteverschil trap [m]")) +
               QStringLiteral("<BR>Toets max. ontr. tijd ") + Ind115 + QStringLiteral("[min.]");
    }
    if (rij == 0) {
        const TTrappenhuisDefinitie* trappenhuis = StairwellOfColumn(kolom);
        if (!trappenhuis)
            return {};
        // The two values stand beside the second and third line of the corner text, so a line
        // added there needs a counterpart here.
        return QStringLiteral("<b>") + Tekst(trappenhuis->Naam()) +
               QStringLiteral("</b><BR><p align=\"right\">") +
               Tekst(methode0 ? trappenhuis->BBKolomABTekst()
                              : trappenhuis->HoogteVerschilTrapTekst()) +
               QStringLiteral("<BR>") + Tekst(trappenhuis->ToetsMaxOntrTijdTekst()) +
               QStringLiteral("</p>");
    }
    const int verdieping = VerdiepingVanRij(rij);
    if (verdieping < 0)
        return {};
    const bool beganeGrond = verdieping == 0;
    if (kolom == 0) {
        // The ground floor has four properties where an upper floor has seven, so it gets its own
        // list of labels. The value cells below make the same split.
        if (beganeGrond)
            return QStringLiteral("<b>") + Verdiepingsnaam(rij) + QStringLiteral("</b><BR>") +
                   QStringLiteral("Deurbreedte ") + Ind115 + QStringLiteral("[m]<BR>") +
                   QStringLiteral("Opp. vloer trappenh. ") + Ind115 + QStringLiteral("[m2]<BR>") +
                   QStringLiteral("Deurbreedte uitgang ") + Ind115 + QStringLiteral("[m]<BR>") +
                   QStringLiteral("Scheidingstype");
        return QStringLiteral("<b>") + Verdiepingsnaam(rij) + QStringLiteral("</b><BR>") +
               QStringLiteral("Deurbreedte ") + Ind115 + QStringLiteral("[m]<BR>") +
               QStringLiteral("Opp. bovenbordes ") + Ind115 + QStringLiteral("[m2]<BR>") +
               QStringLiteral("Opp. middenbordes ") + Ind115 + QStringLiteral("[m2]<BR>") +
               QStringLiteral("Trapbreedte ") + Ind115 + QStringLiteral("[m]<BR>") +
               QStringLiteral("Trapbreedte>=0.17m  ") + Ind115 + QStringLiteral("[m]<BR>") +
               QStringLiteral("Aantal traptreden ") + Ind115 + QStringLiteral("[-]<BR>") +
               QStringLiteral("Scheidingstype");
    }
    // Null where this stairwell doesn't reach the row's floor; the cell then stays empty although
    // the row has a label.
    const TTrapVerdDefinitie* d = FloorDefinitionOfCell(kolom, rij);
    if (!d)
        return {};
    // On the ground floor the same fields carry another meaning: OppBovenBordes is shown beside
    // the label for the stairwell's floor area and Trapbreedte beside the one for the exit door's
    // width. The leading break keeps the first line free, next to the floor's name.
    if (beganeGrond)
        return QStringLiteral("<p align=\"right\"><BR>") + Getal(d->Deurbreedte()) +
               QStringLiteral("<BR>") + Getal(d->OppBovenBordes()) + QStringLiteral("<BR>") +
               Getal(d->Trapbreedte()) + QStringLiteral("<BR>") + Tekst(d->ScheidingsTypeTekst()) +
               QStringLiteral("</p>");
    // Seven values in the order of the seven upper-floor labels. Under NEN 6089 the fifth reads
    // "n.v.t.", so that the lines after it keep their place.
    return QStringLiteral("<p align=\"right\"><BR>") + Getal(d->Deurbreedte()) +
           QStringLiteral("<BR>") + Getal(d->OppBovenBordes()) + QStringLiteral("<BR>") +
           Getal(d->OppMiddenBordes()) + QStringLiteral("<BR>") + Getal(d->Trapbreedte()) +
           QStringLiteral("<BR>") + (methode0 ? QStringLiteral("n.v.t.") : Getal(d->Aantrede())) +
           QStringLiteral("<BR>") + QString::number(d->AantalTreden()) + QStringLiteral("<BR>") +
           Tekst(d->ScheidingsTypeTekst()) + QStringLiteral("</p>");
}

// Totals are added up again on each call, so they follow changes in the number of persons without
// any cache to refresh. The corner sums the whole scenario, a caption one stairwell, and a floor
// label one floor across the stairwells.
QString TTrapVerdTeksten::ScenarioTekst(int kolom, int rij) const {
    const TGebouw& gebouw = m_project.Gebouw();
    if (m_scenario < 0 || m_scenario >= gebouw.AantalScenarios())
        return {};
    const TScenario& scenario = gebouw.Scenario(m_scenario);
    if (rij == 0 && kolom == 0) {
        // Each stairwell is walked to its own height, and the sum is kept in a long long so that
        // it has more room than the separate counts.
        long long totaal = 0;
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            for (int v = 0; v < trappenhuis.AantalVerdiepingen(); ++v)
                totaal += trappenhuis.Verdieping(v).AantPers();
        }
        return QStringLiteral("<b>Gebouw</b><BR>Aantal personen ") + Ind85 +
               QStringLiteral("[-]<BR>Gefaseerd<BR>") + QStringLiteral("Tot. aant. pers.: ") +
               Ind85 + QString::number(totaal);
    }
    if (rij == 0) {
        const TTrappenhuisDefinitie* definitie = StairwellOfColumn(kolom);
        const TTrappenhuis* trappenhuis = ScenarioStairwellOfColumn(kolom);
        // Needs both sides: the name comes from the definition, the persons and phasing time from
        // the scenario.
        if (!definitie || !trappenhuis)
            return {};
        long long som = 0;
        for (int v = 0; v < trappenhuis->AantalVerdiepingen(); ++v)
            som += trappenhuis->Verdieping(v).AantPers();
        return QStringLiteral("<b>") + Tekst(definitie->Naam()) +
               QStringLiteral("</b><BR><p align=\"right\">") + QString::number(som) +
               QStringLiteral("<BR>") + Tekst(trappenhuis->FaseringstijdTekst()) +
               QStringLiteral("</p>");
    }
    const int verdieping = VerdiepingVanRij(rij);
    if (verdieping < 0)
        return {};
    if (kolom == 0) {
        long long som = 0;
        for (int t = 0; t < scenario.AantalTrappenhuizen(); ++t) {
            const TTrappenhuis& trappenhuis = scenario.Trappenhuis(t);
            // Stairwells that end below this floor add nothing; without this test the lookup would
            // run past their last floor. With three persons in one stairwell and four in another,
            // while a third is too low, the total is 7.
            if (verdieping < trappenhuis.AantalVerdiepingen())
                som += trappenhuis.Verdieping(verdieping).AantPers();
        }
        return QStringLiteral("<b>") + Verdiepingsnaam(rij) +
               QStringLiteral("</b><BR>Aantal personen ") + Ind85 +
               QStringLiteral("[-]<BR>Status<BR>Tot. aant. pers.: ") + Ind85 + QString::number(som);
    }
    const TTrappenhuisVerdieping* v = ScenarioFloorOfCell(kolom, rij);
    return v ? PersonenCelTekst(kolom, rij, QString::number(v->AantPers())) : QString();
}

// Called for the normal cell text and also directly from outside, hence its own check for a
// confirmed project. Only the number is replaced by the given text; the status line still comes
// from the stored floor.
QString TTrapVerdTeksten::PersonenCelTekst(int kolom, int rij, const QString& personen) const {
    const TTrappenhuisVerdieping* v = ScenarioFloorOfCell(kolom, rij);
    if (!v || !m_project.Bevestigd())
        return {};
    QString status;
    // Only the two statuses named here get a warning colour and bold type; others are shown in the
    // normal text colour.
    switch (v->Status()) {
    case status::Bedreigd:
        status = QStringLiteral("<b><font color=\"clRed\">") + Tekst(v->StatusTekst()) +
                 QStringLiteral("</font></b>");
        break;
    case status::Beinvloed:
        status = QStringLiteral("<b><font color=\"#FFAF00\">") + Tekst(v->StatusTekst()) +
                 QStringLiteral("</font></b>");
        break;
    default:
        status = QStringLiteral("<font color=\"clWindowText\">") + Tekst(v->StatusTekst()) +
                 QStringLiteral("</font>");
        break;
    }
    return QStringLiteral("<p align=\"right\"><BR>") + personen +
           QStringLiteral("<BR>") + status + QStringLiteral("</p>");
}

// Has a second, shorter form for a refused calculation at the corner, the captions and the cells.
// The floor labels stay the same in both forms.
QString TTrapVerdTeksten::ResultaatTekst(int kolom, int rij) const {
    if (rij == 0 && kolom == 0 && m_geweigerd)
        return QStringLiteral("<b>Gebouw</b><BR><font color=\"#FF0000\">Berekening niet "
                              "mogelijk</font>");
    if (rij == 0 && kolom == 0)
        return QStringLiteral("<b>Gebouw</b><BR>Ontruimingstijd ") + Ind85 +
               QStringLiteral("[min.]<BR>Voldoet?");
    if (rij == 0) {
        const TTrappenhuisDefinitie* definitie = StairwellOfColumn(kolom);
        const TTrappenhuis* trappenhuis = ScenarioStairwellOfColumn(kolom);
        if (!definitie || !trappenhuis)
            return {};
        // Only the name remains, since the stored evacuation time and verdict don't belong to the
        // current input.
        if (m_geweigerd)
            return QStringLiteral("<b>") + Tekst(definitie->Naam()) + QStringLiteral("</b>");
        const QString t = QStringLiteral("<b>") + Tekst(definitie->Naam()) +
                          QStringLiteral("</b><BR>") + QStringLiteral("<p align=\"right\">") +
                          Tijd(trappenhuis->Ontruimingstijd()) + QStringLiteral("<BR>") +
                          Tekst(trappenhuis->VoldoetAanNormTekst()) + QStringLiteral("</p>");
        switch (trappenhuis->VoldoetAanNorm()) {
        case 1:
            return QStringLiteral("<font color=\"#FF8080\">") + t + QStringLiteral("</font>");
        case 2:
            return QStringLiteral("<b><font color=\"#00CA00\">") + t + QStringLiteral("</font>");
        default:
            return QStringLiteral("<font color=\"clWindowText\">") + t + QStringLiteral("</font>");
        }
    }
    if (VerdiepingVanRij(rij) < 0)
        return {};
    if (kolom == 0)
        return QStringLiteral("<b>") + Verdiepingsnaam(rij) + QStringLiteral("</b><BR>") +
               QStringLiteral("Aantal personen ") + Ind85 + QStringLiteral("[-]<BR>") +
               QStringLiteral("Wachttijd") + Ind85 + QStringLiteral("[min.]") +
               QStringLiteral("<BR>Voldoet?");
    const TTrappenhuisVerdieping* v = ScenarioFloorOfCell(kolom, rij);
    if (!v)
        return {};
    // The number of persons is input and still holds after a refusal, so it stays visible; waiting
    // time and verdict are left out.
    if (m_geweigerd)
        return QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">") +
               QString::number(v->AantPers()) + QStringLiteral("</font></p>");
    // An extra line after the verdict that has no label in the first column. Its explanation is in
    // the hint, which ScenarioHint extends on the same PasOp condition.
    const QString waarschuwing =
        v->PasOp() ? QStringLiteral("<BR><b><font color=\"#FF8080\">Pas op!</font></b>")
                   : QString();
    // Grey marks the persons as input, as opposed to the calculated waiting time and verdict under
    // them.
    return QStringLiteral("<p align=\"right\"><BR><font color=\"clgray\">") +
           QString::number(v->AantPers()) + QStringLiteral("</font>") + QStringLiteral("<BR>") +
           Tijd(v->ResWachttijd()) + QStringLiteral("<BR>") +
           GekleurdOordeel(v->VoldoetAanNorm(), Tekst(v->VoldoetAanNormTekst())) + waarschuwing +
           QStringLiteral("</p>");
}

// Takes the definition by non-const reference, so the getters called here are free to update it.
// The label is a parameter because the two hints space it differently.
QString TTrapVerdTeksten::CapaciteitRegels(TTrapVerdDefinitie& d,
                                           const QString& ocBovenbordesLabel) const {
    // Read before the restriction flag and kept in a local. Keep this order unless the getters are
    // known not to depend on each other.
    const std::int32_t ocBovenbordes = d.OCBovenbordes();
    const bool beperkt = d.IsBovenbordesBeperkt();
    // The asterisk after the capacity and the footnote at the end depend on the same flag, so
    // neither appears without the other.
    const QString mark = beperkt ? QStringLiteral("*") : QString();
    const QString noot =
        beperkt ? QStringLiteral("<BR>* Er wordt gerekend met een beperkte opvangcapaciteit van "
                                 "het bovenbordes vanwege artikel 5.5 d, NEN 6089:2008")
                : QString();
    return QStringLiteral("DC deur ") + Ind115 + QStringLiteral("<b>") +
           QString::number(d.DCDeurPerMinuut()) + QStringLiteral("</b> pers./min<BR>") +
           ocBovenbordesLabel + Ind115 + QStringLiteral("<b>") + QString::number(ocBovenbordes) +
           QStringLiteral("</b> pers. ") + mark + QStringLiteral("<BR>") +
           QStringLiteral("OC trap+m.bordes ") + Ind115 + QStringLiteral("<b>") +
           QString::number(d.OCTrapMiddenbordes()) + QStringLiteral("</b> pers.<BR>") +
           QStringLiteral("DC trap ") + Ind115 + QStringLiteral("<b>") +
           QString::number(d.DCTrapPerMinuut()) + QStringLiteral("</b> pers./min") + noot;
}

// On the ground floor the exit takes the place of the stair. Its capacity is asked from the
// stairwell, as it is not a property of the floor definition.
QString TTrapVerdTeksten::DefinitieHint(int kolom, int rij) const {
    TTrapVerdDefinitie* d = FloorDefinitionOfCell(kolom, rij);
    if (!d)
        return {};
    if (d->IsBeganeGrond())
        return QStringLiteral("DC deur ") + Ind115 + QStringLiteral("<b>") +
               QString::number(d->DCDeurPerMinuut()) + QStringLiteral("</b> pers./min<BR>") +
               QStringLiteral("OC vloer trappenh. ") + Ind115 + QStringLiteral("<b>") +
               QString::number(d->OCBovenbordes()) + QStringLiteral("</b> pers.<BR>") +
               QStringLiteral("DC deur uitgang ") + Ind115 + QStringLiteral("<b>") +
               QString::number(d->Trappenhuis().DCUitgangPerMinuut()) +
               QStringLiteral("</b> pers./min");
    return CapaciteitRegels(*d, QStringLiteral("OC bovenbordes"));
}

// Starts from the building definition, so the hint also works without a valid scenario; only the
// closing warning needs the scenario's floor.
QString TTrapVerdTeksten::ScenarioHint(int kolom, int rij) const {
    TTrapVerdDefinitie* d = FloorDefinitionOfCell(kolom, rij);
    if (!d)
        return {};
    // A template that is never changed: each arg call returns a new string with the number or text
    // between the bold tags.
    const QString vet = QStringLiteral("<b>%1</b>");
    if (d->IsBeganeGrond())
        return QStringLiteral("Deurbreedte ") + Ind115 + vet.arg(Getal(d->Deurbreedte())) +
               QStringLiteral(" m<BR>") + QStringLiteral("Opp. vloer trappenh. ") + Ind115 +
               vet.arg(Getal(d->OppBovenBordes())) + QStringLiteral(" m²<BR>") +
               QStringLiteral("Deurbr. uitgang ") + Ind115 + vet.arg(Getal(d->Trapbreedte())) +
               QStringLiteral(" m<BR>") + QStringLiteral("Scheidingstype ") + Ind115 +
               vet.arg(Tekst(d->ScheidingsTypeTekst())) + QStringLiteral("<BR>") +
               QStringLiteral("<BR>") + QStringLiteral("DC deur ") + Ind115 +
               vet.arg(d->DCDeurPerMinuut()) + QStringLiteral(" pers./min<BR>") +
               QStringLiteral("OC vloer trappenh. ") + Ind115 + vet.arg(d->OCBovenbordes()) +
               QStringLiteral(" pers.<BR>") + QStringLiteral("DC deur uitgang ") + Ind115 +
               vet.arg(d->Trappenhuis().DCUitgangPerMinuut()) + QStringLiteral(" pers./min");

    // The tread value is filled in only under the Bbl method; otherwise a fixed "n.v.t." keeps the
    // line in place.
    const bool methode1 = m_project.Projectgegevens().RekenMethode() == rekenmethode::Bbl;
    QString hint = QStringLiteral("Deurbreedte ") + Ind115 + vet.arg(Getal(d->Deurbreedte())) +
                   QStringLiteral(" m<BR>") + QStringLiteral("Opp. bovenbordes ") + Ind115 +
                   vet.arg(Getal(d->OppBovenBordes())) + QStringLiteral(" m²<BR>") +
                   QStringLiteral("Opp. middenbordes ") + Ind115 +
                   vet.arg(Getal(d->OppMiddenBordes())) + QStringLiteral(" m²<BR>") +
                   QStringLiteral("Trapbreedte ") + Ind115 + vet.arg(Getal(d->Trapbreedte())) +
                   QStringLiteral(" m<BR>") + QStringLiteral("Trapbreedte>=0.17m ") + Ind115 +
                   (methode1 ? vet.arg(Getal(d->Aantrede())) + QStringLiteral(" m<BR>")
                             : QStringLiteral("<b>n.v.t.</b>  <BR>")) +
                   QStringLiteral("Aant. treden ") + Ind115 + vet.arg(d->AantalTreden()) +
                   QStringLiteral("<BR>") + QStringLiteral("Scheidingstype ") + Ind115 +
                   vet.arg(Tekst(d->ScheidingsTypeTekst())) + QStringLiteral("<BR>") +
                   QStringLiteral("<BR>") + CapaciteitRegels(*d, QStringLiteral("OC bovenbordes "));
    // Looked up apart from the definition, because it is null when no scenario is shown or the
    // scenario lacks this floor. The hint then ends after the capacities.
    const TTrappenhuisVerdieping* v = ScenarioFloorOfCell(kolom, rij);
    if (v && v->PasOp())
        hint += QStringLiteral("<BR><BR>Pas op: opvangtijd > 3.5 min en <BR>") +
                QStringLiteral(">200 pers. Hou rekening met een <BR>") +
                QStringLiteral("opvangcapaciteit van 2 pers/m2.");
    return hint;
}
