// The building section of one scenario: floors as rows (top floor first), stairwells as
// columns, each cell filled with the colour of its verdict, banded with its threat status and
// showing persons and waiting time; below each column the stairwell's evacuation time and
// verdict; a legend. Drawn with QPainter in parts, so that 100 stairwells by 100 layers
// scroll in the window and split over pages in print.
#pragma once

#include "calc/Scenariotoets.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class QPainter;
class TGebouw;
class TScenario;

struct TDoorsnedeCel {
    std::int32_t personen = 0;
    std::uint8_t status = 0;
    std::int32_t wachttijd = 0; // steps
    std::uint8_t voldoet = 0;
    bool pasOp = false;
};

struct TDoorsnedeKolom {
    QString naam;
    int ontruimingstijd = -1; // steps; -1 when not calculated
    int maxOntruimingstijd = 0;
    std::uint8_t voldoet = 0;
};

// A copy of what the section shows, so that it can be painted at any time without the model.
struct TDoorsnedeGegevens {
    QString scenario;
    bool berekend = false;
    TToetsgrondslag grondslag = TToetsgrondslag::Ontruimingstijd;
    std::vector<QString> verdiepingen; // the ground floor first
    std::vector<TDoorsnedeKolom> trappenhuizen;
    std::vector<TDoorsnedeCel> cellen; // stairwell by stairwell, ground floor first

    int AantalVerdiepingen() const { return static_cast<int>(verdiepingen.size()); }
    int AantalTrappenhuizen() const { return static_cast<int>(trappenhuizen.size()); }
    const TDoorsnedeCel& Cel(int trappenhuis, int verdieping) const {
        return cellen[static_cast<size_t>(trappenhuis) * verdiepingen.size() + static_cast<size_t>(verdieping)];
    }
};

TDoorsnedeGegevens DoorsnedeVan(const TGebouw& gebouw, const TScenario& scenario);

// How one cell or footer looks: the fill says the verdict, the band on its left the threat
// status (transparent: none), the lines what it holds.
struct TCelWeergave {
    QColor vulling;
    QColor band;
    QStringList regels;
    // Index in `regels` of the line with the verdict, -1 for none; it is drawn bold.
    int oordeelRegel = -1;
};

TCelWeergave CelWeergave(const TDoorsnedeGegevens& gegevens, int trappenhuis, int verdieping);
TCelWeergave VoetWeergave(const TDoorsnedeGegevens& gegevens, int trappenhuis);

class TDoorsnede {
public:
    // `letter`: text size in pixels of the picture.
    explicit TDoorsnede(TDoorsnedeGegevens gegevens, int letter = 11);

    // A block of stairwells and rows (rows count from the top floor down).
    struct TDeel {
        int eersteTrappenhuis = 0;
        int aantalTrappenhuizen = 0;
        int eersteRij = 0;
        int aantalRijen = 0;
        bool operator==(const TDeel&) const = default;
    };
    TDeel Geheel() const;
    // Parts of at most `ruimte` each, legend included, column groups left to right and within
    // each the rows top to bottom; a single cell larger than `ruimte` still makes a part.
    std::vector<TDeel> Delen(QSize ruimte) const;
    // The size of a part drawn by Teken.
    QSize Grootte(const TDeel& deel) const;
    // Headers, cells, the footers when the part reaches the ground floor, and the legend, with
    // the top-left corner at (0, 0).
    void Teken(QPainter& painter, const TDeel& deel) const;

    // The pieces, for a window that keeps the headers in view while the cells scroll.
    int KopBreedte() const { return m_kopBreedte; }
    int KopHoogte() const { return m_kopHoogte; }
    int CelBreedte() const { return m_celBreedte; }
    int CelHoogte() const { return m_celHoogte; }
    int VoetHoogte() const { return m_voetHoogte; }
    // The legend on one row, and its height when it wraps within `breedte`.
    int LegendaHoogte() const { return m_legendaHoogte; }
    int LegendaBreedte() const;
    int LegendaHoogte(int breedte) const;
    void TekenHoek(QPainter& painter, const QRect& rect) const;
    void TekenKolomkop(QPainter& painter, const QRect& rect, int trappenhuis) const;
    void TekenRijkop(QPainter& painter, const QRect& rect, int rij) const;
    void TekenCel(QPainter& painter, const QRect& rect, int trappenhuis, int rij) const;
    void TekenVoetkop(QPainter& painter, const QRect& rect) const;
    void TekenVoet(QPainter& painter, const QRect& rect, int trappenhuis) const;
    void TekenLegenda(QPainter& painter, const QRect& rect) const;

    const TDoorsnedeGegevens& Gegevens() const { return m_gegevens; }
    // Floor index of a row (row 0 is the top floor).
    int VerdiepingVanRij(int rij) const { return m_gegevens.AantalVerdiepingen() - 1 - rij; }

private:
    void TekenRegels(QPainter& painter, const QRect& rect, const TCelWeergave& weergave,
                     Qt::Alignment uitlijning) const;
    QSize PlaatsLegenda(int breedte, const std::function<void(const QRect&, int)>& plaats) const;

    TDoorsnedeGegevens m_gegevens;
    QFont m_letter;
    QFont m_vet;
    int m_regelhoogte = 0;
    int m_marge = 0;
    int m_kopBreedte = 0;
    int m_kopHoogte = 0;
    int m_celBreedte = 0;
    int m_celHoogte = 0;
    int m_voetHoogte = 0;
    int m_legendaHoogte = 0;
};
