/*
 * Draws a building's staircases as columns and its floors as rows, with times, verdicts and a
 * legend. DoorsnedeVan first copies all it needs from the building and the scenario, so the
 * drawing no longer touches the model. CelWeergave and VoetWeergave turn that copy into colours
 * and text lines, apart from any painter. TDoorsnede measures everything once in its constructor;
 * Grootte, Delen and Teken then work from those fixed sizes, and must agree on them for a part to
 * fit the area reserved for it.
 */
#include "graphs/Doorsnede.h"

#include "graphs/Weergave.h"
#include "model/Enums.h"
#include "model/Gebouw.h"
#include "model/Scenario.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

const QColor Tekstkleur(0x20, 0x20, 0x20);
const QColor Lijnkleur(0xB4, 0xB4, 0xB4);
const QColor Kopvulling(0xF4, 0xF4, 0xF4);
// The summary's verdict colours: readable as text on the light fills.
const QColor OordeelJa(0x1E, 0x6B, 0x33);
const QColor OordeelNee(0xB0, 0x26, 0x1C);
// Used for measuring, for the cells and for the legend's samples, so the three stay alike.
constexpr int Bandbreedte = 5;

QString Tijd(int stappen) {
    return QString::fromStdString(TijdTekst(stappen));
}

QString OordeelTekst(std::uint8_t voldoet) {
    return QString::fromStdString(EnumTekst(VoldoetAanNormTeksten, voldoet));
}

int Regels(const TDoorsnedeGegevens& gegevens) {
    // One warning anywhere gives every cell a fourth line, which keeps all rows equally high.
    const bool pasOp = std::any_of(gegevens.cellen.begin(), gegevens.cellen.end(),
                                   [](const TDoorsnedeCel& c) { return c.pasOp; });
    return pasOp ? 4 : 3;
}

} // namespace

TDoorsnedeGegevens DoorsnedeVan(const TGebouw& gebouw, const TScenario& scenario) {
    TDoorsnedeGegevens gegevens;
    gegevens.scenario = QString::fromStdString(scenario.Naam());
    const TScenarioToets toets = ToetsVan(gebouw, scenario);
    gegevens.berekend = toets.berekend;
    gegevens.grondslag = toets.grondslag;
    const int verdiepingen = gebouw.AantalVerdiepingen();
    for (int v = 0; v < verdiepingen; ++v)
        gegevens.verdiepingen.push_back(QString::fromStdString(gebouw.Verdiepingsnaam(v)));
    // Only staircases known to both sides get a column: 3 in the building and 2 in the scenario
    // give 2.
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    // The cells lie staircase after staircase in one list: with 5 floors, floor 3 of staircase 2
    // is at 2 * 5 + 3 = 13. Floors are counted from 0.
    gegevens.cellen.resize(static_cast<size_t>(aantal) * static_cast<size_t>(verdiepingen));
    for (int t = 0; t < aantal; ++t) {
        // The test result must hold an entry for each staircase below aantal.
        const TTrappenhuisToets& tt = toets.trappenhuizen[static_cast<size_t>(t)];
        gegevens.trappenhuizen.push_back({QString::fromStdString(gebouw.TrappenhuisDefinitie(t).Naam()),
                                          tt.ontruimingstijd, tt.maxOntruimingstijd, tt.voldoet});
        const TTrappenhuis& th = scenario.Trappenhuis(t);
        // A staircase with fewer floors than the building leaves its other cells as resize made
        // them, so the list keeps its fixed stride.
        for (int v = 0; v < std::min(verdiepingen, th.AantalVerdiepingen()); ++v) {
            const TTrappenhuisVerdieping& vloer = th.Verdieping(v);
            gegevens.cellen[static_cast<size_t>(t) * static_cast<size_t>(verdiepingen) + static_cast<size_t>(v)] = {
                vloer.AantPers(), vloer.Status(), vloer.ResWachttijd(), vloer.VoldoetAanNorm(), vloer.PasOp()};
        }
    }
    return gegevens;
}

TCelWeergave CelWeergave(const TDoorsnedeGegevens& gegevens, int trappenhuis, int verdieping) {
    const TDoorsnedeCel& cel = gegevens.Cel(trappenhuis, verdieping);
    TCelWeergave weergave;
    // Only a judged floor has a verdict; under an evacuation-time test no floor is judged.
    const bool getoetst = gegevens.berekend && cel.voldoet != voldoet::NietBeoordeeld;
    // A verdict without a calculation behind it must not colour the cell, hence the neutral fill.
    weergave.vulling = OordeelVulling(getoetst ? cel.voldoet : voldoet::NietBeoordeeld);
    weergave.band = StatusKleur(cel.status);
    // The line order is fixed: persons, waiting time, status with verdict, warning. oordeelRegel
    // counts from 0 in this list.
    weergave.regels << QStringLiteral("%1 pers.").arg(cel.personen);
    weergave.regels << (gegevens.berekend ? QStringLiteral("wacht %1").arg(Tijd(cel.wachttijd))
                                          : QStringLiteral("wacht –"));
    if (cel.status == status::Bedreigd || cel.status == status::Beinvloed) {
        const QString status = cel.status == status::Bedreigd ? QStringLiteral("Bedreigd")
                                                              : QStringLiteral("Beïnvloed");
        weergave.regels << (getoetst ? QStringLiteral("%1: %2").arg(status, OordeelTekst(cel.voldoet)) : status);
        // Marks the third line as the verdict, so that TekenRegels sets it in bold and in a
        // verdict colour. A bare status stays plain.
        if (getoetst)
            weergave.oordeelRegel = 2;
    } else {
        // The blank line holds the place of the status, so the warning stands on the fourth line
        // in every cell.
        weergave.regels << QString();
    }
    if (cel.pasOp)
        weergave.regels << QStringLiteral("Pas op!");
    return weergave;
}

TCelWeergave VoetWeergave(const TDoorsnedeGegevens& gegevens, int trappenhuis) {
    const TDoorsnedeKolom& kolom = gegevens.trappenhuizen[static_cast<size_t>(trappenhuis)];
    TCelWeergave weergave;
    // A negative evacuation time means there is none to show, even when the scenario is
    // calculated; a dash takes its place.
    const bool berekend = gegevens.berekend && kolom.ontruimingstijd >= 0;
    // The column is judged only when the evacuation time is the basis of the test. Otherwise the
    // time is shown with the neutral fill and the text for not judged.
    const bool getoetst =
        berekend && gegevens.grondslag == TToetsgrondslag::Ontruimingstijd && kolom.voldoet != voldoet::NietBeoordeeld;
    weergave.vulling = OordeelVulling(getoetst ? kolom.voldoet : voldoet::NietBeoordeeld);
    // A fully transparent band tells TekenRegels to paint none and to leave no room for it.
    weergave.band = QColor(Qt::transparent);
    weergave.regels << (berekend ? Tijd(kolom.ontruimingstijd) : QStringLiteral("–"));
    if (getoetst) {
        weergave.regels << QStringLiteral("%1 (max. %2)").arg(OordeelTekst(kolom.voldoet), Tijd(kolom.maxOntruimingstijd));
        weergave.oordeelRegel = 1;
    } else {
        weergave.regels << OordeelTekst(voldoet::NietBeoordeeld);
    }
    return weergave;
}

TDoorsnede::TDoorsnede(TDoorsnedeGegevens gegevens, int letter)
    : m_gegevens(std::move(gegevens)), m_letter(GrafiekLetter(letter)), m_vet(GrafiekLetter(letter)) {
    // The order of the steps below matters: the line height and margin come first, because all
    // other sizes and the legend are built from them. The data has been moved into m_gegevens, so
    // the parameter may no longer be read here.
    m_vet.setBold(true);
    const QFontMetrics maat(m_letter);
    const QFontMetrics vetMaat(m_vet);
    // Normal and bold lines share one height, so a bold verdict does not shift the lines under it.
    m_regelhoogte = std::max(maat.lineSpacing(), vetMaat.lineSpacing());
    // A letter size of 12 gives a margin of 4; below 12 it stays at 3.
    m_marge = std::max(3, letter / 3);
    // Names wider than this are cut with an ellipsis; 100 columns must stay usable.
    const int maxNaam = 18 * letter;
    // The column must hold both footer captions, even when all floor names are short.
    int kop = std::max(vetMaat.horizontalAdvance(QStringLiteral("Ontruimingstijd")),
                       vetMaat.horizontalAdvance(QStringLiteral("Voldoet?")));
    for (const QString& naam : m_gegevens.verdiepingen)
        kop = std::max(kop, std::min(maxNaam, vetMaat.horizontalAdvance(naam)));
    // Two pixels more than measured: whole-pixel advances add up below the text's true width.
    m_kopBreedte = kop + 2 * m_marge + 2;
    // Samples of wide cell texts set the minimum width. A line that still turns out wider is cut
    // with an ellipsis when it is painted.
    int cel = std::max({maat.horizontalAdvance(QStringLiteral("Beïnvloed: Nee")),
                        maat.horizontalAdvance(QStringLiteral("n.v.t. (max. 30:00)")),
                        maat.horizontalAdvance(QStringLiteral("9999 pers."))});
    for (const TDoorsnedeKolom& kolom : m_gegevens.trappenhuizen)
        cel = std::max(cel, std::min(maxNaam, vetMaat.horizontalAdvance(kolom.naam)));
    // The band takes its width from the text's room, so it is added here.
    m_celBreedte = cel + 2 * m_marge + Bandbreedte + 4;
    m_kopHoogte = m_regelhoogte + 2 * m_marge;
    // Regels looks at all cells, not only those of one part, so rows are equally high in every
    // part.
    m_celHoogte = Regels(m_gegevens) * m_regelhoogte + 2 * m_marge;
    m_voetHoogte = 2 * m_regelhoogte + 2 * m_marge;
    // Half the largest int is wider than the legend will be, so this is the height of a legend on
    // a single row.
    m_legendaHoogte = LegendaHoogte(std::numeric_limits<int>::max() / 2);
}

TDoorsnede::TDeel TDoorsnede::Geheel() const {
    // The order is first staircase, number of staircases, first row, number of rows.
    return {0, m_gegevens.AantalTrappenhuizen(), 0, m_gegevens.AantalVerdiepingen()};
}

QSize TDoorsnede::Grootte(const TDeel& deel) const {
    // Only a part that reaches the last row carries the footers; Teken uses the same condition,
    // and the two must change together.
    const bool voet = deel.eersteRij + deel.aantalRijen >= m_gegevens.AantalVerdiepingen();
    // With few staircases the legend can be wider than the columns, and it may not be cut off.
    const int breedte = std::max(m_kopBreedte + deel.aantalTrappenhuizen * m_celBreedte, LegendaBreedte());
    const int hoogte =
        m_kopHoogte + deel.aantalRijen * m_celHoogte + (voet ? m_voetHoogte : 0) + m_legendaHoogte;
    // The outline of the last column and row falls one pixel outside their rectangles.
    return {breedte + 1, hoogte + 1};
}

std::vector<TDoorsnede::TDeel> TDoorsnede::Delen(QSize ruimte) const {
    // With a width of 800, a row header of 100 and cells of 120, (800 - 100 - 1) / 120 gives 5
    // columns. At least one is taken even when it does not fit, as a step of 0 would keep the
    // loops below from ending.
    const int kolommen = std::max(1, (ruimte.width() - m_kopBreedte - 1) / m_celBreedte);
    // The footers come with the last rows; every part keeps room for them, so that the
    // division does not depend on which part a row lands in.
    const int rijen =
        std::max(1, (ruimte.height() - m_kopHoogte - m_voetHoogte - m_legendaHoogte - 1) / m_celHoogte);
    std::vector<TDeel> delen;
    const int trappenhuizen = m_gegevens.AantalTrappenhuizen();
    const int verdiepingen = m_gegevens.AantalVerdiepingen();
    // All row blocks of the first staircases come before the next staircases. Seven staircases at
    // 5 a part give parts of 5 and 2. Without staircases or floors the list is empty.
    for (int t = 0; t < trappenhuizen; t += kolommen)
        for (int r = 0; r < verdiepingen; r += rijen)
            delen.push_back({t, std::min(kolommen, trappenhuizen - t), r, std::min(rijen, verdiepingen - r)});
    return delen;
}

void TDoorsnede::Teken(QPainter& painter, const TDeel& deel) const {
    // The helpers change font, pen and brush; the caller gets its own back. Drawing starts at the
    // painter's origin, so a caller that wants it elsewhere moves the painter first.
    painter.save();
    const int links = m_kopBreedte;
    TekenHoek(painter, QRect(0, 0, m_kopBreedte, m_kopHoogte));
    for (int k = 0; k < deel.aantalTrappenhuizen; ++k)
        TekenKolomkop(painter, QRect(links + k * m_celBreedte, 0, m_celBreedte, m_kopHoogte),
                      deel.eersteTrappenhuis + k);
    for (int r = 0; r < deel.aantalRijen; ++r) {
        // Positions count from the start of the part, while the row number passed on counts from
        // the top of the whole drawing.
        const int y = m_kopHoogte + r * m_celHoogte;
        TekenRijkop(painter, QRect(0, y, m_kopBreedte, m_celHoogte), deel.eersteRij + r);
        for (int k = 0; k < deel.aantalTrappenhuizen; ++k)
            TekenCel(painter, QRect(links + k * m_celBreedte, y, m_celBreedte, m_celHoogte),
                     deel.eersteTrappenhuis + k, deel.eersteRij + r);
    }
    int y = m_kopHoogte + deel.aantalRijen * m_celHoogte;
    if (deel.eersteRij + deel.aantalRijen >= m_gegevens.AantalVerdiepingen()) {
        TekenVoetkop(painter, QRect(0, y, m_kopBreedte, m_voetHoogte));
        for (int k = 0; k < deel.aantalTrappenhuizen; ++k)
            TekenVoet(painter, QRect(links + k * m_celBreedte, y, m_celBreedte, m_voetHoogte),
                      deel.eersteTrappenhuis + k);
        // The legend moves down only when footers were drawn, just as Grootte adds their height.
        y += m_voetHoogte;
    }
    // LegendaBreedte lies one margin beyond the last entry, so the entries fit on one row again,
    // as m_legendaHoogte assumes.
    TekenLegenda(painter, QRect(0, y, LegendaBreedte(), m_legendaHoogte));
    painter.restore();
}

namespace {

void Vak(QPainter& painter, const QRect& rect, const QColor& vulling) {
    painter.setPen(QPen(Lijnkleur, 1));
    painter.setBrush(vulling);
    // With a pen of one pixel the right and bottom lines fall just outside the rectangle, where
    // the next cell draws its left and top lines. Neighbours thus share one line instead of
    // showing a double one.
    painter.drawRect(rect);
}

} // namespace

void TDoorsnede::TekenHoek(QPainter& painter, const QRect& rect) const {
    Vak(painter, rect, Kopvulling);
}

void TDoorsnede::TekenKolomkop(QPainter& painter, const QRect& rect, int trappenhuis) const {
    Vak(painter, rect, Kopvulling);
    painter.setFont(m_vet);
    painter.setPen(Tekstkleur);
    const QRect binnen = rect.adjusted(m_marge, 0, -m_marge, 0);
    const QString naam = QFontMetrics(m_vet).elidedText(
        m_gegevens.trappenhuizen[static_cast<size_t>(trappenhuis)].naam, Qt::ElideRight, binnen.width());
    painter.drawText(binnen, Qt::AlignLeft | Qt::AlignVCenter, naam);
}

void TDoorsnede::TekenRijkop(QPainter& painter, const QRect& rect, int rij) const {
    Vak(painter, rect, Kopvulling);
    painter.setFont(m_vet);
    painter.setPen(Tekstkleur);
    const QRect binnen = rect.adjusted(m_marge, m_marge, -m_marge, -m_marge);
    // The row is turned into a floor by VerdiepingVanRij, as in TekenCel, so name and cells belong
    // to the same floor.
    const QString naam = QFontMetrics(m_vet).elidedText(
        m_gegevens.verdiepingen[static_cast<size_t>(VerdiepingVanRij(rij))], Qt::ElideRight, binnen.width());
    painter.drawText(binnen, Qt::AlignLeft | Qt::AlignTop, naam);
}

void TDoorsnede::TekenRegels(QPainter& painter, const QRect& rect, const TCelWeergave& weergave,
                             Qt::Alignment uitlijning) const {
    Vak(painter, rect, weergave.vulling);
    int links = m_marge;
    if (weergave.band.alpha() > 0) {
        // The offset of 1 and the height less 1 fill exactly the space between the top and bottom
        // outlines.
        painter.fillRect(QRect(rect.left() + 1, rect.top() + 1, Bandbreedte, rect.height() - 1), weergave.band);
        links += Bandbreedte;
    }
    const QRect binnen = rect.adjusted(links, m_marge, -m_marge, -m_marge);
    const QFontMetrics maat(m_letter);
    for (int i = 0; i < weergave.regels.size(); ++i) {
        const QString& regel = weergave.regels[i];
        // Skipping does not move the lines after it, since each position follows from i.
        if (regel.isEmpty())
            continue;
        const bool oordeel = i == weergave.oordeelRegel;
        // The warning is known by its text alone, so this literal must stay equal to the one in
        // CelWeergave; otherwise it loses its bold red.
        const bool waarschuwing = regel == QLatin1String("Pas op!");
        painter.setFont(oordeel || waarschuwing ? m_vet : m_letter);
        QColor kleur = Tekstkleur;
        // The verdict's colour is read back from the fill. This needs a fill for Nee that differs
        // from that of the other verdicts.
        if (waarschuwing || (oordeel && weergave.vulling == OordeelVulling(voldoet::Nee)))
            kleur = OordeelNee;
        else if (oordeel)
            kleur = OordeelJa;
        painter.setPen(kleur);
        const QRect regelRect(binnen.left(), binnen.top() + i * m_regelhoogte, binnen.width(), m_regelhoogte);
        // The text is cut by the font just set, because a bold line needs more room than a normal
        // one.
        painter.drawText(regelRect, uitlijning | Qt::AlignVCenter,
                         QFontMetrics(painter.font()).elidedText(regel, Qt::ElideRight, regelRect.width()));
    }
}

void TDoorsnede::TekenCel(QPainter& painter, const QRect& rect, int trappenhuis, int rij) const {
    TekenRegels(painter, rect, CelWeergave(m_gegevens, trappenhuis, VerdiepingVanRij(rij)), Qt::AlignLeft);
}

void TDoorsnede::TekenVoetkop(QPainter& painter, const QRect& rect) const {
    Vak(painter, rect, Kopvulling);
    painter.setFont(m_vet);
    painter.setPen(Tekstkleur);
    const QRect binnen = rect.adjusted(m_marge, m_marge, -m_marge, -m_marge);
    // The two captions use the same margin and line height as TekenRegels, so they stand level
    // with the two lines of each footer.
    painter.drawText(QRect(binnen.left(), binnen.top(), binnen.width(), m_regelhoogte),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Ontruimingstijd"));
    painter.drawText(QRect(binnen.left(), binnen.top() + m_regelhoogte, binnen.width(), m_regelhoogte),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Voldoet?"));
}

void TDoorsnede::TekenVoet(QPainter& painter, const QRect& rect, int trappenhuis) const {
    TekenRegels(painter, rect, VoetWeergave(m_gegevens, trappenhuis), Qt::AlignLeft);
}

namespace {

// One sample with its caption; a transparent band means the sample shows its fill only.
struct TLegendaItem {
    QColor vulling;
    QColor band;
    const char* tekst;
};

std::vector<TLegendaItem> LegendaItems() {
    // The first three entries explain the fills, the last two the bands on a neutral fill.
    // Painting finds an entry by its position in this list.
    return {{OordeelVulling(voldoet::Ja), Qt::transparent, "Voldoet"},
            {OordeelVulling(voldoet::Nee), Qt::transparent, "Voldoet niet"},
            {OordeelVulling(voldoet::NietBeoordeeld), Qt::transparent, "Niet getoetst"},
            {OordeelVulling(voldoet::NietBeoordeeld), StatusKleur(status::Bedreigd), "Bedreigd"},
            {OordeelVulling(voldoet::NietBeoordeeld), StatusKleur(status::Beinvloed), "Beïnvloed"}};
}

} // namespace

int TDoorsnede::LegendaBreedte() const {
    // The empty callback makes this a pure measurement, by the same rules that later place the
    // entries.
    return PlaatsLegenda(std::numeric_limits<int>::max() / 2, [](const QRect&, int) {}).width();
}

int TDoorsnede::LegendaHoogte(int breedte) const {
    return PlaatsLegenda(breedte, [](const QRect&, int) {}).height();
}

// Entries left to right, on a new row where the width ends; returns the size they take.
QSize TDoorsnede::PlaatsLegenda(int breedte, const std::function<void(const QRect&, int)>& plaats) const {
    const QFontMetrics maat(m_letter);
    const std::vector<TLegendaItem> items = LegendaItems();
    // The double margin at the top separates the legend from the cells above it.
    int x = m_marge, y = 2 * m_marge, rechts = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        // An entry is a sample two line heights wide, a margin and its caption.
        const int lengte = 2 * m_regelhoogte + m_marge + maat.horizontalAdvance(QString::fromUtf8(items[i].tekst));
        // The first entry of a row is never moved on, however wide, or it would leave an empty
        // row. With a margin of 4, entries of 80 and a width of 200, entries start at 4 and 96;
        // the third would end at 188 + 80 = 268 and goes to a new row.
        if (x > m_marge && x + lengte > breedte) {
            x = m_marge;
            y += m_regelhoogte + m_marge;
        }
        plaats(QRect(x, y, lengte, m_regelhoogte), static_cast<int>(i));
        // The widest row decides the width, which need not be the last one.
        rechts = std::max(rechts, x + lengte);
        x += lengte + 3 * m_marge;
    }
    return {rechts + m_marge, y + m_regelhoogte + m_marge};
}

void TDoorsnede::TekenLegenda(QPainter& painter, const QRect& rect) const {
    const std::vector<TLegendaItem> items = LegendaItems();
    painter.save();
    PlaatsLegenda(rect.width(), [&](const QRect& plek, int i) {
        const TLegendaItem& item = items[static_cast<size_t>(i)];
        // PlaatsLegenda counts from its own zero point, so each place is moved to where the legend
        // stands.
        const QRect vak = plek.translated(rect.topLeft());
        // Two pixels less than the line height keep samples on successive rows apart.
        const QRect staal(vak.left(), vak.top(), 2 * m_regelhoogte, m_regelhoogte - 2);
        Vak(painter, staal, item.vulling);
        if (item.band.alpha() > 0)
            painter.fillRect(QRect(staal.left() + 1, staal.top() + 1, Bandbreedte, staal.height() - 1), item.band);
        painter.setFont(m_letter);
        painter.setPen(Tekstkleur);
        // This leaves one margin more than the measured caption, so rounding in the text width
        // does not clip it.
        painter.drawText(QRect(staal.right() + m_marge + 1, vak.top(), vak.right() - staal.right(), m_regelhoogte),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(item.tekst));
    });
    painter.restore();
}
