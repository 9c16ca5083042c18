/*
 * Turns grid cells into clipboard text and back, at two levels. A block of cells is joined or
 * split purely as rows and cells of text, while a single cell's text is built from, or written
 * into, the floor that TTrapVerdTeksten returns for its column and row. Decimal numbers follow the
 * caller's locale both ways, so copying and pasting must agree on the decimal sign. Pasting reads
 * and checks the values it will use before it calls the first setter, so a refused text leaves the
 * floor as it was.
 */
#include "ui/TrapVerdGridKlembord.h"

#include "controls/GetalTekst.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"
#include "model/Scenario.h"

#include <optional>

namespace {

const QString Crlf = QStringLiteral("\r\n");
const QString DefinitieKop = QStringLiteral("Gebouwdefinitietekst");
const QString ScenarioKop = QStringLiteral("Scenariotekst");

// The ranges of the building and scenario panels: a pasted value outside them would give
// the model a width or count the panels can never produce.
constexpr double MaxMaat = 9999.0;

// Group separators are left out and at most 15 significant digits are written: with a decimal
// comma 1234.5 becomes "1234,5", so the decimal sign is the only locale character LeesMaat has to
// know.
QString RealTekst(double waarde, const QLocale& locale) {
    QLocale zonderGroepen = locale;
    zonderGroepen.setNumberOptions(QLocale::OmitGroupSeparator);
    return zonderGroepen.toString(waarde, 'g', 15);
}

std::optional<double> LeesMaat(const QString& tekst, double minimum, const QLocale& locale) {
    const std::optional<double> waarde =
        LeesDecimaalGetal(tekst.trimmed(), locale.decimalPoint().at(0));
    // The test is a negated "inside the range", so NaN, for which both comparisons are false, is
    // refused as well. Both bounds are included: with a minimum of 0.1, 0.1 and 9999 pass and 0.05
    // does not.
    if (!waarde || !(*waarde >= minimum && *waarde <= MaxMaat))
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
    // The CR LF pairs must go first: replacing lone CRs before them would turn each pair into two
    // breaks and shift the lines. A closing break leaves an empty last line, so "5\r\n" gives "5"
    // and "".
    genormaliseerd.replace(Crlf, QStringLiteral("\n"));
    genormaliseerd.replace(u'\r', u'\n');
    return genormaliseerd.split(u'\n');
}

// Compares the kind in the text (regels[7]: "0" from a ground floor, "1" from another floor) with
// the kind of the target. Deurbreedte and ScheidingsType must be valid for either target. The
// other values are required and written only when the kinds match, so a ground floor pasted onto
// an upper floor changes just those two, whatever its other lines hold.
bool PlakDefinitie(TTrapVerdDefinitie& doel, const QStringList& regels, const QLocale& locale) {
    // The text of KlembordTekstVanCel ends in a line break and so splits into nine entries, the
    // last one empty; eight are enough and later ones are ignored.
    if (regels.size() < 8 || regels[0] != DefinitieKop)
        return false;
    const std::optional<double> deurbreedte = LeesMaat(regels[1], 0.1, locale);
    const std::optional<std::int32_t> scheiding = LeesAantal(regels[6], 0, 2);
    const QString soort = regels[7].trimmed();
    if (!deurbreedte || !scheiding)
        return false;
    const std::optional<double> oppBoven = LeesMaat(regels[2], 0.25, locale);
    const std::optional<double> trapbreedte = LeesMaat(regels[4], 0.1, locale);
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
    const std::optional<double> oppMidden = LeesMaat(regels[3], 0.0, locale);
    const std::optional<std::int32_t> treden = LeesAantal(regels[5], 1, 9999);
    // The four optionals are tested before the first setter: dereferencing an empty one is
    // undefined, and refusing halfway would leave the floor partly changed. OppMiddenBordes may be
    // 0, whereas OppBovenBordes starts at 0.25.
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

} // namespace

QString SchrijfKlembordBlok(const TKlembordBlok& blok) {
    QStringList rijen;
    for (const std::vector<QString>& rij : blok) {
        QStringList cellen;
        for (const QString& cel : rij) {
            if (cel.contains(u'\n') || cel.contains(u'\r') || cel.contains(u'\t') ||
                cel.contains(u'"')) {
                // Quotes inside the cell are doubled so that the reader can tell them from the
                // closing one: a"b is written as "a""b".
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

TKlembordBlok LeesKlembordBlok(const QString& tekst) {
    TKlembordBlok blok;
    std::vector<QString> rij;
    QString cel;
    bool inQuotes = false;
    // Set by the first character of a cell, an opening quote included. It keeps a later quote
    // literal, as in 5", and it remembers a quoted empty cell at the end of the text, where cel
    // alone would look as if nothing had been there.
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
        // The contents of a moved-from vector are unspecified, so it is emptied before the next
        // row fills it.
        rij.clear();
    };
    for (qsizetype i = 0; i < lengte; ++i) {
        const QChar c = tekst[i];
        if (inQuotes) {
            if (c == u'"') {
                // Within quotes a pair stands for one quote and its second half is skipped. A
                // single quote ends the quoted part, after which plain characters still join the
                // same cell. If the closing quote never comes, the rest of the text, tabs and
                // breaks included, falls into this cell.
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
        // The order is tied to the indexes in PlakDefinitie, from Deurbreedte at 1 to the floor
        // kind at 7; moving a value here means moving it there too.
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
               const QString& tekst, const QLocale& locale) {
    const QStringList regels = Regels(tekst);
    if (weergave == TGridWeergave::Gebouwdefinitie) {
        TTrapVerdDefinitie* d = teksten.FloorDefinitionOfCell(kolom, rij);
        return d && PlakDefinitie(*d, regels, locale);
    }
    if (weergave == TGridWeergave::Scenarios) {
        TTrappenhuisVerdieping* v = teksten.ScenarioFloorOfCell(kolom, rij);
        // A cell of Zelk's own block, or a bare number from a spreadsheet.
        const bool eigenBlok = regels.size() >= 2 && regels[0] == ScenarioKop;
        // A bare number must be the whole text, on one line. An own block needs its second line
        // and may have more, such as the empty one after its closing break, so "12" and
        // "Scenariotekst" followed by "12" both give 12 persons.
        if (!v || (!eigenBlok && regels.size() != 1))
            return false;
        const std::optional<std::int32_t> personen =
            LeesAantal(eigenBlok ? regels[1] : regels[0].trimmed(), 0, projectgrenzen::MaxPersonen);
        if (!personen)
            return false;
        v->SetAantPers(*personen);
        return true;
    }
    return false;
}
