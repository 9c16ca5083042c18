/*
 * Numbers pages from 1; a page outside the range is released undrawn but still counted and
 * reported, so the reported numbers stay consecutive.
 */
#include "printing/PaginaTeller.h"

TPaginaTeller::TPaginaTeller(IPaginaUitvoer& doel, std::function<void(int)> gemeld,
                             QPageRanges bereik)
    : m_doel(doel), m_gemeld(std::move(gemeld)), m_bereik(std::move(bereik)) {}

void TPaginaTeller::PaginaKlaar(std::unique_ptr<TPagina> pagina) {
    const int nummer = ++m_aantal;
    if (m_bereik.isEmpty() || m_bereik.contains(nummer))
        m_doel.PaginaKlaar(std::move(pagina));
    if (m_gemeld)
        m_gemeld(nummer);
}
