// The project data view: the administrative texts of the project, the free-text memo and the
// choice of calculation method. Every change the user makes goes straight into the project.
#pragma once

#include "ui/document/ProjectDocument.h"

#include <QWidget>

#include <array>

class TProject;
class TVexaMemo;
class TVexaRadioGroup;
class TVexaStringEdit;

class TProjectgegevensPagina : public QWidget {
    Q_OBJECT
public:
    // The eleven text fields, top to bottom.
    enum TVeld {
        ProjOmschrijving,
        ProjNummer,
        OmschrBouwwerk,
        StraatnaamHuisnr,
        Postcode,
        Plaats,
        GecreeerdDoor,
        GecreeerdOp,
        LaatstGewijzigdDoor,
        LaatstGewijzigdOp,
        RedenWijziging,
        AantalVelden
    };

    explicit TProjectgegevensPagina(QWidget* parent = nullptr);

    // The project that user changes are written into (may be null: nothing is written).
    void SetProject(TProject* project) { m_project = project; }
    // Empties the text fields and the memo.
    void Leeg();
    // Shows the project's data; writes nothing back.
    void Toon(const TProject& project);

    TVexaStringEdit* Veld(TVeld veld) const { return m_velden[veld]; }
    TVexaMemo* OverigeInfo() const { return m_overigeInfo; }
    TVexaRadioGroup* Rekenmethode() const { return m_rekenmethode; }

signals:
    // The user changed something of the project data: one undo step; typing into one field
    // is one step.
    void Bewerkt(const QString& naam, TWijzigingen soort, TSamenvoegsleutel samenvoegen);

private:
    void Schrijf(TVeld veld);

    TProject* m_project = nullptr;
    std::array<TVexaStringEdit*, AantalVelden> m_velden{};
    TVexaMemo* m_overigeInfo = nullptr;
    TVexaRadioGroup* m_rekenmethode = nullptr;
    bool m_bezigMetTonen = false;
};
