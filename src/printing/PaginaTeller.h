// Counts the pages on their way to an output: for a progress window, for the number a PDF
// reports, and to pass on only the pages a printer is to print.
#pragma once

#include "printing/PrintJob.h"

#include <QPageRanges>

#include <functional>

class TPaginaTeller : public IPaginaUitvoer {
public:
    // `gemeld`, when given, hears the number of each page once it went on; with `bereik` not
    // empty only the pages in it go on (all are counted).
    explicit TPaginaTeller(IPaginaUitvoer& doel, std::function<void(int pagina)> gemeld = {},
                           QPageRanges bereik = {});

    TApparaat Apparaat() const override { return m_doel.Apparaat(); }
    void PaginaKlaar(std::unique_ptr<TPagina> pagina) override;
    void Afsluiten() override { m_doel.Afsluiten(); }

    int Aantal() const { return m_aantal; }

private:
    IPaginaUitvoer& m_doel;
    std::function<void(int)> m_gemeld;
    QPageRanges m_bereik;
    int m_aantal = 0;
};
