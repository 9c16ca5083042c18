/*
 * Tallies what a paste did and words it as one message for the user. Refusals come in through
 * Weiger, which counts them and keeps a few distinct reasons; the other fields are public for the
 * pasting code to set. Melding reads the result afterwards and changes nothing.
 */
#include "ui/grid/PlakVerslag.h"

namespace {
// More reasons than this would push the rest of the message out of the status bar.
constexpr qsizetype MaxRedenen = 3;
} // namespace

void TPlakVerslag::Weiger(const QString& reden) {
    ++Geweigerd;
    if (m_redenen.size() < MaxRedenen && !m_redenen.contains(reden))
        m_redenen << reden;
}

QString VerwachteDefinitieIndeling() {
    return QStringLiteral(
        "Een tabel voor de gebouwdefinitie heeft per verdieping 7 regels (deurbreedte, "
        "opp. bovenbordes, opp. middenbordes, trapbreedte, aantrede, aantal traptreden, "
        "scheidingstype) en voor de begane grond 4 (deurbreedte, opp. vloer, deurbreedte "
        "uitgang, scheidingstype), één kolom per trappenhuis, zoals Kopiëren ze schrijft");
}

QString TPlakVerslag::Melding() const {
    QStringList delen;
    if (Geplakt > 0)
        delen << (Geplakt == 1 ? QStringLiteral("1 cel geplakt")
                               : QStringLiteral("%1 cellen geplakt").arg(Geplakt));
    else
        delen << QStringLiteral("Niets geplakt");
    if (Geweigerd > 0) {
        QString redenen = m_redenen.join(QStringLiteral("; "));
        if (Geweigerd > m_redenen.size())
            redenen += QStringLiteral("; enzovoort");
        // The last arg fills the marker that is left: %1 in the singular text, %2 in the plural,
        // where the count has already taken %1.
        delen << (Geweigerd == 1 ? QStringLiteral("1 waarde geweigerd: %1")
                                 : QStringLiteral("%1 waarden geweigerd: %2").arg(Geweigerd))
                     .arg(redenen);
    }
    if (BuitenRaster > 0)
        delen << (BuitenRaster == 1
                      ? QStringLiteral("1 waarde viel buiten het raster")
                      : QStringLiteral("%1 waarden vielen buiten het raster").arg(BuitenRaster));
    if (IndelingPastNiet)
        delen << VerwachteDefinitieIndeling();
    // One part and no pasted cell means that nothing was refused, fell outside the grid or failed
    // to fit the layout.
    if (delen.size() == 1 && Geplakt == 0)
        return QStringLiteral("Niets geplakt: het klembord heeft geen waarden voor deze cellen.");
    return delen.join(QStringLiteral(". ")) + u'.';
}
