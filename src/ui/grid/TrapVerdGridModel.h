// The cells of the stair-floor grid for the open view: texts and hints from
// TTrapVerdTeksten, and in the scenario view the persons of every cell edited in place.
#pragma once

#include "controls/VexaGridEditors.h"
#include "controls/VexaGridModel.h"
#include "ui/grid/TrapVerdGridTeksten.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TIfcMarkeringen;
struct TIfcMarkering;
class TProject;

class TTrapVerdGridModel : public TVexaGridModel {
    Q_OBJECT
public:
    explicit TTrapVerdGridModel(QObject* ouder = nullptr);

    void SetProject(TProject* project);
    // The values an IFC import left to check: marked in the building definition view.
    void SetIfcMarkeringen(const TIfcMarkeringen* markeringen) { m_ifcMarkeringen = markeringen; }
    // The hint lines of the marks of a cell in the building definition view; empty for none.
    QStringList IfcMarkeringHint(int kolom, int rij) const;
    // The status bar's line for marked cells among `cellen`; empty outside that view.
    QString IfcMarkeringStatus(const std::vector<TGridCel>& cellen) const;
    void SetWeergave(TGridWeergave weergave);
    void SetScenario(int scenario);
    // Whether the calculation of the shown scenario was refused (results view).
    void SetBerekeningGeweigerd(bool geweigerd);
    bool BerekeningGeweigerd() const { return m_geweigerd; }
    // Stairwells + 1 columns, floors + 1 rows.
    void SetGridSize(int trappenhuizen, int verdiepingen);
    // One stairwell column more or less, keeping the selection with its stairwells.
    void VoegKolomIn(int gridKolom);
    void VerwijderKolom(int gridKolom);

    TProject* Project() const { return m_project; }
    TGridWeergave Weergave() const { return m_weergave; }
    int Scenario() const { return m_scenario; }
    // The texts and the cell-to-model mapping; only with a project.
    const TTrapVerdTeksten& Teksten() const { return *m_teksten; }
    bool HeeftTeksten() const { return m_teksten.has_value(); }

    // What an edited persons text does to the selected cells (set by the grid).
    using TPersonenBewerkt = std::function<void(int kolom, int rij, std::int32_t personen)>;
    void SetPersonenBewerkt(TPersonenBewerkt bewerkt) { m_personenBewerkt = std::move(bewerkt); }
    // The cells an edit writes into, and what to do after Escape put their persons back.
    void SetBewerkteCellen(std::function<std::vector<TGridCel>(int kolom, int rij)> cellen) {
        m_bewerkteCellen = std::move(cellen);
    }
    void SetPersonenHersteld(std::function<void()> hersteld) {
        m_personenHersteld = std::move(hersteld);
    }
    const TvexaGridIntegerEdit& PersonenLink() const { return m_personenLink; }
    // Why the persons typed into a cell were refused, with the typed value; empty while no
    // cell holds a refused value.
    QString GeweigerdeInvoerMelding() const;

    int GridKolommen() const override { return m_kolommen; }
    int GridRijen() const override { return m_rijen; }
    QString CelTekst(int kolom, int rij) const override;
    QString CelHint(int kolom, int rij) const override;
    bool CelGemarkeerd(int kolom, int rij) const override;
    bool KanBewerken(int kolom, int rij) const override;
    const TVexaEditLink* EditLink(int kolom, int rij) const override;
    QString BewerkTekst(int kolom, int rij) const override;
    void ZetBewerkTekst(int kolom, int rij, const QString& tekst) override;
    void BewerkenBegonnen(int kolom, int rij) override;
    void BewerkenGeannuleerd(int kolom, int rij) override;

private:
    void MaakTeksten();
    std::vector<const TIfcMarkering*> IfcMarkeringenVan(int kolom, int rij) const;

    TProject* m_project = nullptr;
    const TIfcMarkeringen* m_ifcMarkeringen = nullptr;
    TGridWeergave m_weergave = TGridWeergave::Projectgegevens;
    int m_scenario = -1;
    bool m_geweigerd = false;
    int m_kolommen = 2;
    int m_rijen = 3;
    std::optional<TTrapVerdTeksten> m_teksten;
    TvexaGridIntegerEdit m_personenLink;
    TPersonenBewerkt m_personenBewerkt;
    std::function<std::vector<TGridCel>(int, int)> m_bewerkteCellen;
    std::function<void()> m_personenHersteld;
    // Forgets the edit in progress; the cells it named may no longer exist.
    void VergeetBewerking();
    // Puts the persons from before the edit back into its cells.
    void ZetVoorBewerken();
    // Cells, not floors: a floor may be freed while the edit is open, a cell is looked up
    // again in the texts the grid shows at the moment of undoing.
    struct TCelPersonen {
        TGridCel Cel;
        std::int32_t Personen;
    };
    // The persons of the cells as they were when the edit started.
    std::vector<TCelPersonen> m_voorBewerken;
    // A typed text outside the persons' range: the cell shows it (red, under the grid's
    // lock) while the model keeps its last valid number, so that nothing the reader would
    // refuse can be saved.
    std::optional<std::pair<TGridCel, QString>> m_ongeldigeInvoer;
};
