// The project: administrative data and the building. The window owns exactly one.
#pragma once

#include "model/Enums.h"
#include "model/Gebouw.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TProjectgegevens {
public:
    TProjectgegevens();

    const std::string& Omschrijving() const { return m_omschrijving; }
    const std::string& ProjNummer() const { return m_projNummer; }
    const std::string& OmschrBouwwerk() const { return m_omschrBouwwerk; }
    const std::string& StraatHuisnr() const { return m_straatHuisnr; }
    const std::string& Postcode() const { return m_postcode; }
    const std::string& Plaats() const { return m_plaats; }
    const std::string& RedenWijziging() const { return m_redenWijziging; }
    const std::vector<std::string>& OverigeInfo() const { return m_overigeInfo; }
    std::uint8_t RekenMethode() const { return m_rekenMethode; }
    bool Gewijzigd() const { return m_gewijzigd; }

    void SetOmschrijving(const std::string& waarde);
    void SetProjNummer(const std::string& waarde);
    void SetOmschrBouwwerk(const std::string& waarde);
    void SetStraatHuisnr(const std::string& waarde);
    void SetPostcode(const std::string& waarde);
    void SetPlaats(const std::string& waarde);
    void SetRedenWijziging(const std::string& waarde);
    void SetRekenMethode(std::uint8_t waarde);
    void SetGewijzigd(bool waarde) { m_gewijzigd = waarde; }

    std::string OverigeInfoTekst() const;
    void SetOverigeInfo(const std::string& tekst);
    void SetOverigeInfoRegels(std::vector<std::string> regels);

    std::string RekenMethodeTekst() const { return EnumTekst(RekenMethodeTeksten, m_rekenMethode); }
    void SetRekenMethodeTekst(const std::string& tekst);

    // The four stamps: plain fields, assigning them marks nothing changed.
    std::string GecreeerdDoor;
    std::string GecreeerdOp;
    std::string LaatstGewijzigdDoor;
    std::string LaatstGewijzigdOp;

    void StempelWijziging();

private:
    std::string m_omschrijving;
    std::string m_projNummer;
    std::string m_omschrBouwwerk;
    std::string m_straatHuisnr;
    std::string m_postcode;
    std::string m_plaats;
    std::string m_redenWijziging;
    std::vector<std::string> m_overigeInfo;
    std::uint8_t m_rekenMethode = rekenmethode::Bbl;
    bool m_gewijzigd = false;
};

class TProject {
public:
    TProject();
    TProject(const TProject&) = delete;
    TProject& operator=(const TProject&) = delete;

    TGebouw& Gebouw() { return *m_gebouw; }
    const TGebouw& Gebouw() const { return *m_gebouw; }
    TProjectgegevens& Projectgegevens() { return *m_projectgegevens; }
    const TProjectgegevens& Projectgegevens() const { return *m_projectgegevens; }

    bool Bevestigd() const { return m_bevestigd; }
    void SetBevestigd(bool waarde) { m_bevestigd = waarde; }

    bool IsGewijzigd() const;
    // Clears the changed flag of every object of the project (after saving and opening).
    void WisGewijzigd();

    // Takes the building, the project data and the confirmation of `bron` (a project read
    // back from an earlier state) while this object stays the project everyone points at;
    // `bron` is left with this project's former content.
    void NeemInhoudOver(TProject& bron);

    // Confirmation of the building, in the order the model requires: the flag first, then
    // the method, the layout and the first scenario "Scenario 1".
    void Bevestig(std::uint8_t rekenMethode, int aantalTrappenhuizen, int aantalVerdiepingen);

    // The project file (persistence/Projectbestand.cpp). Saving stamps a changed project and
    // leaves every object unchanged; loading fills this project, which must be new and empty.
    void SaveToFile(const std::string& bestandsnaam);
    void LoadFromFile(const std::string& bestandsnaam);

private:
    std::unique_ptr<TGebouw> m_gebouw;
    std::unique_ptr<TProjectgegevens> m_projectgegevens;
    bool m_bevestigd = false;
};
