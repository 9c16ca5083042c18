// The printer a job lays out for: its printable area in device units and in millimetres and
// its resolution, with the text measurement on that resolution. Layout never needs the real
// device, so tests lay out for a fixed resolution and a PDF for 1200 dpi.
#pragma once

#include "printing/Pagina.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include <memory>
#include <vector>

class QPagedPaintDevice;

struct TApparaat {
    int breedte = 0;   // printable width in device units
    int hoogte = 0;    // printable height in device units
    int breedteMm = 0; // printable width in whole millimetres
    int hoogteMm = 0;  // printable height in whole millimetres
    int dpiX = 0;
    int dpiY = 0;

    // A4 portrait without unprintable border at the given resolution: the sheet the tests lay
    // the report out on.
    static TApparaat A4(int dpi);
    // The paint rectangle of a printer or PDF writer.
    static TApparaat Van(const QPagedPaintDevice& apparaat);

    // Conversions of the page engine: margins in millimetres truncated, region sizes in
    // centimetres to the nearest unit (halves to even), and back to centimetres.
    int MmNaarX(int mm) const;
    int MmNaarY(int mm) const;
    int CmNaarX(double cm) const;
    int CmNaarY(double cm) const;
    double XNaarCm(int eenheden) const;
    double YNaarCm(int eenheden) const;
};

// Text measurement in device units of one device, with the metrics of each font kept.
class TTekstmeter {
public:
    explicit TTekstmeter(const TApparaat& apparaat);
    ~TTekstmeter();
    TTekstmeter(const TTekstmeter&) = delete;
    TTekstmeter& operator=(const TTekstmeter&) = delete;

    // Text height (ascent + descent) and ascent, whole device units.
    int Hoogte(const TLetter& letter);
    int Ascent(const TLetter& letter);
    // Advance width of a text, whole device units.
    int Breedte(const TLetter& letter, const QString& tekst);
    // Number of leading characters of the text whose width is at most `ruimte`.
    int PastIn(const TLetter& letter, const QString& tekst, int ruimte);

private:
    const QFontMetricsF& Metriek(const TLetter& letter);

    // A paint device that only reports the resolution, as QFontMetricsF needs.
    class TMeetvlak : public QPaintDevice {
    public:
        explicit TMeetvlak(const TApparaat& a) : m_a(a) {}
        QPaintEngine* paintEngine() const override { return nullptr; }

    protected:
        int metric(PaintDeviceMetric m) const override;

    private:
        TApparaat m_a;
    };

    TMeetvlak m_vlak;
    std::vector<std::pair<TLetter, std::unique_ptr<QFontMetricsF>>> m_metrieken;
    int m_laatste = -1;
};
