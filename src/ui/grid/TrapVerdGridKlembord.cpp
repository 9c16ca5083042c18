/*
 * Turns cells of the stair-floor grid into clipboard text and pastes such text back into the
 * model. Copying goes from the model through KlembordTekstVanCel to SchrijfKlembordBlok; pasting
 * starts with LeesKlembordBlok, after which IsEigenBlok tells cells with a heading line from a
 * plain spreadsheet table. PlakInCel takes the text of one cell, PlakRekenbladMaten a whole table
 * of measures. A cell is written only after the values it needs have been read and accepted, so a
 * refused cell keeps what it had. Counts and refusals go into the optional TPlakVerslag.
 */
#include "ui/grid/TrapVerdGridKlembord.h"

#include "controls/GetalTekst.h"
#include "controls/Weigering.h"
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"
#include "model/Scenario.h"

#include <algorithm>
#include <optional>

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString DefinitieKop = QStringLiteral("Gebouwdefinitietekst");
const QString ScenarioKop = QStringLiteral("Scenariotekst");

namespace vw = verdiepingwaarden;

// Fifteen significant digits with the locale's decimal sign and no group separators, because
// LeesMaat reads the text back knowing only that decimal sign. With a decimal comma 1234.5 becomes
// "1234,5", not "1.234,5".
QString RealTekst(double waarde, const QLocale& locale) {
    QLocale zonderGroepen = locale;
    zonderGroepen.setNumberOptions(QLocale::OmitGroupSeparator);
    return zonderGroepen.toString(waarde, 'g', 15);
}

// The ranges of the building panel's inputs: a pasted value outside them would give the model
// a width or count the panel can never produce.
std::optional<double> LeesMaat(const QString& tekst, const TInvoerbereik<double>& bereik,
                               const QLocale& locale) {
    const std::optional<double> waarde =
        LeesDecimaalGetal(tekst.trimmed(), locale.decimalPoint().at(0));
    // Written as a negated "inside the range" so that NaN is refused too: a comparison with NaN is
    // false, and a test for "outside the range" would let it through.
    if (!waarde || !(*waarde >= bereik.Minimum && *waarde <= bereik.Maximum))
        return std::nullopt;
    return waarde;
}

std::optional<std::int32_t> LeesAantal(const QString& tekst, std::int32_t minimum,
                                       std::int32_t maximum) {
    const std::optional<std::int32_t> waarde = LeesGeheelGetal(tekst.trimmed());
    if (!waarde || *waarde < minimum || *waarde > maximum)
        return std::nullopt;
    return waarde;
}

QStringList Regels(const QString& tekst) {
    QString genormaliseerd = tekst;
    // The pairs go first. Replacing the single CR first would turn each CR LF into two line breaks
    // and move the values to the wrong line index.
    genormaliseerd.replace(Crlf, QStringLiteral("\n"));
    genormaliseerd.replace(u'\r', u'\n');
    // A text that ends in a line break yields an empty last element: "Scenariotekst", "12" and ""
    // for a copied cell with 12 persons. The checks on texts with a heading therefore ask for a
    // minimum number of lines, not an exact one.
    return genormaliseerd.split(u'\n');
}

// Reads the lines by position: heading, door width, upper landing, middle landing, stair width,
// treads, separation type and the kind of floor, "0" for the ground floor and "1" for the others.
// Door width and separation type go over between kinds of floor, the other values only when the
// kind matches the target. The checks come before the first setter.
bool PlakDefinitie(TTrapVerdDefinitie& doel, const QStringList& regels, const QLocale& locale) {
    if (regels.size() < 8 || regels[0] != DefinitieKop)
        return false;
    const std::optional<double> deurbreedte = LeesMaat(regels[1], vw::Deurbreedte, locale);
    const std::optional<std::int32_t> scheiding = LeesAantal(regels[6], 0, 2);
    const QString soort = regels[7].trimmed();
    if (!deurbreedte || !scheiding)
        return false;
    // These two may be empty without refusing the paste: they count only if the copied floor is of
    // the target's kind. A ground floor pasted on an upper floor hands over just its door width
    // and separation type.
    const std::optional<double> oppBoven = LeesMaat(regels[2], vw::OppBovenBordes, locale);
    const std::optional<double> trapbreedte = LeesMaat(regels[4], vw::Trapbreedte, locale);
    if (doel.IsBeganeGrond()) {
        if (soort == u"0" && (!oppBoven || !trapbreedte))
            return false;
        doel.SetDeurbreedte(*deurbreedte);
        doel.SetScheidingsType(static_cast<std::uint8_t>(*scheiding));
        if (soort == u"0") {
            doel.SetOppBovenBordes(*oppBoven);
            doel.SetTrapbreedte(*trapbreedte);
        }
        return true;
    }
    const std::optional<double> oppMidden = LeesMaat(regels[3], vw::OppMiddenBordes, locale);
    const std::optional<std::int32_t> treden = LeesAantal(regels[5], vw::AantalTreden.Minimum, vw::AantalTreden.Maximum);
    if (soort == u"1" && (!oppBoven || !oppMidden || !trapbreedte || !treden))
        return false;
    doel.SetDeurbreedte(*deurbreedte);
    doel.SetScheidingsType(static_cast<std::uint8_t>(*scheiding));
    if (soort == u"1") {
        doel.SetOppBovenBordes(*oppBoven);
        doel.SetOppMiddenBordes(*oppMidden);
        doel.SetTrapbreedte(*trapbreedte);
        doel.SetAantalTreden(*treden);
    }
    return true;
}

// One value of a spreadsheet's table as a field takes it: refused, empty (the cell keeps its
// own value), or a number.
struct TRekenbladWaarde {
    // With the defaults a value counts as refused. The factories below set the combinations in
    // use: refused with a reason, valid but empty, or valid with a number.
    bool Geldig = false;
    bool Leeg = false;
    double Getal = 0.0;
    QString Reden;

    static TRekenbladWaarde Geweigerd(const QString& reden) { return {false, false, 0.0, reden}; }
    static TRekenbladWaarde Niets() { return {true, true, 0.0, {}}; }
    static TRekenbladWaarde Van(double getal) { return {true, false, getal, {}}; }
    // Meaningful only after AlleGeldig has passed: for a refused value Leeg is false and this
    // would return 0.0.
    double Of(double eigen) const { return Leeg ? eigen : Getal; }
};

// A field with two decimals: judged as the panel judges typing, on the value as shown.
TRekenbladWaarde LeesRekenbladMaat(const QString& tekst, const TInvoerbereik<double>& bereik,
                                   const QLocale& locale) {
    const QString waarde = tekst.trimmed();
    if (waarde.isEmpty())
        return TRekenbladWaarde::Niets();
    const QChar teken = locale.decimalPoint().at(0);
    const std::optional<double> getal = LeesDecimaalGetal(waarde, teken);
    // The number is written with two decimals and read back, so that the range check and the
    // stored value both use the rounded number: 1.204 becomes 1.2. The 0.0 for unreadable text is
    // not used, as the next test refuses on getal first.
    const double getoond =
        getal ? LeesDecimaalGetal(VastekommaTekst(*getal, 2, teken), teken).value_or(*getal) : 0.0;
    if (!getal || !(getoond >= bereik.Minimum && getoond <= bereik.Maximum)) {
        const QString reden =
            RedenDecimaalGetal(waarde, bereik.Minimum, bereik.Maximum, 2, locale);
        return TRekenbladWaarde::Geweigerd(
            reden.isEmpty() ? QStringLiteral("%1 valt buiten het bereik").arg(waarde) : reden);
    }
    return TRekenbladWaarde::Van(getoond);
}

TRekenbladWaarde LeesRekenbladAantal(const QString& tekst) {
    const QString waarde = tekst.trimmed();
    if (waarde.isEmpty())
        return TRekenbladWaarde::Niets();
    const std::optional<std::int32_t> aantal = LeesAantal(waarde, vw::AantalTreden.Minimum, vw::AantalTreden.Maximum);
    return aantal ? TRekenbladWaarde::Van(*aantal)
                  : TRekenbladWaarde::Geweigerd(RedenGeheelGetal(
                        waarde, vw::AantalTreden.Minimum, vw::AantalTreden.Maximum));
}

// A separation type as the cell shows it ("Geen", "Ra", "R200 + B30") or as its code.
TRekenbladWaarde LeesRekenbladScheiding(const QString& tekst) {
    const QString waarde = tekst.trimmed();
    if (waarde.isEmpty())
        return TRekenbladWaarde::Niets();
    // The position of a matching text in ScheidingsTypeTeksten is the code that gets stored, so
    // the order of that table matters. Upper and lower case are treated alike.
    for (std::size_t i = 0; i < ScheidingsTypeTeksten.size(); ++i)
        if (waarde.compare(QString::fromUtf8(ScheidingsTypeTeksten[i]), Qt::CaseInsensitive) == 0)
            return TRekenbladWaarde::Van(static_cast<double>(i));
    const std::optional<std::int32_t> code =
        LeesAantal(waarde, 0, static_cast<std::int32_t>(ScheidingsTypeTeksten.size()) - 1);
    return code ? TRekenbladWaarde::Van(*code)
                : TRekenbladWaarde::Geweigerd(
                      QStringLiteral("%1 is geen scheidingstype (Geen, Ra of R200 + B30)")
                          .arg(waarde));
}

// Whether every value was taken; each refused one goes into the report with its reason.
bool AlleGeldig(std::initializer_list<TRekenbladWaarde> waarden, TPlakVerslag* verslag) {
    bool geldig = true;
    // Runs on after the first refusal, so that a cell with three bad values puts three reasons
    // into the report.
    for (const TRekenbladWaarde& w : waarden)
        if (!w.Geldig) {
            geldig = false;
            if (verslag)
                verslag->Weiger(w.Reden);
        }
    return geldig;
}

// One definition cell from its column of a spreadsheet table: all values or none.
bool PlakRekenbladCel(TTrapVerdDefinitie& doel, const std::vector<QString>& waarden,
                      const QLocale& locale, TPlakVerslag* verslag) {
    // Guards the fixed indices below. The count is wrong when, for example, a one-cell table is
    // spread over a selection that mixes the ground floor with upper floors: four values do not
    // fit a cell of seven lines.
    if (static_cast<int>(waarden.size()) != RekenbladRegels(doel.IsBeganeGrond())) {
        if (verslag)
            verslag->IndelingPastNiet = true;
        return false;
    }
    if (doel.IsBeganeGrond()) {
        const TRekenbladWaarde deur = LeesRekenbladMaat(waarden[0], vw::Deurbreedte, locale);
        // The ground floor keeps its floor and exit values in the fields that an upper floor uses
        // for the upper landing and the stair width.
        const TRekenbladWaarde vloer = LeesRekenbladMaat(waarden[1], vw::OppBovenBordes, locale);
        const TRekenbladWaarde uitgang = LeesRekenbladMaat(waarden[2], vw::Trapbreedte, locale);
        const TRekenbladWaarde scheiding = LeesRekenbladScheiding(waarden[3]);
        if (!AlleGeldig({deur, vloer, uitgang, scheiding}, verslag))
            return false;
        doel.SetDeurbreedte(deur.Of(doel.Deurbreedte()));
        doel.SetOppBovenBordes(vloer.Of(doel.OppBovenBordes()));
        doel.SetTrapbreedte(uitgang.Of(doel.Trapbreedte()));
        doel.SetScheidingsType(static_cast<std::uint8_t>(scheiding.Of(doel.ScheidingsType())));
        if (verslag)
            ++verslag->Geplakt;
        return true;
    }
    const TRekenbladWaarde deur = LeesRekenbladMaat(waarden[0], vw::Deurbreedte, locale);
    const TRekenbladWaarde boven = LeesRekenbladMaat(waarden[1], vw::OppBovenBordes, locale);
    const TRekenbladWaarde midden = LeesRekenbladMaat(waarden[2], vw::OppMiddenBordes, locale);
    const TRekenbladWaarde trap = LeesRekenbladMaat(waarden[3], vw::Trapbreedte, locale);
    // Under NEN 6089 the cell shows "n.v.t." for the tread width: nothing to take over.
    const TRekenbladWaarde aantrede = waarden[4].trimmed() == QStringLiteral("n.v.t.")
                                          ? TRekenbladWaarde::Niets()
                                          : LeesRekenbladMaat(waarden[4], vw::Aantrede, locale);
    const TRekenbladWaarde treden = LeesRekenbladAantal(waarden[5]);
    const TRekenbladWaarde scheiding = LeesRekenbladScheiding(waarden[6]);
    if (!AlleGeldig({deur, boven, midden, trap, aantrede, treden, scheiding}, verslag))
        return false;
    doel.SetDeurbreedte(deur.Of(doel.Deurbreedte()));
    doel.SetOppBovenBordes(boven.Of(doel.OppBovenBordes()));
    doel.SetOppMiddenBordes(midden.Of(doel.OppMiddenBordes()));
    doel.SetTrapbreedte(trap.Of(doel.Trapbreedte()));
    doel.SetAantrede(aantrede.Of(doel.Aantrede()));
    doel.SetAantalTreden(static_cast<std::int32_t>(treden.Of(doel.AantalTreden())));
    doel.SetScheidingsType(static_cast<std::uint8_t>(scheiding.Of(doel.ScheidingsType())));
    if (verslag)
        ++verslag->Geplakt;
    return true;
}

} // namespace

bool IsEigenBlok(const TKlembordBlok& blok) {
    if (blok.empty() || blok.front().empty())
        return false;
    const QString& eerste = blok.front().front();
    return eerste.startsWith(DefinitieKop) || eerste.startsWith(ScenarioKop);
}

// PlakRekenbladCel indexes its values up to 3 or up to 6 on the strength of these counts, and
// PlakRekenbladMaten moves down the table by them, so a line more or less means changing all three
// together.
int RekenbladRegels(bool beganeGrond) {
    return beganeGrond ? 4 : 7;
}

// Walks down the grid one row at a time and takes four or seven table rows for it, depending on
// the floor. If the start row is an upper floor and the next one the ground floor, table rows 0 to
// 6 fill the first and 7 to 10 the second. Cells pasted before the walk stops keep their new
// values.
bool PlakRekenbladMaten(const TTrapVerdTeksten& teksten, const TKlembordBlok& blok,
                        const std::vector<TGridCel>& doelen, int links, int boven,
                        const QLocale& locale, TPlakVerslag* verslag) {
    std::size_t breedte = 0;
    for (const std::vector<QString>& rij : blok)
        breedte = std::max(breedte, rij.size());
    // Collects `aantal` values of column k from row `van` down; those rows must exist in the
    // block. A row too short for column k counts as empty there, which leaves the field as it was.
    auto kolomVan = [&blok](std::size_t van, int aantal, std::size_t k) {
        std::vector<QString> waarden;
        for (int r = 0; r < aantal; ++r) {
            const std::vector<QString>& rij = blok[van + static_cast<std::size_t>(r)];
            waarden.push_back(k < rij.size() ? rij[k] : QString());
        }
        return waarden;
    };
    bool gewijzigd = false;
    // One cell's values, the selection several cells: each takes them.
    const bool eenCel = breedte == 1 && (static_cast<int>(blok.size()) == RekenbladRegels(false) ||
                                         static_cast<int>(blok.size()) == RekenbladRegels(true));
    if (eenCel && doelen.size() > 1) {
        const std::vector<QString> waarden = kolomVan(0, static_cast<int>(blok.size()), 0);
        for (const TGridCel& cel : doelen)
            if (TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(cel.Kolom, cel.Rij))
                gewijzigd |= PlakRekenbladCel(*d, waarden, locale, verslag);
        return gewijzigd;
    }
    // The values of rows from `van` on that take no cell.
    auto waardenVanaf = [&blok](std::size_t van) {
        long long aantal = 0;
        for (std::size_t r = van; r < blok.size(); ++r)
            for (const QString& waarde : blok[r])
                aantal += waarde.trimmed().isEmpty() ? 0 : 1;
        return aantal;
    };
    std::size_t van = 0;
    for (int rij = boven; van < blok.size(); ++rij) {
        // A negative floor means that the grid row holds none. The walk ends here, and the filled
        // values that remain are only counted.
        const int verdieping = teksten.VerdiepingVanRij(rij);
        if (verdieping < 0) {
            if (verslag)
                verslag->BuitenRaster += waardenVanaf(van);
            break;
        }
        const int regels = RekenbladRegels(verdieping == 0);
        // Too few rows remain for this floor, so the cell is cut off. Nothing of it is written:
        // padding the missing rows would pass them off as empty values.
        if (van + static_cast<std::size_t>(regels) > blok.size()) {
            if (verslag)
                verslag->IndelingPastNiet = true;
            break;
        }
        for (std::size_t k = 0; k < breedte; ++k) {
            if (TTrapVerdDefinitie* d =
                    teksten.FloorDefinitionOfCell(links + static_cast<int>(k), rij)) {
                // The |= evaluates its right side each time, so the paste also runs when an
                // earlier cell has already set the flag; a short-circuiting || would skip it.
                gewijzigd |= PlakRekenbladCel(*d, kolomVan(van, regels, k), locale, verslag);
            } else if (verslag) {
                for (const QString& waarde : kolomVan(van, regels, k))
                    verslag->BuitenRaster += waarde.trimmed().isEmpty() ? 0 : 1;
            }
        }
        van += static_cast<std::size_t>(regels);
    }
    return gewijzigd;
}

QString SchrijfKlembordBlok(const TKlembordBlok& blok) {
    QStringList rijen;
    for (const std::vector<QString>& rij : blok) {
        QStringList cellen;
        for (const QString& cel : rij) {
            // A cell with a tab, line break or quote would otherwise be split or misread on the
            // way back. Inside the quotes each quote is doubled: a"b is written as "a""b".
            if (cel.contains(u'\n') || cel.contains(u'\r') || cel.contains(u'\t') ||
                cel.contains(u'"')) {
                QString gequote = cel;
                gequote.replace(QStringLiteral("\""), QStringLiteral("\"\""));
                cellen.append(u'"' + gequote + u'"');
            } else {
                cellen.append(cel);
            }
        }
        rijen.append(cellen.join(u'\t'));
    }
    return rijen.join(Crlf);
}

// Goes through the text once, a character at a time. Inside quotes everything but a quote is
// content; outside them a tab closes the cell and a line break closes the row. A quote that is
// never closed takes in the rest of the text as one cell.
TKlembordBlok LeesKlembordBlok(const QString& tekst) {
    TKlembordBlok blok;
    std::vector<QString> rij;
    QString cel;
    bool inQuotes = false;
    // Tells an opening quote from an ordinary one: a quote starts quoting only as the first
    // character of a cell, so 5"3 keeps its quote. It also records that a cell was started though
    // it has no content, as with "" at the end of the text.
    bool celBegonnen = false;
    const qsizetype lengte = tekst.size();
    auto sluitCel = [&]() {
        rij.push_back(cel);
        cel.clear();
        celBegonnen = false;
    };
    auto sluitRij = [&]() {
        sluitCel();
        blok.push_back(std::move(rij));
        rij.clear();
    };
    for (qsizetype i = 0; i < lengte; ++i) {
        const QChar c = tekst[i];
        if (inQuotes) {
            if (c == u'"') {
                if (i + 1 < lengte && tekst[i + 1] == u'"') {
                    cel.append(u'"');
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                cel.append(c);
            }
            continue;
        }
        if (c == u'"' && !celBegonnen) {
            inQuotes = true;
            celBegonnen = true;
        } else if (c == u'\t') {
            sluitCel();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF counts as one break. Without the skip the LF would close a second, empty row.
            if (c == u'\r' && i + 1 < lengte && tekst[i + 1] == u'\n')
                ++i;
            sluitRij();
        } else {
            cel.append(c);
            celBegonnen = true;
        }
    }
    // A final line break ends the last row; it does not start an empty one.
    if (celBegonnen || !rij.empty() || !cel.isEmpty())
        sluitRij();
    return blok;
}

QString KlembordTekstVanCel(const TTrapVerdTeksten& teksten, TGridWeergave weergave, int kolom,
                            int rij, const QLocale& locale) {
    if (weergave == TGridWeergave::Gebouwdefinitie) {
        const TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(kolom, rij);
        if (!d)
            return {};
        // The order is a fixed agreement with the line indices in PlakDefinitie. The tread width
        // is not part of this text, so pasting it sets no tread width on the target.
        return DefinitieKop + Crlf + RealTekst(d->Deurbreedte(), locale) + Crlf +
               RealTekst(d->OppBovenBordes(), locale) + Crlf +
               RealTekst(d->OppMiddenBordes(), locale) + Crlf +
               RealTekst(d->Trapbreedte(), locale) + Crlf + QString::number(d->AantalTreden()) +
               Crlf + QString::number(d->ScheidingsType()) + Crlf +
               (d->IsBeganeGrond() ? u'0' : u'1') + Crlf;
    }
    if (weergave == TGridWeergave::Scenarios) {
        const TTrappenhuisVerdieping* v = teksten.ScenarioFloorOfCell(kolom, rij);
        if (!v)
            return {};
        return ScenarioKop + Crlf + QString::number(v->AantPers()) + Crlf;
    }
    return {};
}

bool PlakInCel(const TTrapVerdTeksten& teksten, TGridWeergave weergave, int kolom, int rij,
               const QString& tekst, const QLocale& locale, TPlakVerslag* verslag) {
    // An empty cell of a block (one that was not selected when copied) pastes nothing.
    if (tekst.trimmed().isEmpty())
        return false;
    const QStringList regels = Regels(tekst);
    auto weiger = [verslag](const QString& reden) {
        if (verslag)
            verslag->Weiger(reden);
        return false;
    };
    auto geplakt = [verslag] {
        if (verslag)
            ++verslag->Geplakt;
        return true;
    };
    if (weergave == TGridWeergave::Gebouwdefinitie) {
        TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(kolom, rij);
        if (!d)
            return false;
        if (regels.value(0) != DefinitieKop)
            return weiger(QStringLiteral("personen passen niet in een cel van de gebouwdefinitie"));
        return PlakDefinitie(*d, regels, locale)
                   ? geplakt()
                   : weiger(QStringLiteral("een gekopieerde cel met maten buiten het bereik"));
    }
    if (weergave == TGridWeergave::Scenarios) {
        TTrappenhuisVerdieping* v = teksten.ScenarioFloorOfCell(kolom, rij);
        if (!v)
            return false;
        // A cell of Zelk's own block, or a bare number from a spreadsheet.
        const bool eigenBlok = regels.size() >= 2 && regels[0] == ScenarioKop;
        // Comes before the line count, since a copied definition has several lines too and would
        // otherwise be refused with the less telling reason.
        if (!eigenBlok && regels.value(0) == DefinitieKop)
            return weiger(QStringLiteral("maten passen niet in een cel met personen"));
        // A line break at the end counts as a second line here: "12" is taken, "12" with a break
        // after it is refused.
        if (!eigenBlok && regels.size() != 1)
            return weiger(QStringLiteral("een cel met meer regels dan één aantal personen"));
        const QString waarde = eigenBlok ? regels[1] : regels[0].trimmed();
        const std::optional<std::int32_t> personen =
            LeesAantal(waarde, 0, projectgrenzen::MaxPersonen);
        if (!personen)
            return weiger(RedenGeheelGetal(waarde, 0, projectgrenzen::MaxPersonen));
        v->SetAantPers(*personen);
        return geplakt();
    }
    return false;
}
