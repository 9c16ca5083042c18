// What a paste into the stair-floor grid did, for the status bar: the cells that took their
// values, every value refused with its reason, what fell beyond the grid, and the layout the
// definition cells expect when a table did not fit it.
#pragma once

#include <QString>
#include <QStringList>

struct TPlakVerslag {
    int Geplakt = 0;
    int Geweigerd = 0;
    long long BuitenRaster = 0;
    bool IndelingPastNiet = false;

    void Weiger(const QString& reden);
    // "2 cellen geplakt. 2 waarden geweigerd: abc is geen geheel getal; 99999 is meer dan 9999."
    QString Melding() const;

private:
    QStringList m_redenen;
};

// The layout of a spreadsheet's table of definition values, as Kopiëren writes it.
QString VerwachteDefinitieIndeling();
