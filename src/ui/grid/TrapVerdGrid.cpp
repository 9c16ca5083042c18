/*
 * Ties a table view to the project: it turns mouse, keyboard and clipboard input into changes of
 * the building and its scenarios, and announces them with Bewerkt. Changes made elsewhere come
 * back through Volg, which refreshes the cells and resizes the grid when the layout differs.
 * Selection changes are held while the left button is down, then classified into m_soort, which
 * adding and removing stairwells rely on. Column 0 and row 0 are headings, so stairwell i sits in
 * column i + 1 and the ground floor in the last row. Project and model must change together,
 * before Bewerkt is emitted.
 */
#include "ui/grid/TrapVerdGrid.h"

#include "controls/GridKlembord.h"
#include "controls/Markup.h"
#include "model/Gebouw.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "ui/grid/TrapVerdGridKlembord.h"
#include "ui/grid/TrapVerdGridSelectie.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMimeData>

#include <algorithm>

namespace {
constexpr int VasteKolomBreedte = 145;
constexpr int KolomBreedte = 95;
} // namespace

TTrapVerdGrid::TTrapVerdGrid(QWidget* ouder) : TvexaGrid(ouder) {
    ZetModel(&m_model);
    SetDefaultColWidth(KolomBreedte);
    SetColWidth(0, 140);
    SetRowHeight(0, 22);
    // The model calls back into the grid for what it cannot know itself, such as the selection.
    // Capturing this is sound because the model is a member of the grid.
    m_model.SetPersonenBewerkt(
        [this](int kolom, int rij, std::int32_t personen) { ZetPersonen(kolom, rij, personen); });
    m_model.SetBewerkteCellen([this](int kolom, int rij) { return BewerkteCellen(kolom, rij); });
    // Uses the same key as typing in ZetPersonen, so restoring the persons joins the undo step of
    // the typing instead of adding one.
    m_model.SetPersonenHersteld([this] {
        emit Bewerkt(QStringLiteral("Aantal personen wijzigen"), TWijziging::Personen,
                     TSamenvoegsleutel::GridPersonen);
    });
    // The selection model exists once the view has a model, so this connection has to follow
    // ZetModel.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TTrapVerdGrid::OpSelectieVeranderd);
    connect(&m_model, &QAbstractItemModel::dataChanged, this, &TTrapVerdGrid::VolgGeweigerdeInvoer);
    connect(&m_model, &QAbstractItemModel::modelReset, this, &TTrapVerdGrid::VolgGeweigerdeInvoer);
    // Names change through the panel and through added stairwells; every such change
    // announces new captions.
    connect(&m_model, &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation richting) {
                if (richting == Qt::Horizontal)
                    PasKolombreedtesAan();
            });
}

// Measures the captions of the current project, so it has to run again after a change of names,
// view or grid size. Without a confirmed project the columns fall back to their standard widths.
void TTrapVerdGrid::PasKolombreedtesAan() {
    if (Weergave() == TGridWeergave::Projectgegevens)
        return;
    // A name wider than its column would be cut off ("Trappenhuis Wes") and columns could
    // no longer be told apart: a column grows to fit its bold caption, never below the
    // standard width.
    QFont vet = font();
    vet.setBold(true);
    const QFontMetrics maat(vet);
    constexpr int Marge = 10;
    // With a minimum of 95, a caption 120 pixels wide gives 130 and one of 60 pixels gives 95.
    auto breedte = [&](const std::string& naam, int minimum) {
        return std::max(minimum, maat.horizontalAdvance(QString::fromStdString(naam)) + Marge);
    };
    const TProject* project = Project();
    const bool bevestigd = project && project->Bevestigd();
    int eerste = VasteKolomBreedte;
    // The width found so far goes back in as the minimum, so the loop ends with the width of the
    // longest floor name.
    if (bevestigd)
        for (int v = 0; v < project->Gebouw().AantalVerdiepingen(); ++v)
            eerste = breedte(project->Gebouw().Verdiepingsnaam(v), eerste);
    SetColWidth(0, eerste);
    for (int k = 1; k < ColCount(); ++k) {
        // The grid can have more columns than the building has stairwells; the bound keeps the
        // definition lookup within range.
        const bool bestaat = bevestigd && k - 1 < project->Gebouw().AantalTrappenhuizen();
        SetColWidth(k, bestaat ? breedte(project->Gebouw().TrappenhuisDefinitie(k - 1).Naam(),
                                         KolomBreedte)
                               : KolomBreedte);
    }
}

// Runs on every data change and reset of the model, but passes the message on only when it differs
// from the last one. An empty message is passed on too, which tells listeners that the refusal is
// gone.
void TTrapVerdGrid::VolgGeweigerdeInvoer() {
    const QString melding = m_model.GeweigerdeInvoerMelding();
    if (melding == m_geweigerdeInvoer)
        return;
    m_geweigerdeInvoer = melding;
    emit InvoerGeweigerd(melding);
}

void TTrapVerdGrid::Volg(TProjectDocument& document) {
    m_model.SetIfcMarkeringen(&document.IfcMarkeringen());
    connect(&document, &TProjectDocument::Gewijzigd, this, [this](TWijzigingen soort) {
        if (soort & TWijziging::Indeling)
            VolgIndeling();
        RefreshGrid();
    });
    connect(&document, &TProjectDocument::Vervangen, this, [this, &document] {
        // VolgIndeling returns early when the new project has the same size as the old, so the
        // selection has to be cleared here. SetProject comes before it because the layout is
        // compared with the grid's own project.
        ClearGridSelection();
        SetProject(&document.Project());
        VolgIndeling();
    });
}

void TTrapVerdGrid::VolgIndeling() {
    const TProject* project = Project();
    if (!project)
        return;
    // The extra column and row are the headings: 3 stairwells and 5 floors match a grid of 4
    // columns by 6 rows.
    const TGebouw& gebouw = project->Gebouw();
    // A stairwell added or removed here has already moved the columns with the selection.
    if (ColCount() == gebouw.AantalTrappenhuizen() + 1 &&
        RowCount() == gebouw.AantalVerdiepingen() + 1)
        return;
    ClearGridSelection();
    SetGridSize(gebouw.AantalTrappenhuizen(), gebouw.AantalVerdiepingen());
    // The earlier classification described a grid of another size, so m_soort is computed again
    // after the resize.
    ClassifySelection();
}

void TTrapVerdGrid::SetProject(TProject* project) {
    m_model.SetProject(project);
    RefreshGrid();
}

void TTrapVerdGrid::SetWeergave(TGridWeergave weergave) {
    // Persons being typed into a cell belong to the scenario view only.
    if (weergave != Weergave() && state() == QAbstractItemView::EditingState)
        if (QWidget* editor = indexWidget(currentIndex()))
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    // A selection made for the inputs of one view means nothing among the results, and the
    // other way round; the results are selected only to be copied.
    if ((weergave == TGridWeergave::Resultaten) != (Weergave() == TGridWeergave::Resultaten))
        ClearGridSelection();
    // The view changes after the selection is cleared, because HandelSelectieAf looks at the
    // current view. Going to the results, the clearing is still handled as a change in an input
    // view; coming from them, it is ignored.
    m_model.SetWeergave(weergave);
    PasKolombreedtesAan();
    const int grondRij = RowCount() - 1;
    for (int r = 0; r < RowCount(); ++r) {
        int hoogte = 22;
        switch (weergave) {
        case TGridWeergave::Gebouwdefinitie:
            // In a grid of six rows, row 0 gets 45 pixels, rows 1 to 4 get 110 and row 5, the
            // ground floor, 75. An upper floor has seven definition values to show against four on
            // the ground floor.
            hoogte = r == 0 ? 45 : r == grondRij ? 75 : 110;
            break;
        case TGridWeergave::Scenarios:
            hoogte = 60;
            break;
        case TGridWeergave::Resultaten:
            hoogte = r == 0 ? 45 : 75;
            break;
        case TGridWeergave::Projectgegevens:
            hoogte = RowHeight(r);
            break;
        }
        SetRowHeight(r, hoogte);
    }
    RefreshGrid();
}

void TTrapVerdGrid::SetScenario(int scenario) {
    m_model.SetScenario(scenario);
    RefreshGrid();
}

// The scenario number is kept apart from the project, so it can be -1 or lie past the last
// scenario; check this before using it as an index.
bool TTrapVerdGrid::HeeftScenario() const {
    const TProject* project = Project();
    return project && project->Bevestigd() && Scenario() >= 0 &&
           Scenario() < project->Gebouw().AantalScenarios();
}

void TTrapVerdGrid::SetGridSize(int trappenhuizen, int verdiepingen) {
    m_model.SetGridSize(trappenhuizen, verdiepingen);
    // Setting the same view again gives the new rows and columns their sizes. The selection stays,
    // as the view does not change.
    SetWeergave(Weergave());
}

const TSelectieSoort& TTrapVerdGrid::ClassifySelection() {
    RefreshGrid();
    // The result is kept in m_soort, which TrappenhuisToevoegen and KanTrappenhuisVerwijderen read
    // later without classifying again.
    m_soort = ClassificeerSelectie(SelectieMatrix(), ColCount(), RowCount());
    emit SelectieGeclassificeerd();
    return m_soort;
}

// During a left-button drag the selection can change many times. Those changes are skipped here,
// and Losgelaten handles the end result once.
void TTrapVerdGrid::OpSelectieVeranderd() {
    // A release that never reached the grid (a popup took it) must not block handling.
    if (m_mouseDown && QGuiApplication::mouseButtons() == Qt::NoButton)
        m_mouseDown = false;
    if (m_mouseDown)
        return;
    HandelSelectieAf();
}

void TTrapVerdGrid::HandelSelectieAf() {
    // The results have no panel to fill and no command that works on the selection.
    if (Weergave() == TGridWeergave::Resultaten)
        return;
    ClassifySelection();
    emit SelectieGewijzigd();
}

bool TTrapVerdGrid::MagKlikken(TGridCel, Qt::MouseButton) {
    // The callback is asked in the building definition view alone; without a callback the click is
    // allowed.
    return Weergave() != TGridWeergave::Gebouwdefinitie || !m_magKlikken || m_magKlikken();
}

void TTrapVerdGrid::Ingedrukt(TGridCel cel, Qt::MouseButton knop) {
    if (knop == Qt::RightButton) {
        // The context menu takes the release, so a right click is handled at once.
        m_rightClickedColumn = cel.Kolom;
        // Returning before m_mouseDown is set lets OpSelectieVeranderd handle the selection change
        // of a right click straight away.
        return;
    }
    m_mouseDown = true;
    m_selectieBijIndrukken = SelectieMatrix();
}

void TTrapVerdGrid::Losgelaten() {
    if (!m_mouseDown)
        return;
    // The flag is cleared before the selection is handled, so that listeners asking
    // MouseDownOnGrid get false. A press and release that leave the selection as it was trigger no
    // handling.
    m_mouseDown = false;
    RefreshGrid();
    if (SelectieMatrix() != m_selectieBijIndrukken)
        HandelSelectieAf();
}

void TTrapVerdGrid::focusInEvent(QFocusEvent* event) {
    TvexaGrid::focusInEvent(event);
    emit FocusOntvangen();
}

void TTrapVerdGrid::keyPressEvent(QKeyEvent* event) {
    // The clipboard keys always work in the grid, also when no action carries them.
    if (event->matches(QKeySequence::Copy)) {
        // Returning here keeps the key from the base class; Qt's item view would otherwise put
        // just the current cell's text on the clipboard.
        Kopieer();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        Plak();
        return;
    }
    TvexaGrid::keyPressEvent(event);
}

std::vector<TGridCel> TTrapVerdGrid::Doelcellen() const {
    std::vector<TGridCel> cellen = SelectedCells();
    const TGridCel huidig = CurrentCell();
    // The current cell counts as a target only outside the headings. The result can still be
    // empty, so callers check for that.
    if (cellen.empty() && huidig.Kolom >= 1 && huidig.Rij >= 1)
        cellen.push_back(huidig);
    return cellen;
}

std::vector<TGridCel> TTrapVerdGrid::BewerkteCellen(int kolom, int rij) const {
    std::vector<TGridCel> cellen = SelectedCells();
    // The edited cell may lie outside the selection. It is added only when missing, so that no
    // cell appears twice.
    if (std::find(cellen.begin(), cellen.end(), TGridCel{kolom, rij}) == cellen.end())
        cellen.push_back({kolom, rij});
    return cellen;
}

void TTrapVerdGrid::ZetPersonen(int kolom, int rij, std::int32_t personen) {
    // With three cells selected, a number typed into one of them goes into all three. Cells
    // without a scenario floor give null and are skipped, and one Bewerkt covers the whole edit.
    for (const TGridCel& cel : BewerkteCellen(kolom, rij))
        if (TTrappenhuisVerdieping* verdieping = Teksten().ScenarioFloorOfCell(cel.Kolom, cel.Rij))
            verdieping->SetAantPers(personen);
    emit Bewerkt(QStringLiteral("Aantal personen wijzigen"), TWijziging::Personen,
                 TSamenvoegsleutel::GridPersonen);
}

namespace {

struct TBlokRand {
    int Links, Boven, Rechts, Onder;
};

// The smallest block of cells holding every given cell.
TBlokRand Omhullende(const std::vector<TGridCel>& cellen) {
    // Reads the first cell without a check: the list must not be empty, which the callers make
    // sure of.
    TBlokRand rand{cellen.front().Kolom, cellen.front().Rij, cellen.front().Kolom,
                   cellen.front().Rij};
    for (const TGridCel& cel : cellen) {
        rand.Links = std::min(rand.Links, cel.Kolom);
        rand.Rechts = std::max(rand.Rechts, cel.Kolom);
        rand.Boven = std::min(rand.Boven, cel.Rij);
        rand.Onder = std::max(rand.Onder, cel.Rij);
    }
    return rand;
}

} // namespace

QString TTrapVerdGrid::KopieerTekst() const {
    if (!m_model.HeeftTeksten())
        return {};
    const std::vector<TGridCel> cellen = Doelcellen();
    if (cellen.empty())
        return {};
    const auto [links, boven, rechts, onder] = Omhullende(cellen);
    // The bounding block of the selection; cells in it that are not selected stay empty.
    TKlembordBlok blok(static_cast<size_t>(onder - boven + 1),
                       std::vector<QString>(static_cast<size_t>(rechts - links + 1)));
    bool inhoud = false;
    for (const TGridCel& cel : cellen) {
        // Positions count from the corner of the block: with columns 2 and 4 of row 3 selected,
        // the block is one row of three cells and the middle one stays empty.
        QString& tekst =
            blok[static_cast<size_t>(cel.Rij - boven)][static_cast<size_t>(cel.Kolom - links)];
        tekst = KlembordTekstVanCel(Teksten(), Weergave(), cel.Kolom, cel.Rij);
        inhoud = inhoud || !tekst.isEmpty();
    }
    // A view without values of its own to paste (the results) copies only the table.
    return inhoud ? SchrijfKlembordBlok(blok) : QString();
}

QString TTrapVerdGrid::KopieerTabel() const {
    if (!m_model.HeeftTeksten())
        return {};
    const std::vector<TGridCel> cellen = Doelcellen();
    if (cellen.empty())
        return {};
    const auto [links, boven, rechts, onder] = Omhullende(cellen);
    const int breedte = rechts - links + 1;
    // Per grid row the lines of each cell; a row of the table per line.
    std::vector<std::vector<QStringList>> regels(static_cast<size_t>(onder - boven + 1),
                                                 std::vector<QStringList>(static_cast<size_t>(breedte)));
    // The cell text carries markup, which is parsed away before splitting. Cells inside the block
    // that are not selected keep an empty list of lines.
    for (const TGridCel& cel : cellen)
        regels[static_cast<size_t>(cel.Rij - boven)][static_cast<size_t>(cel.Kolom - links)] =
            TMarkup::Parse(m_model.CelTekst(cel.Kolom, cel.Rij)).PlatteTekst().split(u'\n');
    QStringList tabel;
    for (const std::vector<QStringList>& rij : regels) {
        // The cell with the most lines sets the number of table rows. Next to a cell of four
        // lines, one of two lines gets two empty fields, which keeps the later columns in their
        // place.
        qsizetype hoogte = 0;
        for (const QStringList& cel : rij)
            hoogte = std::max(hoogte, cel.size());
        for (qsizetype r = 0; r < hoogte; ++r) {
            QStringList velden;
            // A line is dropped only when it is blank in all cells of the row; text in one cell
            // keeps it, with empty fields for the others.
            bool leeg = true;
            for (const QStringList& cel : rij) {
                velden << (r < cel.size() ? cel[r].trimmed() : QString());
                leeg = leeg && velden.back().isEmpty();
            }
            // Blank lines only space the cells out on screen.
            if (!leeg)
                tabel << velden.join(u'\t');
        }
    }
    return tabel.join(u'\n') + u'\n';
}

// When both texts are empty the clipboard keeps what it had.
void TTrapVerdGrid::Kopieer() {
    const QString blok = KopieerTekst();
    const QString tabel = KopieerTabel();
    // Spreadsheets take the table; Zelk pastes its own block, which keeps every value.
    if (!blok.isEmpty())
        ZetGridCellenOpKlembord(blok, tabel);
    else if (!tabel.isEmpty())
        QGuiApplication::clipboard()->setText(tabel);
}

// Pastes in one of three ways: a spreadsheet's definition table, one value into several cells, or
// a block laid out from the top left of the targets. The three share one report, and a paste gives
// at most one undo step.
void TTrapVerdGrid::PlakTekst(const QString& tekst) {
    if (!m_model.HeeftTeksten() || !Project() || !Project()->Bevestigd() ||
        Weergave() == TGridWeergave::Resultaten)
        return;
    const TKlembordBlok blok = LeesKlembordBlok(tekst);
    if (blok.empty())
        return;
    const std::vector<TGridCel> doelen = Doelcellen();
    if (doelen.empty())
        return;
    bool gewijzigd = false;
    TPlakVerslag verslag;
    const QLocale locale;
    if (Weergave() == TGridWeergave::Gebouwdefinitie && !IsEigenBlok(blok)) {
        // A spreadsheet's table: each cell spans the rows of the lines it shows.
        const auto [links, boven, rechts, onder] = Omhullende(doelen);
        gewijzigd = PlakRekenbladMaten(Teksten(), blok, doelen, links, boven, locale, &verslag);
    } else if (blok.size() == 1 && blok[0].size() == 1 && doelen.size() > 1) {
        // One copied cell fills every selected cell.
        for (const TGridCel& cel : doelen)
            gewijzigd |=
                PlakInCel(Teksten(), Weergave(), cel.Kolom, cel.Rij, blok[0][0], locale, &verslag);
    } else {
        // Only the top left corner of the targets counts here: a block of 2 by 2 pasted at column
        // 3, row 4 fills columns 3 and 4 of rows 4 and 5, whatever else is selected.
        const auto [links, boven, rechts, onder] = Omhullende(doelen);
        // Cells that would fall outside the grid are skipped: a paste never grows it.
        for (size_t r = 0; r < blok.size(); ++r)
            for (size_t k = 0; k < blok[r].size(); ++k) {
                const int kolom = links + static_cast<int>(k);
                const int rij = boven + static_cast<int>(r);
                // Beyond the edge only cells with text are counted, so blank cells do not show up
                // in the message as lost values.
                if (kolom < ColCount() && rij < RowCount())
                    gewijzigd |= PlakInCel(Teksten(), Weergave(), kolom, rij, blok[r][k], locale,
                                           &verslag);
                else if (!blok[r][k].trimmed().isEmpty())
                    ++verslag.BuitenRaster;
            }
    }
    // The report goes out even when nothing changed, so that the user learns why; Bewerkt follows
    // only for a real change.
    emit Gemeld(verslag.Melding());
    if (gewijzigd)
        emit Bewerkt(QStringLiteral("Plakken"),
                     Weergave() == TGridWeergave::Gebouwdefinitie ? TWijziging::Definities
                                                                  : TWijziging::Personen, TSamenvoegsleutel::Geen);
}

void TTrapVerdGrid::Plak() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    // The grid's own format comes first, since the plain text beside it may be the table made for
    // spreadsheets.
    PlakTekst(IsGridCellen(data) ? GridCellenBlok(data) : data->text());
}

// Works on the real selection and not on Doelcellen, so without selected cells nothing happens,
// even when there is a current cell.
void TTrapVerdGrid::ZetStatus(std::uint8_t status) {
    if (Weergave() != TGridWeergave::Scenarios || !m_model.HeeftTeksten())
        return;
    bool gewijzigd = false;
    // Setting the status a floor already has would mark the project changed all the same.
    for (const TGridCel& cel : SelectedCells())
        if (TTrappenhuisVerdieping* verdieping = Teksten().ScenarioFloorOfCell(cel.Kolom, cel.Rij);
            verdieping && verdieping->Status() != status) {
            verdieping->SetStatus(status);
            gewijzigd = true;
        }
    if (gewijzigd)
        emit Bewerkt(status == ::status::Bedreigd    ? QStringLiteral("Bedreigd maken")
                     : status == ::status::Beinvloed ? QStringLiteral("Beïnvloed maken")
                                                   : QStringLiteral("Dreiging of invloed opheffen"),
                     TWijziging::Personen, TSamenvoegsleutel::Geen);
}

void TTrapVerdGrid::TrappenhuisToevoegen() {
    TProject* project = Project();
    if (!project || !project->Bevestigd())
        return;
    TGebouw& gebouw = project->Gebouw();
    // The action is off at the limit; a shortcut or a late click must not pass it either.
    if (!gebouw.KanTrappenhuisToevoegen())
        return;
    const int aantal = gebouw.AantalTrappenhuizen();
    int index = aantal;
    const std::vector<TGridCel> cellen = SelectedCells();
    // Column k shows stairwell k - 1, so using k as the index inserts right after it: with column
    // 2 selected, the new stairwell gets index 2 and appears in column 3. Failing that the
    // right-clicked column decides, where column 0 means before the first stairwell, and otherwise
    // the new one goes at the end.
    if (m_soort.OneColumn && !cellen.empty())
        index = cellen.front().Kolom;
    else if (m_rightClickedColumn >= 0)
        index = m_rightClickedColumn;
    // The remembered right-click column can be out of range by now, so the index is limited to the
    // valid insert positions.
    index = std::clamp(index, 0, aantal);

    gebouw.VoegTrappenhuisInMetScenarios(index);
    // The model gets its column before Bewerkt goes out. VolgIndeling then finds matching sizes
    // and leaves the selection alone.
    m_model.VoegKolomIn(index + 1);
    SetColWidth(index + 1, KolomBreedte);
    // A right click places one new stairwell; a later command must not reuse its column.
    m_rightClickedColumn = -1;
    emit Bewerkt(QStringLiteral("Trappenhuis toevoegen"), TWijziging::Indeling, TSamenvoegsleutel::Geen);
}

// Relies on the last classification and refuses to remove the last stairwell.
bool TTrapVerdGrid::KanTrappenhuisVerwijderen() const {
    const TProject* project = Project();
    return project && project->Bevestigd() && m_soort.OneColumn &&
           project->Gebouw().AantalTrappenhuizen() > 1;
}

void TTrapVerdGrid::TrappenhuisVerwijderen() {
    if (!KanTrappenhuisVerwijderen())
        return;
    const std::vector<TGridCel> cellen = SelectedCells();
    if (cellen.empty())
        return;
    // The index has to be taken before the selection is cleared; column 3 stands for stairwell 2.
    const int index = cellen.front().Kolom - 1;
    TGebouw& gebouw = Project()->Gebouw();
    gebouw.VerwijderTrappenhuisMetScenarios(index);
    // Cleared before the column goes, so that the selection does not move on to a neighbouring
    // stairwell.
    ClearGridSelection();
    m_model.VerwijderKolom(index + 1);
    m_rightClickedColumn = -1;
    // Refreshes m_soort for the smaller grid, so that a repeated command does not act on the old
    // column selection.
    ClassifySelection();
    emit Bewerkt(QStringLiteral("Trappenhuis verwijderen"), TWijziging::Indeling, TSamenvoegsleutel::Geen);
}
