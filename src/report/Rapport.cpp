/*
 * Lays out the building report as a run of tables, captions and figures on a print job.
 * BuildReport sets `m_job`, on which the printing methods rely, and calls the sections in their
 * printed order. The methods share `m_table` and `m_font`: a New... method replaces the table,
 * AddRow fills it and FlushTable prints it, while the font's size and weight carry over into the
 * next title or caption. Stairwells are printed in groups of columns side by side, floors from the
 * top down. Page breaks are decided beforehand, from the room the job has left.
 */
#include "report/Rapport.h"

#include "Bouwgegevens.h"
#include "calc/Scenariotoets.h"
#include "model/Platform.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "printing/PrintJob.h"
#include "report/RapportBijlage.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace {

// Stairwell columns side by side in one table. The eight widths in NewStairwellTable (label, unit
// and six stairwells) and the eight-cell total row in PrintScenario must change with it.
constexpr int GroupSize = 6;

QString Q(const std::string& tekst) {
    return QString::fromStdString(tekst);
}

// The stair height text is kept with an entity for the grid's mark-up; the reader of the
// report must see the character itself.
QString ZonderEntiteiten(QString tekst) {
    // The ampersand comes last. Were it first, the text "&amp;lt;" would turn into "&lt;" and then
    // into "<", instead of staying "&lt;".
    tekst.replace(QLatin1String("&lt;"), QLatin1String("<"));
    tekst.replace(QLatin1String("&gt;"), QLatin1String(">"));
    tekst.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return tekst;
}

// The fixed maxima of the waiting-time table carry two-digit minutes: "01:30", "00:00".
QString MaximumText(int stappen) {
    // `stappen` counts half minutes: 3 gives 3 / 2 = 1 minute and 3 % 2 * 30 = 30 seconds, so
    // "01:30".
    return QStringLiteral("%1:%2")
        .arg(stappen / 2, 2, 10, QLatin1Char('0'))
        .arg(stappen % 2 * 30, 2, 10, QLatin1Char('0'));
}

// The failing items a conclusion names before it only counts the rest.
constexpr int GenoemdeAfwijkingen = 6;

// "Conclusie: het scenario voldoet." or, for a scenario that fails, the summary's count of
// what fails followed by the failing floors ("Trap A, Verdieping 2") or stairwells.
QString ConclusionText(const TGebouw& gebouw, const TScenarioToets& toets) {
    // The verdict has more than two states: whatever is neither Ja nor Nee gets the "geen oordeel"
    // sentence, so that an uncalculated scenario is not reported as failing.
    if (toets.voldoet == voldoet::Ja)
        return QStringLiteral("Conclusie: het scenario voldoet.");
    if (toets.voldoet != voldoet::Nee)
        return QStringLiteral("Conclusie: geen oordeel. Het scenario is niet doorgerekend.");
    QStringList namen;
    for (const TVerdiepingToets& v : toets.verdiepingen)
        if (v.voldoet == voldoet::Nee)
            namen << Q(gebouw.TrappenhuisDefinitie(v.trappenhuis).Naam()) + QStringLiteral(", ") +
                         Q(gebouw.Verdiepingsnaam(v.verdieping));
    // Stairwells are named only when the scenario is judged on evacuation time; their names then
    // follow those of any failing floors.
    if (toets.grondslag == TToetsgrondslag::Ontruimingstijd)
        for (const TTrappenhuisToets& t : toets.trappenhuizen)
            if (t.voldoet == voldoet::Nee)
                namen << Q(gebouw.TrappenhuisDefinitie(t.trappenhuis).Naam());
    // The count's closing full stop goes, because a colon and the list of names follow it in the
    // same sentence.
    QString telling = Q(TellingTekst(toets));
    if (telling.endsWith(QLatin1Char('.')))
        telling.chop(1);
    // With eight failing items the first six are named, followed by " en 2 andere". With six or
    // fewer nothing is added.
    QString opsomming = namen.mid(0, GenoemdeAfwijkingen).join(QStringLiteral("; "));
    if (namen.size() > GenoemdeAfwijkingen)
        opsomming += QStringLiteral(" en %1 andere").arg(namen.size() - GenoemdeAfwijkingen);
    // Both texts go into a single arg call, which fills the places in one pass. With two chained
    // calls, a "%2" within the first text would be taken for a place to fill.
    return QStringLiteral("Conclusie: het scenario voldoet niet. %1: %2.").arg(telling, opsomming);
}

} // namespace

TNPRPrint::TNPRPrint(std::string fileName, TProject* project, const QLocale& locale)
    : m_fileName(std::move(fileName)), m_table(std::make_unique<TPrintTableData>()),
      m_project(project), m_locale(locale) {
    // Numbers print without a thousands separator; the decimal sign still follows the locale.
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (project) {
        const int aantal = project->Gebouw().AantalTrappenhuizen();
        // Rounds up: 6 stairwells give 11 / 6 = 1 group, 7 give 12 / 6 = 2 and none gives 0. The
        // count is taken once, here, so the number of stairwells must not change between
        // construction and BuildReport.
        m_groupCount = (aantal + GroupSize - 1) / GroupSize;
    }
}

TNPRPrint::~TNPRPrint() = default;

void TNPRPrint::PrepareJob(TPrintJob& job) {
    job.Font() = TLetter{QStringLiteral("Arial"), 7.0, false};
}

// Gives the time the file was last modified, or the current time when there is no name or no such
// file on disk.
QString TNPRPrint::DateText(const std::string& fileName) {
    QDateTime moment;
    const QFileInfo bestand(Q(fileName));
    if (!fileName.empty() && bestand.exists())
        moment = bestand.lastModified();
    else
        moment = QDateTime::fromSecsSinceEpoch(PlatformFeiten().Nu());
    // Three letters per month, so the offset is 3 * (month - 1): March starts at 6, "mrt". The
    // names stay Dutch whatever the locale is.
    static const char maanden[] = "janfebmrtaprmeijunjulaugsepoktnovdec";
    const QDate datum = moment.date();
    const QString maand = QString::fromLatin1(maanden + 3 * (datum.month() - 1), 3);
    // Day and hour have no leading zero, minutes do: a time reads "9:07".
    return QStringLiteral("%1 %2 %3 - %4")
        .arg(datum.day())
        .arg(maand)
        .arg(datum.year(), 4, 10, QLatin1Char('0'))
        .arg(moment.time().toString(QStringLiteral("H:mm")));
}

// Uses the same test as DateText's fall-back to the current time, so the addition shows that the
// date is not that of a saved file. Both tests must change together.
QString TNPRPrint::FooterDateText(const std::string& fileName) {
    QString tekst = DateText(fileName);
    if (fileName.empty() || !QFileInfo::exists(Q(fileName)))
        tekst += QStringLiteral(" (niet opgeslagen)");
    return tekst;
}

// Fifteen significant digits keep binary rounding out of sight: 0.85 prints its two decimals and
// not a long tail. Format 'g' also drops trailing zeros, so 2.0 prints as "2".
QString TNPRPrint::Number(double value) const {
    return m_locale.toString(value, 'g', 15);
}

// Without a project, or with one that is not `Bevestigd`, nothing is written to the job, not even
// a header or footer.
void TNPRPrint::BuildReport(TPrintJob& job) {
    if (!m_project || !m_project->Bevestigd())
        return;
    // The job belongs to the caller and is only borrowed for this call. The printing methods use
    // `m_job` without a null check, so they may run only between this line and the reset at the
    // end.
    m_job = &job;
    SetupHeaderFooter();
    PrintProjectData();
    PrintBuildingDefinition();
    PrintScenariosAndResults();
    if (m_maximaleBezetting)
        PrintMaximumOccupancy();
    if (m_bijlage)
        PrintAppendix();
    m_job = nullptr;
}

// ---- building blocks

void TNPRPrint::NewTable(bool bold) {
    // Replaces the current table: rows that were not flushed are lost. Size and weight are set
    // afresh here, so a preceding title or caption has no effect on the table. Column widths and
    // alignments are left to the caller.
    m_table = std::make_unique<TPrintTableData>();
    m_font.grootte = 7.0;
    m_font.vet = bold;
    m_table->SetFont(m_font);
    m_table->SetGrid(false);
    m_table->SetHorizontalInset(0.2);
    m_table->SetVerticalInset(0.2);
}

// Prints the table but does not empty it, so a second call would print the same rows again. Start
// a new table before adding the next rows.
void TNPRPrint::FlushTable() {
    if (m_table->ColumnCount() > 0)
        m_job->PrintTable(*m_table);
}

void TNPRPrint::AddRow(const QStringList& cells) {
    m_table->AddRow(cells);
}

// Sets up its own table instead of calling NewTable, which would reset the size and weight that
// titles and captions have just put in `m_font`. It also replaces `m_table`, so the caller must
// flush a filled table first and start a new one afterwards.
void TNPRPrint::PrintOneColumn(const QString& text) {
    m_table = std::make_unique<TPrintTableData>();
    m_table->SetColumnWidths({18.0});
    m_table->SetAlignments({TPrintAlignment::paLeft});
    m_table->SetGrid(false);
    m_table->SetHorizontalInset(0.2);
    m_table->SetVerticalInset(0.2);
    m_table->SetFont(m_font);
    m_table->AddRow({text});
    FlushTable();
}

void TNPRPrint::PrintSectionTitle(const QString& text) {
    // Ten lines must be free, so that a title does not end up at the foot of a page without its
    // content.
    if (m_job->LinesLeft() < 10)
        m_job->NewPage();
    m_job->WriteLn();
    m_font.grootte = 11.0;
    m_font.vet = true;
    PrintOneColumn(text);
    m_font.vet = false;
    PrintRule();
    // Size and weight are back to 7 and regular here, for text printed without a New... call in
    // between.
    m_font.grootte = 7.0;
}

// Changes only the weight: the size is the one in `m_font`, which is how PrintScenario and
// PrintAppendix get a larger scenario caption. Afterwards the font is regular, even if it was bold
// before.
void TNPRPrint::PrintCaption(const QString& text) {
    m_job->WriteLn();
    m_font.vet = true;
    PrintOneColumn(text);
    m_font.vet = false;
}

// The line is drawn in a low region of its own, which EndRegion must close before other output
// follows.
void TNPRPrint::PrintRule() {
    TPrintJob::TRegion regio = m_job->ReserveRegion(TPrintJob::TRegionKind::Centred, 0.1, 0.0);
    regio.canvas.Lijn(0, 0, regio.width, 0, 1, Qt::SolidLine);
    m_job->EndRegion();
}

// Label, colon and value. The widths add up to 18.0, as in the other tables, so that they line up
// with the one-column titles.
void TNPRPrint::NewProjectTable(bool bold) {
    NewTable(bold);
    m_table->SetColumnWidths({4.0, 0.3, 13.7});
    m_table->SetAlignments(std::vector<TPrintAlignment>(3, TPrintAlignment::paLeft));
}

// Label, unit and six stairwells: 3.9 + 1.5 + 6 * 2.1 = 18.0.
void TNPRPrint::NewStairwellTable(bool bold) {
    NewTable(bold);
    m_table->SetColumnWidths({3.9, 1.5, 2.1, 2.1, 2.1, 2.1, 2.1, 2.1});
    m_table->SetAlignments(std::vector<TPrintAlignment>(8, TPrintAlignment::paLeft));
}

// Six columns, 18.0 together. PrintResultsHeading borrows this layout for the heading above either
// results table, so its rows have six cells too.
void TNPRPrint::NewWaitingTimeTable(bool bold) {
    NewTable(bold);
    m_table->SetColumnWidths({2.5, 2.5, 3.0, 3.5, 3.0, 3.5});
    m_table->SetAlignments(std::vector<TPrintAlignment>(6, TPrintAlignment::paLeft));
}

void TNPRPrint::NewEvacuationTimeTable(bool bold) {
    NewTable(bold);
    m_table->SetColumnWidths({2.5, 4.0, 3.5, 8.0});
    m_table->SetAlignments(std::vector<TPrintAlignment>(4, TPrintAlignment::paLeft));
}

// Prints the names above a group's columns. It leaves an already printed, bold table in `m_table`,
// so the caller must start a new one before adding rows.
void TNPRPrint::PrintBuildingRow(int group) {
    const TGebouw& gebouw = m_project->Gebouw();
    NewStairwellTable(true);
    QStringList rij{QStringLiteral("Gebouw"), QString()};
    for (int k = 0; k < GroupSize; ++k) {
        // Group 1 covers the indices 6 to 11. In a building with 8 stairwells, 6 and 7 give a name
        // and the other four slots stay empty, which keeps the row at eight cells.
        const int s = group * GroupSize + k;
        rij << (s < gebouw.AantalTrappenhuizen() ? Q(gebouw.TrappenhuisDefinitie(s).Naam())
                                                 : QString());
    }
    AddRow(rij);
    // Each stairwell's name shows whole on as many lines as it needs; the columns keep their
    // widths, so that the values below stay where they are.
    WrapWhole();
    FlushTable();
}

void TNPRPrint::WrapWhole() {
    // Every cell wraps, so that the other cells of a row stay level with a long name's first
    // line; what fits one line prints as it did without wrap.
    m_table->SetWrap(std::vector<bool>(static_cast<size_t>(m_table->ColumnCount()), true));
    // A name without spaces that is wider than its column is broken within the word.
    m_table->SetBreakLongWords(true);
}

// ---- header and footer

void TNPRPrint::SetupHeaderFooter() {
    // A reference to the job's own header and footer, so the assignments below take effect on the
    // job directly.
    THeaderFooter& hf = m_job->HeaderFooter();
    hf.BlockFont(TKopVoet::Kop) = TLetter{QStringLiteral("Arial"), 7.0, false};
    hf.SetRule(TKopVoet::Kop, true);
    hf.Lines(TKopVoet::Kop) =
        QStringList{QStringLiteral("Zelk$$Berekening opvang- en doorstroomcapaciteit")};
    m_job->WriteLn();
    // Worked out once, so an unsaved project shows one and the same time throughout the report,
    // however long printing takes.
    const QString datum = FooterDateText(m_fileName);
    hf.BlockFont(TKopVoet::Voet) = TLetter{QStringLiteral("Arial"), 7.0, false};
    hf.SetRule(TKopVoet::Voet, true);
    // The version is joined to "$$" while compiling, so ZELK_VERSIE_TEKST must be a macro that
    // expands to a string literal.
    hf.Lines(TKopVoet::Voet) =
        QStringList{QStringLiteral(ZELK_VERSIE_TEKST "$$") + datum + QStringLiteral(" blz. ##")};
}

// ---- PROJECTGEGEVENS

void TNPRPrint::PrintProjectData() {
    const TProjectgegevens& pg = m_project->Projectgegevens();
    const QString dp = QStringLiteral(":");
    PrintSectionTitle(QStringLiteral("PROJECTGEGEVENS"));
    NewProjectTable(false);
    AddRow({QStringLiteral("Projectomschrijving"), dp, Q(pg.Omschrijving())});
    AddRow({QStringLiteral("Projectnummer"), dp, Q(pg.ProjNummer())});
    AddRow({QStringLiteral("Omschrijving bouwwerk"), dp, Q(pg.OmschrBouwwerk())});
    AddRow({QStringLiteral("Adres"), dp, Q(pg.StraatHuisnr())});
    // Empty label and colon cells make the row read on from the address above it.
    AddRow({QString(), QString(), Q(pg.Postcode()) + QLatin1Char(' ') + Q(pg.Plaats())});
    AddRow({QStringLiteral("Gecreëerd door"), dp, Q(pg.GecreeerdDoor)});
    AddRow({QStringLiteral("Gecreëerd op"), dp, Q(pg.GecreeerdOp)});
    AddRow({QStringLiteral("Laatst gewijzigd door"), dp, Q(pg.LaatstGewijzigdDoor)});
    AddRow({QStringLiteral("Laatst gewijzigd op"), dp, Q(pg.LaatstGewijzigdOp)});
    AddRow({QStringLiteral("Reden wijziging"), dp, Q(pg.RedenWijziging())});
    AddRow({QStringLiteral("Rekenmethode"), dp, Q(pg.RekenMethodeTekst())});
    // One row per line of text, with the label on the first only. Without any lines the label is
    // left out too, unlike the scenario description, which then prints "-".
    const std::vector<std::string>& overig = pg.OverigeInfo();
    for (size_t i = 0; i < overig.size(); ++i) {
        if (i == 0)
            AddRow({QStringLiteral("Overige informatie"), dp, Q(overig[i])});
        else
            AddRow({QString(), QString(), Q(overig[i])});
    }
    // Only the value column wraps; labels and colons stay on one line. This must be set before the
    // flush, which prints the table as it then is.
    m_table->SetWrap({false, false, true});
    FlushTable();
    m_table->SetWrap({false, false, false});
}

// ---- GEBOUWDEFINITIE

void TNPRPrint::PrintBuildingDefinition() {
    // Works per group of stairwells, within it per floor from the top down, and builds one small
    // table per floor. The calculation method decides which rows appear: `bbl` adds door type,
    // opening angle and a further stair width, and swaps the first row of the group's heading.
    TGebouw& gebouw = m_project->Gebouw();
    const bool bbl = m_project->Projectgegevens().RekenMethode() == rekenmethode::Bbl;
    const int aantal = gebouw.AantalTrappenhuizen();
    const int verdiepingen = gebouw.AantalVerdiepingen();

    PrintSectionTitle(QStringLiteral("GEBOUWDEFINITIE"));
    NewProjectTable(false);
    AddRow({QStringLiteral("Aantal trappenhuizen"), QStringLiteral(":"), QString::number(aantal)});
    AddRow(
        {QStringLiteral("Aantal bouwlagen"), QStringLiteral(":"), QString::number(verdiepingen)});
    FlushTable();

    for (int g = 0; g < m_groupCount; ++g) {
        // The stairwells of this group; a slot past the last stairwell prints empty cells.
        std::vector<TTrappenhuisDefinitie*> kolommen;
        for (int k = 0; k < GroupSize; ++k) {
            const int s = g * GroupSize + k;
            kolommen.push_back(s < aantal ? &gebouw.TrappenhuisDefinitie(s) : nullptr);
        }
        // Adds one row to whatever table is current when it is called, so it keeps working after
        // each NewStairwellTable. `waarde` runs only for slots that hold a stairwell; the row has
        // eight cells either way.
        auto rij = [&](const QString& label, const QString& eenheid, auto waarde) {
            QStringList cellen{label, eenheid};
            for (TTrappenhuisDefinitie* th : kolommen)
                cellen << (th ? waarde(*th) : QString());
            AddRow(cellen);
        };

        for (int v = verdiepingen - 1; v >= 0; --v) {
            // The group's heading is printed within the pass for the highest floor. The first
            // group follows the counts above; later groups start on a new page.
            if (v == verdiepingen - 1) {
                m_job->WriteLn();
                if (g > 0)
                    m_job->NewPage();
                PrintBuildingRow(g);
                // PrintBuildingRow has replaced the table by its own bold one, so the values need
                // a new, regular table.
                NewStairwellTable(false);
                if (bbl)
                    rij(QStringLiteral("Hoogteverschil trap"), QStringLiteral("[m]"),
                        [](TTrappenhuisDefinitie& th) {
                            return ZonderEntiteiten(Q(th.HoogteVerschilTrapTekst()));
                        });
                else
                    rij(QStringLiteral("NEN 6089 bijlage E kolom"), QStringLiteral("[-]"),
                        [](TTrappenhuisDefinitie& th) { return Q(th.BBKolomABTekst()); });
                rij(QStringLiteral("Toets max. ontruimingstijd"), QStringLiteral("[min.]"),
                    [](TTrappenhuisDefinitie& th) { return Q(th.ToetsMaxOntrTijdTekst()); });
                FlushTable();
            }
            // The fullest floor has a blank line, a caption, 14 rows and a footnote, 17 lines if
            // none wraps. With fewer than 18 left the floor moves to the next page, where the
            // stairwell names are repeated above the columns. Adding rows to a floor means raising
            // this number.
            if (m_job->LinesLeft() < 18) {
                m_job->NewPage();
                PrintBuildingRow(g);
            }
            PrintCaption(Q(gebouw.Verdiepingsnaam(v)));

            NewStairwellTable(false);
            // Returns a reference to this floor of the given stairwell, for the row functions
            // below.
            auto def = [v](TTrappenhuisDefinitie& th) -> TTrapVerdDefinitie& {
                return th.Verdieping(v);
            };
            auto getal = [this](double waarde) { return Number(waarde); };
            // Set while the landing capacity row is being built and read after the flush. It
            // starts anew for each floor of each group, so the footnote appears only below a table
            // that has an asterisk.
            bool beperkt = false;
            // Floors above the lowest one describe a door, landings and a stair. Floor 0 has the
            // exit instead and gets its own set of rows in the else branch.
            if (v > 0) {
                rij(QStringLiteral("Deurbreedte"), QStringLiteral("[m]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).Deurbreedte()); });
                rij(QStringLiteral("Bijeenkomstfunctie"), QStringLiteral("[-]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return Q(def(th).BijeenkomstFunctieTekst());
                    });
                if (bbl) {
                    rij(QStringLiteral("Enkele/dubbele deur"), QStringLiteral("[-]"),
                        [&](TTrappenhuisDefinitie& th) { return Q(def(th).EnkeleDeurTekst()); });
                    rij(QStringLiteral("Openingshoek"), QStringLiteral("[grd]"),
                        [&](TTrappenhuisDefinitie& th) { return Q(def(th).OpeningshoekTekst()); });
                }
                rij(QStringLiteral("Oppervlakte bovenbordes"), QStringLiteral("[m2]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).OppBovenBordes()); });
                rij(QStringLiteral("Oppervlakte middenbordes"), QStringLiteral("[m2]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).OppMiddenBordes()); });
                rij(QStringLiteral("Trapbreedte"), QStringLiteral("[m]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).Trapbreedte()); });
                if (bbl)
                    rij(QStringLiteral("Trapbreedte >=0.17m"), QStringLiteral("[m]"),
                        [&](TTrappenhuisDefinitie& th) { return getal(def(th).Aantrede()); });
                rij(QStringLiteral("Aantal traptreden"), QStringLiteral("[-]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).AantalTreden());
                    });
                rij(QStringLiteral("Scheidingstype"), QStringLiteral("[-]"),
                    [&](TTrappenhuisDefinitie& th) { return Q(def(th).ScheidingsTypeTekst()); });
                rij(QStringLiteral("Doorstroomcapaciteit deur"), QStringLiteral("[Pers./min.]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).DCDeurPerMinuut());
                    });
                rij(QStringLiteral("Opvangcapaciteit bovenbordes"), QStringLiteral("[Personen]"),
                    [&](TTrappenhuisDefinitie& th) {
                        TTrapVerdDefinitie& d = def(th);
                        QString tekst = QString::number(d.OCBovenbordes());
                        // The asterisk refers to the footnote below the table. One limited
                        // stairwell in the group is enough to print that note.
                        if (d.IsBovenbordesBeperkt()) {
                            tekst += QLatin1Char('*');
                            beperkt = true;
                        }
                        return tekst;
                    });
                rij(QStringLiteral("Opvangcap. middenbordes + trap"), QStringLiteral("[Personen]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).OCTrapMiddenbordes());
                    });
                rij(QStringLiteral("Doorstroomcapaciteit trap"), QStringLiteral("[Pers./min.]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).DCTrapPerMinuut());
                    });
            } else {
                rij(QStringLiteral("Deurbreedte"), QStringLiteral("[m]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).Deurbreedte()); });
                if (bbl) {
                    rij(QStringLiteral("Enkele/dubbele deur"), QStringLiteral("[-]"),
                        [&](TTrappenhuisDefinitie& th) { return Q(def(th).EnkeleDeurTekst()); });
                    rij(QStringLiteral("Openingshoek"), QStringLiteral("[grd]"),
                        [&](TTrappenhuisDefinitie& th) { return Q(def(th).OpeningshoekTekst()); });
                }
                // On floor 0 the field for the upper landing holds the floor area of the
                // stairwell, and OCBovenbordes further down gives the capacity of that floor.
                rij(QStringLiteral("Oppervlakte vloer trappenhuis"), QStringLiteral("[m2]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).OppBovenBordes()); });
                // On floor 0 the stair width field holds the width of the exit door. A change to
                // the meaning of Trapbreedte therefore touches this row as well.
                rij(QStringLiteral("Deurbreedte uitgang"), QStringLiteral("[m]"),
                    [&](TTrappenhuisDefinitie& th) { return getal(def(th).Trapbreedte()); });
                if (bbl) {
                    // Type and opening angle of the exit door, like its flow capacity below, come
                    // from the stairwell itself and not from its floor 0, whose own door is in the
                    // rows above.
                    rij(QStringLiteral("Enkele/dubbele deur uitgang"), QStringLiteral("[-]"),
                        [](TTrappenhuisDefinitie& th) { return Q(th.EnkeleDeurUitgangTekst()); });
                    rij(QStringLiteral("Openingshoek deur uitgang"), QStringLiteral("[grd]"),
                        [](TTrappenhuisDefinitie& th) { return Q(th.OpeningshoekUitgangTekst()); });
                }
                rij(QStringLiteral("Scheidingstype"), QStringLiteral("[-]"),
                    [&](TTrappenhuisDefinitie& th) { return Q(def(th).ScheidingsTypeTekst()); });
                rij(QStringLiteral("Doorstroomcap. deur uitgang"), QStringLiteral("[Pers./min.]"),
                    [](TTrappenhuisDefinitie& th) {
                        return QString::number(th.DCUitgangPerMinuut());
                    });
                rij(QStringLiteral("Opvangcap. vloer trappenhuis"), QStringLiteral("[Personen]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).OCBovenbordes());
                    });
                rij(QStringLiteral("Doorstroomcapaciteit deur"), QStringLiteral("[Pers./min.]"),
                    [&](TTrappenhuisDefinitie& th) {
                        return QString::number(def(th).DCDeurPerMinuut());
                    });
            }
            FlushTable();
            // Comes after the flush, so that the note stands below the table it explains.
            if (beperkt)
                m_job->WriteLn(
                    QStringLiteral("* Er wordt gerekend met een beperkte opvangcapaciteit van het "
                                   "bovenbordes vanwege artikel 5.5 d, NEN 6089:2008"));
        }
    }
}

// ---- SCENARIOS EN RESULTATEN

void TNPRPrint::PrintScenariosAndResults() {
    m_job->NewPage();
    PrintSectionTitle(QStringLiteral("SCENARIOS EN RESULTATEN"));
    for (int i = 0; i < m_project->Gebouw().AantalScenarios(); ++i) {
        // The first scenario stays below the section title; a page break before it would leave
        // that title alone on its page.
        if (i > 0)
            m_job->NewPage();
        PrintScenario(i);
    }
}

// Prints the figures per scenario, each scenario on a page of its own to start with. `m_bijlage`
// supplies the figures through a callback that places them one at a time.
void TNPRPrint::PrintAppendix() {
    m_job->NewPage();
    PrintSectionTitle(QString::fromUtf8(BijlageTitel));
    // Converts between centimetres, in which figures are measured, and the device units of
    // SpaceLeft and LineHeight.
    const TApparaat& apparaat = m_job->Apparaat();
    TGebouw& gebouw = m_project->Gebouw();
    for (int i = 0; i < gebouw.AantalScenarios(); ++i) {
        if (i > 0)
            m_job->NewPage();
        m_font.grootte = 9.0;
        PrintCaption(QStringLiteral("Scenario: ") + Q(gebouw.Scenario(i).Naam()));
        m_font.grootte = 7.0;
        // A picture fits below a caption on the room left now: on the first page of the
        // scenario, the least there is.
        const int bijschrift = 4 * m_job->LineHeight();
        // With 5000 units left and a line height of 100, the height passed on is that of 4600
        // units. The lower bound of 1 keeps it positive when less than the four lines remains.
        const double hoogteCm = apparaat.YNaarCm(std::max(m_job->SpaceLeft().second - bijschrift, 1));
        m_bijlage->Figuren(i, 18.0, hoogteCm, [this, &apparaat, bijschrift](const TRapportFiguur& figuur) {
            const int hoogte = apparaat.CmNaarY(figuur.hoogteCm);
            // Figure and caption move to the next page together, so the break must come before the
            // caption is printed.
            if (m_job->SpaceLeft().second < hoogte + bijschrift)
                m_job->NewPage();
            // A figure without a caption still gets a blank line, to keep it apart from what is
            // above it.
            if (figuur.bijschrift.isEmpty())
                m_job->WriteLn();
            else
                PrintCaption(figuur.bijschrift);
            // Reserves exactly the figure's size, so the picture drawn over the full region keeps
            // its proportions.
            TPrintJob::TRegion regio = m_job->ReserveRegion(TPrintJob::TRegionKind::FromX, figuur.hoogteCm, figuur.breedteCm);
            regio.canvas.Figuur(0, 0, regio.width, regio.height, figuur.beeld);
            m_job->EndRegion();
        });
    }
}

void TNPRPrint::PrintResultsHeading(size_t rijen) {
    // The results start on a new page when their table would not nearly fit on this one.
    if (static_cast<double>(rijen) * 1.75 + 5 > m_job->LinesLeft())
        m_job->NewPage();
    NewWaitingTimeTable(false);
    // An empty row, which puts space above the word "Resultaten:".
    AddRow(QStringList(6, QString()));
    AddRow({QStringLiteral("Resultaten:"), QString(), QString(), QString(), QString(), QString()});
    FlushTable();
}

// Prints one scenario: caption, description, the persons per stairwell and floor, the results
// table and the conclusion. The distribution repeats the groups and page breaks of
// PrintBuildingDefinition, with the scenario's figures in the columns.
void TNPRPrint::PrintScenario(int index) {
    TGebouw& gebouw = m_project->Gebouw();
    TScenario& scenario = gebouw.Scenario(index);
    // The scenario may hold fewer stairwells than the building. Taking the smaller number keeps
    // the index valid in both; a stairwell without scenario data then shows its name above empty
    // cells.
    const int aantal = std::min(gebouw.AantalTrappenhuizen(), scenario.AantalTrappenhuizen());
    const int verdiepingen = gebouw.AantalVerdiepingen();
    const bool dreiging = scenario.HeeftDreiging();
    auto floorsOf = [](const TTrappenhuis& th) { return th.AantalVerdiepingen(); };

    m_font.grootte = 9.0;
    PrintCaption(QStringLiteral("Scenario: ") + Q(scenario.Naam()));
    m_font.grootte = 7.0;

    // Adds up all floors of all stairwells in the scenario, not just the columns printed below.
    // One stairwell with a phasing time above zero makes the whole evacuation count as phased.
    long long totaal = 0;
    bool gefaseerd = false;
    for (int s = 0; s < scenario.AantalTrappenhuizen(); ++s) {
        const TTrappenhuis& th = scenario.Trappenhuis(s);
        gefaseerd = gefaseerd || th.Faseringstijd() > 0;
        for (int v = 0; v < floorsOf(th); ++v)
            totaal += th.Verdieping(v).AantPers();
    }

    NewProjectTable(false);
    const QString dp = QStringLiteral(":");
    const std::vector<std::string>& beschrijving = scenario.BeschrScenario();
    if (beschrijving.empty())
        AddRow({QStringLiteral("Omschrijving"), dp, QStringLiteral("-")});
    for (size_t i = 0; i < beschrijving.size(); ++i) {
        if (i == 0)
            AddRow({QStringLiteral("Omschrijving"), dp, Q(beschrijving[i])});
        else
            AddRow({QString(), QString(), Q(beschrijving[i])});
    }
    // Phasing is reported only for a scenario with a threat; without one the row says "n.v.t.",
    // even if a phasing time was filled in.
    AddRow({QStringLiteral("Gefaseerde ontruiming"), dp,
            dreiging ? (gefaseerd ? QStringLiteral("Ja") : QStringLiteral("Nee"))
                     : QStringLiteral("n.v.t.")});
    AddRow({QStringLiteral("Locatie brand"), dp,
            dreiging ? Q(scenario.Brandlocatie())
                     : QStringLiteral("Geen, scenario-onafhankelijke ontruiming")});
    AddRow({QStringLiteral("Totaal aantal personen"), dp, QString::number(totaal)});
    m_table->SetWrap({false, false, true});
    FlushTable();
    m_table->SetWrap({false, false, false});

    NewTable(false);
    m_table->SetColumnWidths({18.0});
    m_table->SetAlignments({TPrintAlignment::paLeft});
    AddRow({QStringLiteral("Verdeling personen over trappenhuizen:")});
    FlushTable();

    // Distribution of persons, in the groups and floor order of the building definition.
    for (int g = 0; g < m_groupCount; ++g) {
        // Pointers to the scenario's stairwells, null for a slot without one, which `rij` prints
        // as an empty cell.
        std::vector<TTrappenhuis*> kolommen;
        for (int k = 0; k < GroupSize; ++k) {
            const int s = g * GroupSize + k;
            kolommen.push_back(s < aantal ? &scenario.Trappenhuis(s) : nullptr);
        }
        auto rij = [&](const QString& label, const QString& eenheid, auto waarde) {
            QStringList cellen{label, eenheid};
            for (TTrappenhuis* th : kolommen)
                cellen << (th ? waarde(*th) : QString());
            AddRow(cellen);
        };
        for (int v = verdiepingen - 1; v >= 0; --v) {
            if (v == verdiepingen - 1) {
                m_job->WriteLn();
                if (g > 0)
                    m_job->NewPage();
                PrintBuildingRow(g);
                NewStairwellTable(false);
                rij(QStringLiteral("Aantal personen"), QStringLiteral("[-]"),
                    [&](TTrappenhuis& th) {
                        // Counts the stairwell's own floors, whose number need not equal that of
                        // the building.
                        long long som = 0;
                        for (int w = 0; w < floorsOf(th); ++w)
                            som += th.Verdieping(w).AantPers();
                        return QString::number(som);
                    });
                rij(QStringLiteral("Gefaseerd"), QString(),
                    [](TTrappenhuis& th) { return Q(th.FaseringstijdTekst()); });
                FlushTable();
            }
            // A floor takes a blank line, a caption and three rows, five lines if none wraps. With
            // fewer than six left it moves to a new page with the names repeated.
            if (m_job->LinesLeft() < 6) {
                m_job->NewPage();
                PrintBuildingRow(g);
            }
            PrintCaption(Q(gebouw.Verdiepingsnaam(v)));
            NewStairwellTable(false);
            // Null when the stairwell has no such floor in this scenario. The rows then print an
            // empty cell and the floor total skips it, so the result must be tested before use.
            auto verdieping = [v](TTrappenhuis& th) -> TTrappenhuisVerdieping* {
                return v < th.AantalVerdiepingen() ? &th.Verdieping(v) : nullptr;
            };
            rij(QStringLiteral("Aantal personen"), QStringLiteral("[-]"), [&](TTrappenhuis& th) {
                TTrappenhuisVerdieping* tv = verdieping(th);
                return tv ? QString::number(tv->AantPers()) : QString();
            });
            rij(QStringLiteral("Status opvangruimte"), QString(), [&](TTrappenhuis& th) {
                TTrappenhuisVerdieping* tv = verdieping(th);
                return tv ? Q(tv->StatusTekst()) : QString();
            });
            // The floor's total counts every stairwell of the building, not only this group's.
            long long opVerdieping = 0;
            for (int s = 0; s < scenario.AantalTrappenhuizen(); ++s)
                if (TTrappenhuisVerdieping* tv = verdieping(scenario.Trappenhuis(s)))
                    opVerdieping += tv->AantPers();
            // Eight cells to match the columns of this table; the text sits in the first and the
            // rest stay empty.
            QStringList totaalRij(8, QString());
            totaalRij[0] = QStringLiteral("Totaal: ") + QString::number(opVerdieping) +
                           QStringLiteral(" personen");
            AddRow(totaalRij);
            FlushTable();
        }
    }

    // Judged once and handed to both the table and the conclusion, so the two cannot contradict
    // each other. A scenario with a threat is shown by waiting times, one without by evacuation
    // times.
    const TScenarioToets toets = ToetsVan(gebouw, scenario);
    if (dreiging)
        PrintWaitingTimes(toets);
    else
        PrintEvacuationTimes(toets);
    PrintConclusion(toets);
}

// The headings form a separate table because the font holds for a whole table: they are bold, the
// values regular. Both use the same column widths, so they line up.
void TNPRPrint::PrintWaitingTimes(const TScenarioToets& toets) {
    const TGebouw& gebouw = m_project->Gebouw();
    PrintResultsHeading(toets.verdiepingen.size());
    NewWaitingTimeTable(true);
    AddRow({QStringLiteral("Trappenhuis"), QStringLiteral("Verdieping"),
            QStringLiteral("Status opvangruimte"), QStringLiteral("Max. toegestane wachttijd"),
            QStringLiteral("Berekende wachttijd"), QStringLiteral("Voldoet?")});
    AddRow({QString(), QString(), QString(), QStringLiteral("[mm:ss]"), QStringLiteral("[mm:ss]"),
            QString()});
    FlushTable();
    NewWaitingTimeTable(false);
    // Every judged floor as the results summary judges it: an influenced floor without
    // separation may not wait at all and is judged against 00:00 like any other.
    for (const TVerdiepingToets& v : toets.verdiepingen) {
        // Two wordings only: a status other than Bedreigd is printed as influenced, with the type
        // of separation behind it.
        const QString label = v.status == status::Bedreigd
                                  ? QStringLiteral("Direct bedreigd")
                                  : QStringLiteral("Beïnvloed - ") +
                                        Q(EnumTekst(ScheidingsTypeTeksten, v.scheidingsType));
        // Stays empty for a floor that is judged neither Ja nor Nee, so no verdict is suggested.
        QString oordeel;
        if (v.voldoet == voldoet::Ja)
            oordeel = QStringLiteral("Ja");
        else if (v.voldoet == voldoet::Nee)
            oordeel = QStringLiteral("Nee, wachttijd te lang");
        AddRow({Q(gebouw.TrappenhuisDefinitie(v.trappenhuis).Naam()),
                Q(gebouw.Verdiepingsnaam(v.verdieping)), label, MaximumText(v.maxWachttijd),
                Q(TijdTekst(v.wachttijd)), oordeel});
    }
    // Set after the rows are in, as it takes the number of columns from the table, and before the
    // flush that prints them.
    WrapWhole();
    FlushTable();
}

// The counterpart of PrintWaitingTimes, with one row per judged stairwell instead of per floor.
void TNPRPrint::PrintEvacuationTimes(const TScenarioToets& toets) {
    const TGebouw& gebouw = m_project->Gebouw();
    // Prints with the six-column layout, so the four-column table must be started after this call.
    PrintResultsHeading(toets.trappenhuizen.size());
    NewEvacuationTimeTable(true);
    AddRow({QStringLiteral("Trappenhuis"), QStringLiteral("Max. toegestane ontruimingstijd"),
            QStringLiteral("Berekende ontruimingstijd"), QStringLiteral("Voldoet?")});
    AddRow({QString(), QStringLiteral("[mm:ss]"), QStringLiteral("[mm:ss]"), QString()});
    FlushTable();
    NewEvacuationTimeTable(false);
    for (const TTrappenhuisToets& t : toets.trappenhuizen) {
        const TTrappenhuisDefinitie& definitie = gebouw.TrappenhuisDefinitie(t.trappenhuis);
        QString oordeel;
        if (t.voldoet == voldoet::Ja)
            oordeel = QStringLiteral("Ja");
        else if (t.voldoet == voldoet::Nee)
            oordeel = QStringLiteral("Nee, ontruimingstijd te lang");
        // The permitted time is the text from the stairwell's definition, the same that the
        // building section prints; the calculated time comes from the judgement.
        AddRow({Q(definitie.Naam()), Q(definitie.ToetsMaxOntrTijdTekst()),
                Q(TijdTekst(t.ontruimingstijd)), oordeel});
    }
    WrapWhole();
    FlushTable();
}

// Wrapping is needed here: with six failing items named, the sentence can be longer than one line.
// NewTable leaves `m_font` bold, which the next caption or section title sets right by itself.
void TNPRPrint::PrintConclusion(const TScenarioToets& toets) {
    NewTable(true);
    m_table->SetColumnWidths({18.0});
    m_table->SetAlignments({TPrintAlignment::paLeft});
    m_table->SetWrap({true});
    AddRow({ConclusionText(m_project->Gebouw(), toets)});
    FlushTable();
}
