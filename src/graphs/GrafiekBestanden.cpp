/*
 * Turns sections and stairwell courses into PNG or SVG files, or into an image in memory. Each
 * picture is first made as a TTekening, a size with a drawing function, so one description serves
 * all three outputs. SchrijfGrafiek and GrafiekAfbeelding make a single picture, while
 * SchrijfGrafieken goes through scenarios and stairwells, splits large PNG sections and gives each
 * file its own name. In that batch a failure is reported and counted, and the rest goes on. The
 * drawing function of a section refers to a TDoorsnede that has to exist until the drawing is
 * done.
 */
#include "graphs/GrafiekBestanden.h"

#include "graphs/Doorsnede.h"
#include "graphs/Verloopgegevens.h"
#include "graphs/Verloopgrafiek.h"
#include "graphs/Weergave.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "persistence/ZelfdeBestand.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>

namespace fs = std::filesystem;

namespace {

// A PNG wider or higher than about this is split: 100 stairwells by 100 layers would otherwise
// be a single image of a quarter gigabyte in memory.
constexpr int MaxPngZijde = 4000;
constexpr int DoorsnedeLetter = 13;
const QSize GrafiekGrootte(1200, 675);
constexpr int VerloopLetter = 15;

QString Pad(const std::string& pad) {
    // Decodes the bytes as a file name in the platform's encoding, unlike the scenario names,
    // which fromStdString reads as UTF-8.
    return QFile::decodeName(QByteArray::fromStdString(pad));
}

// Draws into a file that replaces the target only when complete.
bool SchrijfBestand(const std::string& pad, TGrafiekFormaat formaat, QSize grootte, double schaal,
                    const std::function<void(QPainter&)>& teken) {
    // Writes go to a temporary file until commit; each early return below drops that file and
    // leaves an existing target as it was.
    QSaveFile bestand(Pad(pad));
    if (!bestand.open(QIODevice::WriteOnly))
        return false;
    // The SVG branch ignores `schaal`, since a vector picture has no pixel count to raise.
    if (formaat == TGrafiekFormaat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bestand);
        svg.setSize(grootte);
        svg.setViewBox(QRect(QPoint(0, 0), grootte));
        // A picture pixel is a CSS pixel, so that other readers show it at the size it was drawn.
        svg.setResolution(96);
        svg.setDescription(QStringLiteral("Zelk"));
        QPainter painter;
        if (!painter.begin(&svg))
            return false;
        painter.fillRect(QRect(QPoint(0, 0), grootte), Qt::white);
        teken(painter);
        // The generator writes its document when the painter ends, so this has to happen before
        // commit.
        painter.end();
    } else {
        // The image grows with `schaal` while the drawing function keeps its own coordinates: at
        // 2, a picture of 1200 by 675 fills 2400 by 1350 pixels through painter.scale.
        QImage afbeelding(QSize(qRound(grootte.width() * schaal), qRound(grootte.height() * schaal)),
                          QImage::Format_RGB32);
        // An image that cannot be allocated is null, and nothing could be painted on it.
        if (afbeelding.isNull())
            return false;
        // A new QImage has uninitialised pixels, so the background must be filled before drawing.
        afbeelding.fill(Qt::white);
        {
            // The block ends the painter before the image is handed to the writer.
            QPainter painter(&afbeelding);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(schaal, schaal);
            teken(painter);
        }
        QImageWriter schrijver(&bestand, "png");
        if (!schrijver.write(afbeelding))
            return false;
    }
    // Also returns false when an earlier write to the file failed, such as on a full disk, which
    // the painting code above does not check.
    return bestand.commit();
}

QFont DoorsnedeTitelLetter() {
    QFont letter = GrafiekLetter(DoorsnedeLetter + 2);
    letter.setBold(true);
    return letter;
}

// A picture with its size, drawn on demand.
struct TTekening {
    QSize grootte;
    // Draws from (0, 0) within `grootte`. It may hold references, so whoever keeps it must keep
    // those objects as well.
    std::function<void(QPainter&)> teken;
};

// One part of the section of a scenario, titled: a picture that stands alone says what it shows.
TTekening DoorsnedeTekening(const TDoorsnede& doorsnede, const TDoorsnede::TDeel& deel,
                            const QString& scenario, std::size_t nummer, std::size_t delen) {
    QString titel = QStringLiteral("Doorsnede – %1").arg(scenario);
    // `nummer` counts from 0 and the title from 1: nummer 1 of 3 parts reads "(deel 2 van 3)". A
    // section in one piece gets no number.
    if (delen > 1)
        titel += QStringLiteral(" (deel %1 van %2)").arg(nummer + 1).arg(delen);
    const QFont titelLetter = DoorsnedeTitelLetter();
    const int titelHoogte = 2 * QFontMetrics(titelLetter).height();
    const QSize maat = doorsnede.Grootte(deel);
    // A narrow section is widened to fit its title, with 4 pixels on either side: a section of 200
    // under a title of 300 gives a width of 308.
    const QSize grootte(std::max(maat.width(), QFontMetrics(titelLetter).horizontalAdvance(titel) + 8),
                        maat.height() + titelHoogte);
    // The section is captured by reference and not copied; the other values are copies, because
    // they are locals or parameters that are gone when the function runs.
    return {grootte, [&doorsnede, deel, titel, titelLetter, titelHoogte, grootte](QPainter& painter) {
                painter.setFont(titelLetter);
                painter.setPen(QColor(0x20, 0x20, 0x20));
                painter.drawText(QRect(4, 0, grootte.width() - 4, titelHoogte), Qt::AlignLeft | Qt::AlignVCenter,
                                 titel);
                // Teken puts its corner at (0, 0), so the origin moves below the title strip. The
                // title has to be drawn before this shift.
                painter.translate(0, titelHoogte);
                doorsnede.Teken(painter, deel);
            }};
}

TTekening VerloopTekening(const TVerloopGegevens& gegevens, bool verdiepingen) {
    TGrafiekOpties opties;
    opties.verdiepingen = verdiepingen;
    opties.letter = VerloopLetter;
    opties.kolommen = GrafiekGrootte.width();
    // The course data is captured by value, so this picture, unlike a section, depends on no
    // outside object.
    return {GrafiekGrootte, [gegevens, opties](QPainter& painter) {
                TekenVerloopgrafiek(painter, QRectF(QPointF(0, 0), QSizeF(GrafiekGrootte)), gegevens,
                                    GrafiekGrootte, opties);
            }};
}

// The picture of the section (trappenhuis < 0) or of one stairwell's course; the section
// needs `doorsnede` to outlive the drawing.
TTekening EenTekening(const TProject& project, int scenario, int trappenhuis, bool verdiepingen,
                      std::optional<TDoorsnede>& doorsnede) {
    // Expects a valid scenario index; both callers check it first.
    const TGebouw& gebouw = project.Gebouw();
    const TScenario& s = gebouw.Scenario(scenario);
    if (trappenhuis < 0) {
        // The section is stored in the caller's optional because the returned function refers to
        // it; a local here would be gone before the drawing starts.
        doorsnede.emplace(DoorsnedeVan(gebouw, s), DoorsnedeLetter);
        return DoorsnedeTekening(*doorsnede, doorsnede->Geheel(), QString::fromStdString(s.Naam()), 0, 1);
    }
    return VerloopTekening(VerloopGegevensVan(gebouw, s, trappenhuis), verdiepingen);
}

} // namespace

// A negative `trappenhuis` asks for the section, which stays one picture here, also as PNG.
bool SchrijfGrafiek(const TProject& project, int scenario, int trappenhuis, const std::string& pad,
                    TGrafiekFormaat formaat, bool verdiepingen) {
    if (scenario < 0 || scenario >= project.Gebouw().AantalScenarios())
        return false;
    std::optional<TDoorsnede> doorsnede;
    const TTekening tekening = EenTekening(project, scenario, trappenhuis, verdiepingen, doorsnede);
    return SchrijfBestand(pad, formaat, tekening.grootte, 1.0, tekening.teken);
}

// Returns a null image for an unknown scenario or when the image cannot be allocated, so a caller
// can test isNull.
QImage GrafiekAfbeelding(const TProject& project, int scenario, int trappenhuis, bool verdiepingen) {
    if (scenario < 0 || scenario >= project.Gebouw().AantalScenarios())
        return {};
    std::optional<TDoorsnede> doorsnede;
    const TTekening tekening = EenTekening(project, scenario, trappenhuis, verdiepingen, doorsnede);
    QImage afbeelding(tekening.grootte, QImage::Format_RGB32);
    if (afbeelding.isNull())
        return {};
    afbeelding.fill(Qt::white);
    {
        QPainter painter(&afbeelding);
        painter.setRenderHint(QPainter::Antialiasing);
        tekening.teken(painter);
    }
    return afbeelding;
}

std::string GrafiekBestandsnaam(const std::string& stam, const std::string& scenario, const std::string& wat,
                                TGrafiekFormaat formaat) {
    // Stem "uit/toren", scenario "A" and wat "doorsnede" give "uit/toren A doorsnede.svg".
    return stam + " " + scenario + " " + wat + (formaat == TGrafiekFormaat::Svg ? ".svg" : ".png");
}

// Returns the number of failures, not of files; the files written are added to `geschreven` when
// it is given. A choice that matches no scenario or stairwell writes nothing for it and is not
// counted.
int SchrijfGrafieken(const TProject& project, const std::string& projectBestand, const std::string& map,
                     const TGrafiekKeuze& keuze, const TExportMelding& meld, std::vector<std::string>* geschreven) {
    const TGebouw& gebouw = project.Gebouw();
    // The stem is the project path without its extension, moved to `map` if one is given:
    // "werk/toren.abc" with map "uit" becomes "uit/toren". With an empty map the pictures land
    // beside the project.
    fs::path stamPad = fs::path(projectBestand).replace_extension();
    if (!map.empty())
        stamPad = fs::path(map) / stamPad.filename();
    const std::string stam = stamPad.string();
    int mislukt = 0;
    std::set<std::string> gebruikt;
    auto meldFout = [&](const std::string& tekst) {
        // Counted before the test on `meld`, so the result is right without a callback too.
        ++mislukt;
        if (meld)
            meld(TitelGrafiekMislukt, tekst);
    };
    // Two stairwells (or scenarios) of the same name get a file each.
    auto uniek = [&](std::string naam) {
        const std::string basis = naam;
        // The number goes before the extension, which GrafiekBestandsnaam always adds, so a dot is
        // found. A second "toren A verloop Noord.png" becomes "toren A verloop Noord (2).png".
        // Only names from this call are compared; a file from an earlier run is replaced.
        const size_t punt = basis.find_last_of('.');
        for (int n = 2; gebruikt.count(naam); ++n)
            naam = basis.substr(0, punt) + " (" + std::to_string(n) + ")" + basis.substr(punt);
        gebruikt.insert(naam);
        return naam;
    };
    auto schrijf = [&](const std::string& pad, QSize grootte, double schaal,
                       const std::function<void(QPainter&)>& teken) {
        // The name is claimed before anything is written, so it stays taken even if this picture
        // fails.
        const std::string doel = uniek(pad);
        // The file writer follows a symbolic link to its target: a link in the folder that
        // bears a picture's name must not turn the project into a picture.
        if (IsZelfdeBestand(doel, projectBestand)) {
            meldFout("De grafiek zou het projectbestand overschrijven: " + doel + ".");
            return;
        }
        if (SchrijfBestand(doel, keuze.formaat, grootte, schaal, teken)) {
            if (geschreven)
                geschreven->push_back(doel);
        } else {
            meldFout("Kan de grafiek niet wegschrijven naar " + doel + ".");
        }
    };

    for (int s = 0; s < gebouw.AantalScenarios(); ++s) {
        if (keuze.scenario >= 0 && keuze.scenario != s)
            continue;
        const TScenario& scenario = gebouw.Scenario(s);
        // The name becomes part of a path, where a separator would lead to another folder. A
        // refused scenario counts as one failure, however many pictures it would have given.
        if (!IsVeiligeScenarioNaam(scenario.Naam())) {
            meldFout("Kan de grafieken van scenario \"" + scenario.Naam() +
                     "\" niet wegschrijven: de naam wordt deel van de bestandsnaam en mag geen / of \\ "
                     "bevatten en niet . of .. zijn.");
            continue;
        }
        // A negative choice gives the section and all courses; a chosen stairwell gives its course
        // alone.
        if (keuze.trappenhuis < 0) {
            // Lives through the whole loop below, as each drawing function refers to it.
            const TDoorsnede doorsnede(DoorsnedeVan(gebouw, scenario), DoorsnedeLetter);
            std::vector<TDoorsnede::TDeel> delen{doorsnede.Geheel()};
            // An SVG stays whole because it needs no pixel buffer. The title strip is added on top
            // of each part, outside the limit given here.
            if (keuze.formaat == TGrafiekFormaat::Png)
                delen = doorsnede.Delen(QSize(MaxPngZijde, MaxPngZijde));
            for (size_t d = 0; d < delen.size(); ++d) {
                const std::string wat = delen.size() == 1 ? std::string("doorsnede")
                                                          : "doorsnede deel " + std::to_string(d + 1) +
                                                                " van " + std::to_string(delen.size());
                const TTekening tekening = DoorsnedeTekening(
                    doorsnede, delen[d], QString::fromStdString(scenario.Naam()), d, delen.size());
                schrijf(GrafiekBestandsnaam(stam, scenario.Naam(), wat, keuze.formaat), tekening.grootte, 1.0,
                        tekening.teken);
            }
        }
        // The smaller count keeps `t` a valid index in both the building and the scenario.
        const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
        for (int t = 0; t < aantal; ++t) {
            if (keuze.trappenhuis >= 0 && keuze.trappenhuis != t)
                continue;
            const std::string& naam = gebouw.TrappenhuisDefinitie(t).Naam();
            // Stairwell names end up in the file name as well and follow the same rule; a refused
            // one skips just its own course.
            if (!IsVeiligeScenarioNaam(naam)) {
                meldFout("Kan de grafiek van trappenhuis \"" + naam +
                         "\" niet wegschrijven: de naam wordt deel van de bestandsnaam en mag geen / of \\ "
                         "bevatten en niet . of .. zijn.");
                continue;
            }
            const TTekening tekening =
                VerloopTekening(VerloopGegevensVan(gebouw, scenario, t), keuze.verdiepingen);
            schrijf(GrafiekBestandsnaam(stam, scenario.Naam(), "verloop " + naam, keuze.formaat), tekening.grootte,
                    1.0, tekening.teken);
        }
    }
    return mislukt;
}
