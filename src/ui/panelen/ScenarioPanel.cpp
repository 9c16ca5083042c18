/*
 * Ties a list of scenarios, a persons field, a phasing choice and a description box to the project
 * that the stair-floor grid holds. User input goes straight into the model and is then announced
 * with Bewerkt, while changes from elsewhere arrive through Volg and refill the widgets. The cells
 * selected in the grid decide which floors and stairwells an edit reaches. Filling a widget from
 * code can fire the same signals as typing, so m_vullen is raised during a fill to keep it from
 * being written back. Editing needs a confirmed project.
 */
#include "ui/panelen/ScenarioPanel.h"

#include "controls/IntegerEdit.h"
#include "controls/VexaComboBox.h"
#include "controls/VexaGrid.h"
#include "controls/VexaGridEditors.h"
#include "controls/VexaGridLettertype.h"
#include "controls/VexaMemo.h"
#include "model/Gebouw.h"
#include "model/Grenzen.h"
#include "model/Project.h"
#include "model/Scenario.h"
#include "ui/grid/TrapVerdGrid.h"
#include "ui/panelen/GebouwdefinitiePanel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QVBoxLayout>

#include <set>

namespace {
// Typing persons into the panel is one undo step.
} // namespace

// The scenario list: row r shows scenario r-1; the name and fire location are edited in
// place and every change is written at once.
class TScenarioGridModel : public TVexaGridModel {
public:
    explicit TScenarioGridModel(TTrapVerdGrid& grid, TScenarioPanel& panel)
        : TVexaGridModel(&panel), m_grid(grid), m_panel(panel) {}

    void SetGeopend(bool geopend) {
        // Scenario() returns null while the group is closed, so the cells turn empty and read-only
        // although the number of rows stays.
        m_geopend = geopend;
        AllesGewijzigd();
    }
    void SetRijen(int scenarios) {
        // Row 0 is the header, and one row remains below it even without scenarios: 0 scenarios
        // give max(2, 1) = 2 rows, 3 scenarios give 4.
        const int rijen = std::max(2, scenarios + 1);
        // A model reset makes a view drop its selection and current index, so with an unchanged
        // row count only the contents are refreshed.
        if (rijen == m_rijen) {
            AllesGewijzigd();
            return;
        }
        beginResetModel();
        m_rijen = rijen;
        endResetModel();
    }

    int GridKolommen() const override { return 3; }
    int GridRijen() const override { return m_rijen; }

    QString CelTekst(int kolom, int rij) const override {
        if (rij == 0) {
            static const QString koppen[] = {QStringLiteral("Scenarionr."),
                                             QStringLiteral("Naam scenario"),
                                             QStringLiteral("Brandlocatie")};
            return kolom >= 0 && kolom < 3 ? koppen[kolom] : QString();
        }
        const TScenario* scenario = Scenario(rij);
        if (!scenario)
            return {};
        if (kolom == 0)
            return QString::number(rij);
        // The list shows plain text, so a name is escaped before the grid renders it.
        return BewerkTekst(kolom, rij).toHtmlEscaped();
    }
    // Column 0 is derived from the row number, so only the name and the fire location can be
    // edited, and only on a row that has a scenario.
    bool KanBewerken(int kolom, int rij) const override {
        return kolom >= 1 && Scenario(rij) != nullptr;
    }
    const TVexaEditLink* EditLink(int kolom, int rij) const override {
        return KanBewerken(kolom, rij) ? &m_tekstLink : nullptr;
    }
    // Gives the raw text, where CelTekst escapes it. An escaped text in the editor would end up in
    // the stored name at the next write.
    QString BewerkTekst(int kolom, int rij) const override {
        const TScenario* scenario = Scenario(rij);
        if (!scenario)
            return {};
        return QString::fromStdString(kolom == 1 ? scenario->Naam() : scenario->Brandlocatie());
    }
    // Stores the text and announces it with a merge key per column: typing on in a name stays one
    // undo step, while a name and a fire location remain separate steps.
    void ZetBewerkTekst(int kolom, int rij, const QString& tekst) override {
        TScenario* scenario = Scenario(rij);
        if (!scenario || kolom < 1)
            return;
        if (kolom == 1) {
            scenario->SetNaam(tekst.toStdString());
            emit m_panel.Bewerkt(QStringLiteral("Naam scenario wijzigen"), TWijziging::Scenarios,
                                 TSamenvoegsleutel::ScenarioNaam);
        } else {
            scenario->SetBrandlocatie(tekst.toStdString());
            emit m_panel.Bewerkt(QStringLiteral("Brandlocatie wijzigen"), TWijziging::Scenarios,
                                 TSamenvoegsleutel::ScenarioBrandlocatie);
        }
        AllesGewijzigd();
    }

    void BewerkenBegonnen(int kolom, int rij) override { m_voorBewerken = BewerkTekst(kolom, rij); }
    // By the time an edit is cancelled its text may already be in the scenario, so the text kept
    // by BewerkenBegonnen is written back. The comparison prevents a change from being announced
    // when nothing differs.
    void BewerkenGeannuleerd(int kolom, int rij) override {
        if (BewerkTekst(kolom, rij) != m_voorBewerken)
            ZetBewerkTekst(kolom, rij, m_voorBewerken);
    }

private:
    // The gate for reading and editing the list: null while the group is closed, without a
    // confirmed project, and for the header or an empty row. With 2 scenarios, row 1 gives
    // scenario 0, row 2 gives scenario 1 and row 3 gives null.
    TScenario* Scenario(int rij) const {
        const TProject* project = m_grid.Project();
        if (!m_geopend || !project || !project->Bevestigd())
            return nullptr;
        const TGebouw& gebouw = project->Gebouw();
        return rij >= 1 && rij <= gebouw.AantalScenarios() ? &gebouw.Scenario(rij - 1) : nullptr;
    }

    TTrapVerdGrid& m_grid;
    TScenarioPanel& m_panel;
    // Shared by all editable cells. EditLink hands out its address, so it must outlive any editor
    // that uses it.
    TvexaGridStringEdit m_tekstLink;
    bool m_geopend = false;
    int m_rijen = 2;
    // Text of the cell when its edit began. There is one slot, so it serves one open edit at a
    // time.
    QString m_voorBewerken;
};

TScenarioPanel::TScenarioPanel(TTrapVerdGrid& grid, QWidget* ouder)
    : QWidget(ouder), m_grid(grid), m_model(new TScenarioGridModel(grid, *this)),
      m_grdScenarios(new TvexaGrid),
      m_lblAantPers(new QLabel(QStringLiteral("Aantal &personen [-]"))),
      m_edtintAantPers(new TVexaIntegerEdit),
      m_lblFasering(new QLabel(QStringLiteral("&Faseringstijd [min]"))),
      m_cmbxFasering(new TVexaComboBox),
      m_lblBeschrijving(new QLabel(QStringLiteral("Beschrijving &scenario"))),
      m_mmScenarioBeschrijving(new TVexaMemo) {
    setObjectName(QStringLiteral("ScenarioPanel"));
    setFont(VexaLettertype(font()));
    m_grdScenarios->setObjectName(QStringLiteral("grdScenarios"));
    m_grdScenarios->ZetModel(m_model);
    m_grdScenarios->SetColWidth(0, 62);
    m_grdScenarios->SetColWidth(1, 91);
    m_grdScenarios->SetColWidth(2, 169);
    m_grdScenarios->SetRowHeight(0, 22);
    m_grdScenarios->verticalHeader()->setDefaultSectionSize(20);
    m_grdScenarios->horizontalHeader()->setStretchLastSection(true);
    m_grdScenarios->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grdScenarios->setMinimumHeight(110);
    m_grdScenarios->setMaximumHeight(180);

    m_edtintAantPers->setObjectName(QStringLiteral("edtintAantPers"));
    m_edtintAantPers->SetMinValue(projectgrenzen::MinPersonen);
    m_edtintAantPers->SetMaxValue(projectgrenzen::MaxPersonen);
    m_edtintAantPers->SetEmptyValue(0);
    m_edtintAantPers->setMaxLength(4);
    m_edtintAantPers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edtintAantPers->setFixedWidth(64);
    // The handler receives the character by reference and blanks a minus sign, so a negative
    // number cannot be typed.
    m_edtintAantPers->SetToetsHandler([](QChar& teken) {
        if (teken == u'-')
            teken = QChar();
    });
    m_lblAantPers->setBuddy(m_edtintAantPers);
    m_cmbxFasering->setObjectName(QStringLiteral("cmbxFasering"));
    m_cmbxFasering->setFixedWidth(90);
    m_lblFasering->setBuddy(m_cmbxFasering);
    m_mmScenarioBeschrijving->setObjectName(QStringLiteral("mmScenarioBeschrijving"));
    m_lblBeschrijving->setBuddy(m_mmScenarioBeschrijving);

    auto* invoer = new QGridLayout;
    invoer->setHorizontalSpacing(8);
    invoer->addWidget(m_lblAantPers, 0, 0);
    invoer->addWidget(m_edtintAantPers, 0, 1, Qt::AlignLeft);
    invoer->addWidget(m_lblFasering, 1, 0);
    invoer->addWidget(m_cmbxFasering, 1, 1, Qt::AlignLeft);
    invoer->setColumnStretch(1, 1);
    auto* indeling = new QVBoxLayout(this);
    indeling->setContentsMargins(0, 0, 0, 0);
    indeling->addWidget(m_grdScenarios);
    indeling->addSpacing(6);
    indeling->addLayout(invoer);
    indeling->addSpacing(6);
    indeling->addWidget(m_lblBeschrijving);
    indeling->addWidget(m_mmScenarioBeschrijving, 1);

    // Connected after ZetModel, because a Qt view gets a new selection model along with a new
    // model. Index rows count from 0 without the header, so row 0 asks for tab 1. The upper bound
    // rejects the empty row that is shown when there are no scenarios.
    connect(m_grdScenarios->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& huidig) {
                const TProject* project = m_grid.Project();
                if (!m_vullen && huidig.isValid() && project && project->Bevestigd() &&
                    huidig.row() < project->Gebouw().AantalScenarios())
                    emit ScenarioGekozen(huidig.row() + 1);
            });
    connect(m_edtintAantPers, &TValidateEdit::Wijziging, this, &TScenarioPanel::SchrijfPersonen);
    connect(m_edtintAantPers, &TValidateEdit::Teruggedraaid, this,
            [this] { emit Teruggedraaid(TSamenvoegsleutel::ScenarioPersonen, m_edtintAantPers->UndoToggle()); });
    connect(m_edtintAantPers, &TValidateEdit::Binnengekomen, this, &TScenarioPanel::KleurPersonen);
    // Leaving the field untouched while the selected cells differ empties it again, so that no
    // single number stands for a mixed selection. Otherwise a selection of several cells gets its
    // colour back.
    connect(m_edtintAantPers, &TValidateEdit::Verlaten, this, [this] {
        if (!m_edtintAantPers->IsGewijzigd() && m_personenVerschillen) {
            m_edtintAantPers->SetDisplayText(QString());
            m_edtintAantPers->SetGewijzigd(false);
        } else if (m_grid.SelectedCells().size() > 1) {
            m_edtintAantPers->SetNormaleAchtergrond(TGebouwdefinitiePanel::Aqua());
        }
    });
    // Qt fires activated only for a choice made by the user, so the setCurrentIndex calls in this
    // class do not reach KiesFasering.
    connect(m_cmbxFasering, &QComboBox::activated, this, &TScenarioPanel::KiesFasering);
    // This signal also fires for setPlainText and clear, and SchrijfBeschrijving relies on
    // m_vullen to tell those from typing.
    connect(m_mmScenarioBeschrijving, &QPlainTextEdit::textChanged, this,
            &TScenarioPanel::SchrijfBeschrijving);
    // The choices are loaded first, because UpdateScenarioPanel looks up the phasing code among
    // them.
    LaadFaseringskeuzes();
    UpdateScenarioPanel();
}

TScenarioPanel::~TScenarioPanel() = default;

void TScenarioPanel::Volg(TProjectDocument& document) {
    connect(&document, &TProjectDocument::Gewijzigd, this,
            [this](TWijzigingen soort, const QObject* bron) {
                constexpr TWijzigingen Getoond =
                    TWijziging::Indeling | TWijziging::Scenarios | TWijziging::Personen;
                if (bron == this || !(soort & Getoond))
                    return;
                // A change in persons alone leaves the list as it is; the persons field is still
                // refreshed below, since TabGewijzigd ends in SelectieAfhandelen.
                if (soort & (TWijziging::Indeling | TWijziging::Scenarios))
                    ToonScenarios();
                // Treats the shown scenario as newly selected, which reloads the description, list
                // row, persons and phasing together. Scenarios count from 0 and tabs from 1, so
                // scenario 0 is passed as tab 1.
                if (m_grid.Weergave() == TGridWeergave::Scenarios)
                    TabGewijzigd(m_grid.Scenario() + 1);
            });
    connect(&document, &TProjectDocument::Vervangen, this, [this] {
        // Cleared first, so that ToonScenarios finds no current row and does not carry the old
        // project's row over to the new one.
        WisScenarioSelectie();
        ToonScenarios();
    });
}

void TScenarioPanel::SetGeopend(bool geopend) {
    m_model->SetGeopend(geopend);
}

void TScenarioPanel::ToonScenarios() {
    const TProject* project = m_grid.Project();
    // The list keeps its current row, which follows the selected tab.
    const int rij = m_grdScenarios->currentIndex().row();
    // The row is read before this call because a model reset clears the current index. A row that
    // has disappeared is not restored.
    m_model->SetRijen(project && project->Bevestigd() ? project->Gebouw().AantalScenarios() : 0);
    if (rij >= 0 && rij < m_model->rowCount()) {
        // Restoring the row fires currentChanged, which without the flag would ask for a tab
        // through ScenarioGekozen.
        m_vullen = true;
        m_grdScenarios->selectionModel()->setCurrentIndex(m_model->index(rij, 0),
                                                          QItemSelectionModel::ClearAndSelect);
        m_vullen = false;
    }
}

// Qt keeps the selection and the current index apart, so both are cleared. ToonScenarios looks at
// the current index only.
void TScenarioPanel::WisScenarioSelectie() {
    m_vullen = true;
    m_grdScenarios->ClearGridSelection();
    m_grdScenarios->selectionModel()->clearCurrentIndex();
    m_vullen = false;
}

// Without the flag, clearing the memo would write an empty description into the scenario being
// shown.
void TScenarioPanel::WisBeschrijving() {
    m_vullen = true;
    m_mmScenarioBeschrijving->clear();
    m_vullen = false;
}

// Refills the choices with the code as item data and keeps the chosen index. On the first load
// that index is -1; Qt selects the first item added to an empty combo box, so setting -1
// afterwards makes it blank again.
void TScenarioPanel::LaadFaseringskeuzes() {
    m_vullen = true;
    const int huidig = m_cmbxFasering->currentIndex();
    m_cmbxFasering->clear();
    for (const auto& [tekst, code] : Faseringskeuzes())
        m_cmbxFasering->addItem(QString::fromStdString(tekst), static_cast<int>(code));
    m_cmbxFasering->setCurrentIndex(huidig);
    m_vullen = false;
}

// Gate for edits that go to the selected cells. While the mouse is down on the grid,
// SelectieAfhandelen has not yet matched the fields to the new selection, so nothing may be
// written from them.
bool TScenarioPanel::MagSchrijven() const {
    const TProject* project = m_grid.Project();
    return !m_vullen && !m_grid.MouseDownOnGrid() && project && project->Bevestigd() &&
           m_grid.HeeftScenario();
}

// From two selected cells on, the field takes the Aqua() colour, since SchrijfPersonen then writes
// one number to all of their floors.
void TScenarioPanel::KleurPersonen() {
    m_edtintAantPers->SetNormaleAchtergrond(m_grid.SelectedCells().size() < 2
                                                ? palette().color(QPalette::Base)
                                                : TGebouwdefinitiePanel::Aqua());
}

// Loads the persons field from the selected cells and then updates what is enabled. Cells without
// a floor are skipped. Floors with 4, 4 and 6 persons set m_personenVerschillen and leave the
// field empty, three floors with 4 show 4, and a selection without any floor also shows an empty
// field.
void TScenarioPanel::SelectieAfhandelen() {
    if (m_grid.MouseDownOnGrid())
        return;
    m_personenVerschillen = false;
    bool eerste = true;
    std::int32_t personen = 0;
    if (m_grid.HeeftScenario())
        for (const TGridCel& cel : m_grid.SelectedCells()) {
            const TTrappenhuisVerdieping* vloer =
                m_grid.Teksten().ScenarioFloorOfCell(cel.Kolom, cel.Rij);
            if (!vloer)
                continue;
            if (eerste) {
                personen = vloer->AantPers();
                eerste = false;
            } else if (vloer->AantPers() != personen) {
                m_personenVerschillen = true;
            }
        }
    m_vullen = true;
    m_edtintAantPers->SetGewijzigd(false);
    m_edtintAantPers->SetDisplayText(m_personenVerschillen || eerste ? QString()
                                                                     : QString::number(personen));
    m_vullen = false;
    KleurPersonen();
    // Goes before UpdateScenarioPanel, which reads SelectieSoort() to decide about the phasing.
    m_grid.ClassifySelection();
    UpdateScenarioPanel();
}

// Writes the typed number to the floor of each selected cell. Empty, invalid or unmodified text
// leaves the model as it was, and nothing is announced when no selected cell has a floor. Repeated
// writes carry the same key and so form one undo step.
void TScenarioPanel::SchrijfPersonen() {
    if (!MagSchrijven() || m_edtintAantPers->text().isEmpty() || !m_edtintAantPers->IsGewijzigd() ||
        !m_edtintAantPers->IsValidText(m_edtintAantPers->text()))
        return;
    const std::int32_t personen = m_edtintAantPers->GetValue();
    bool gewijzigd = false;
    for (const TGridCel& cel : m_grid.SelectedCells())
        if (TTrappenhuisVerdieping* vloer =
                m_grid.Teksten().ScenarioFloorOfCell(cel.Kolom, cel.Rij)) {
            vloer->SetAantPers(personen);
            gewijzigd = true;
        }
    if (!gewijzigd)
        return;
    // The written floors now hold the same number, so leaving the field must no longer blank it.
    m_personenVerschillen = false;
    emit Bewerkt(QStringLiteral("Aantal personen wijzigen"), TWijziging::Personen,
                 TSamenvoegsleutel::ScenarioPersonen);
}

void TScenarioPanel::KiesFasering(int index) {
    if (!MagSchrijven() || index < 0)
        return;
    // The code comes from the item data and not from the position in the list, so the choices can
    // be reordered without changing what is stored.
    const auto code = static_cast<std::uint8_t>(m_cmbxFasering->itemData(index).toInt());
    // Phasing belongs to a stairwell, and several selected cells may share one. Three cells in one
    // column lead to one insertion that succeeds, so that stairwell is set at most once.
    std::set<TTrappenhuis*> gedaan;
    for (const TGridCel& cel : m_grid.SelectedCells()) {
        TTrappenhuis* trappenhuis = m_grid.Teksten().ScenarioStairwellOfColumn(cel.Kolom);
        if (trappenhuis && gedaan.insert(trappenhuis).second &&
            trappenhuis->Faseringstijd() != code)
            trappenhuis->SetFaseringstijd(code);
    }
    emit Bewerkt(QStringLiteral("Faseringstijd wijzigen"), TWijziging::Personen,
                 TSamenvoegsleutel::Geen);
}

// Stores the whole text at each change. It does not go through MagSchrijven, because the
// description belongs to the shown scenario and not to the selected cells.
void TScenarioPanel::SchrijfBeschrijving() {
    if (m_vullen)
        return;
    const TProject* project = m_grid.Project();
    if (!project || !project->Bevestigd() || !m_grid.HeeftScenario())
        return;
    project->Gebouw()
        .Scenario(m_grid.Scenario())
        .SetBeschrScenario(m_mmScenarioBeschrijving->toPlainText().toStdString());
    emit Bewerkt(QStringLiteral("Beschrijving scenario wijzigen"), TWijziging::Scenarios,
                 TSamenvoegsleutel::ScenarioBeschrijving);
}

// Loads the description and list row of a tab, then the fields that depend on the selection. A tab
// without a scenario, such as tab 0 with index -1, or an unconfirmed project gives an empty
// description.
void TScenarioPanel::TabGewijzigd(int tab) {
    const TProject* project = m_grid.Project();
    const bool bevestigd = project && project->Bevestigd();
    const int scenario = tab - 1;
    m_vullen = true;
    QString beschrijving;
    if (bevestigd && scenario >= 0 && scenario < project->Gebouw().AantalScenarios()) {
        // Every line ends in a line break; the memo shows no empty line after the last.
        beschrijving =
            QString::fromStdString(project->Gebouw().Scenario(scenario).BeschrScenarioTekst());
        // One break is removed, of either kind: a text ending in \r\n loses two characters, one
        // ending in \n loses one, and of two final breaks the first stays.
        if (beschrijving.endsWith(u'\n'))
            beschrijving.chop(beschrijving.endsWith(QStringLiteral("\r\n")) ? 2 : 1);
    }
    // Replacing the text resets the memo's cursor and undo history, so equal text is left alone.
    if (m_mmScenarioBeschrijving->toPlainText() != beschrijving)
        m_mmScenarioBeschrijving->setPlainText(beschrijving);
    if (bevestigd && tab >= 1 && tab < m_grdScenarios->RowCount()) {
        const QModelIndex index = m_grdScenarios->model()->index(tab - 1, 0);
        m_grdScenarios->selectionModel()->setCurrentIndex(index,
                                                          QItemSelectionModel::ClearAndSelect);
    }
    // Lowered before the next call because m_vullen is a plain flag and not a counter:
    // SelectieAfhandelen raises and lowers it itself.
    m_vullen = false;
    // The persons input shows the selected cells of the scenario now shown.
    SelectieAfhandelen();
}

// Starts with the phasing disabled and enables it only for a selection within one column whose
// stairwell has a threatened floor. The other inputs depend only on whether the project is
// confirmed.
void TScenarioPanel::UpdateScenarioPanel() {
    m_lblFasering->setEnabled(false);
    m_cmbxFasering->setEnabled(false);
    const TProject* project = m_grid.Project();
    const bool bevestigd = project && project->Bevestigd();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget* w :
         {static_cast<QWidget*>(m_grdScenarios), static_cast<QWidget*>(m_lblAantPers),
          static_cast<QWidget*>(m_edtintAantPers), static_cast<QWidget*>(m_lblBeschrijving),
          static_cast<QWidget*>(m_mmScenarioBeschrijving)})
        w->setEnabled(bevestigd);
    if (!bevestigd)
        return;
    const TSelectieSoort& soort = m_grid.SelectieSoort();
    const std::vector<TGridCel> cellen = m_grid.SelectedCells();
    if (soort.OneColumn && !cellen.empty() && m_grid.HeeftScenario()) {
        if (const TTrappenhuis* trappenhuis =
                m_grid.Teksten().ScenarioStairwellOfColumn(cellen.front().Kolom)) {
            // All floors of the stairwell count, not just the selected ones: selecting floor 0
            // enables the phasing even if only floor 3 is threatened.
            bool bedreigd = false;
            for (int v = 0; v < trappenhuis->AantalVerdiepingen(); ++v)
                bedreigd |= trappenhuis->Verdieping(v).Status() == status::Bedreigd;
            if (bedreigd) {
                m_lblFasering->setEnabled(true);
                m_cmbxFasering->setEnabled(true);
                m_vullen = true;
                // findData gives -1 for a code that is not among the choices, which leaves the box
                // blank.
                m_cmbxFasering->setCurrentIndex(
                    m_cmbxFasering->findData(static_cast<int>(trappenhuis->Faseringstijd())));
                m_vullen = false;
            }
        }
    }
    // A disabled box is blanked, so it does not keep showing the phasing of a stairwell selected
    // earlier.
    if (!m_cmbxFasering->isEnabled()) {
        m_vullen = true;
        m_cmbxFasering->setCurrentIndex(-1);
        m_vullen = false;
    }
}
