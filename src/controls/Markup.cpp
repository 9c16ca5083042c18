/*
 * Parses a small HTML-like mark-up into lines of runs, each run with one weight and one colour,
 * and then measures those lines, draws them or flattens them to plain text. The parser reads the
 * text once: a tag only changes the current state (bold depth, colour stack, alignment, pending
 * indent), and each character is stored under the state of that moment. What is no known tag or
 * entity stays in the text as typed. Measuring and drawing have to follow the same rules for line
 * height, margins and indents, or a cell sized by Grootte would not fit what Teken puts in it.
 */
#include "controls/Markup.h"

#include "controls/Kleuren.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Finds the first attribute of that name, in any letter case. Of groups 2 to 4 (double quotes,
// single quotes, none) only the one that matched has a start position, so an attribute with an
// empty quoted value counts as found. Gives an empty string when the attribute is absent.
QString AttribuutWaarde(const QString& tag, const QString& naam) {
    static const QRegularExpression patroon(
        QStringLiteral(R"re((\w+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"));
    auto it = patroon.globalMatch(tag);
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(1).compare(naam, Qt::CaseInsensitive) == 0) {
            for (int i = 2; i <= 4; ++i)
                if (m.capturedStart(i) >= 0)
                    return m.captured(i);
        }
    }
    return {};
}

// Serves for one text: Parse moves the lines out at its end. The palette is held by reference and
// must outlive the parser. The constructor opens the first line, so Regel has a line to return,
// and empty text still yields one line.
class TParser {
public:
    explicit TParser(const QPalette& palet) : m_palet(palet) { NieuweRegel(); }

    std::vector<TMarkupRegel> Parse(const QString& tekst) {
        const int lengte = static_cast<int>(tekst.size());
        int i = 0;
        while (i < lengte) {
            const QChar c = tekst[i];
            if (c == u'<') {
                const int einde = tekst.indexOf(u'>', i + 1);
                const QString inhoud = einde > i ? tekst.mid(i + 1, einde - i - 1) : QString();
                // A "<" opens a tag only if a ">" follows, no second "<" lies between them and
                // VerwerkTag knows the name. In "a < b" followed by a real tag, the first "<"
                // fails on the second one and is kept as a character.
                if (einde > i && !inhoud.contains(u'<') && VerwerkTag(inhoud)) {
                    i = einde + 1;
                    continue;
                }
            } else if (c == u'&') {
                const int einde = tekst.indexOf(u';', i + 1);
                // The limit allows five characters between "&" and ";", enough for the names
                // below, and keeps a loose "&" from pairing with a semicolon further on. An
                // unknown name stays in the text as typed.
                if (einde > i && einde - i <= 6) {
                    const QString entiteit = tekst.mid(i + 1, einde - i - 1).toLower();
                    QChar teken;
                    if (entiteit == u"lt")
                        teken = u'<';
                    else if (entiteit == u"gt")
                        teken = u'>';
                    else if (entiteit == u"amp")
                        teken = u'&';
                    else if (entiteit == u"quot")
                        teken = u'"';
                    else if (entiteit == u"nbsp")
                        teken = u' ';
                    if (!teken.isNull()) {
                        VoegToe(teken);
                        i = einde + 1;
                        continue;
                    }
                }
            } else if (c == u'\r' || c == u'\n') {
                VoegToe(u' ');
                ++i;
                continue;
            }
            VoegToe(c);
            ++i;
        }
        // A trailing empty line (text ending in <BR>) still takes its room, as in a cell.
        return std::move(m_regels);
    }

private:
    TMarkupRegel& Regel() { return m_regels.back(); }

    bool RegelIsLeeg() const {
        for (const TMarkupRun& run : m_regels.back().Runs)
            if (!run.Tekst.isEmpty())
                return false;
        return true;
    }

    void NieuweRegel() {
        TMarkupRegel regel;
        regel.Rechts = m_rechts;
        regel.InAlinea = m_inAlinea;
        m_regels.push_back(std::move(regel));
        // An indent counts only for the line it was given on; one with no text after it is dropped
        // here.
        m_inspringing = -1;
    }

    void VoegToe(QChar teken) {
        if (m_regelAfgesloten) {
            NieuweRegel();
            m_regelAfgesloten = false;
        }
        const QColor kleur = m_kleuren.empty() ? QColor() : m_kleuren.back();
        const bool vet = m_vet > 0;
        auto& runs = Regel().Runs;
        // A character joins the last run while weight and colour stay the same. A pending indent
        // forces a new run, because a position belongs to the start of a run.
        if (m_inspringing < 0 && !runs.empty() && runs.back().Vet == vet &&
            runs.back().Kleur == kleur) {
            runs.back().Tekst.append(teken);
            return;
        }
        TMarkupRun run;
        run.Tekst = QString(teken);
        run.Vet = vet;
        run.Kleur = kleur;
        run.Inspringing = m_inspringing;
        m_inspringing = -1;
        runs.push_back(std::move(run));
    }

    // Returns false for a tag it does not handle, which makes the caller show it as text. That
    // includes closing br and ind tags.
    bool VerwerkTag(const QString& inhoud) {
        const QString tag = inhoud.trimmed();
        const bool sluit = tag.startsWith(u'/');
        int begin = sluit ? 1 : 0;
        int einde = begin;
        while (einde < tag.size() && tag[einde].isLetter())
            ++einde;
        const QString naam = tag.mid(begin, einde - begin).toLower();
        if (naam == u"b" || naam == u"strong") {
            // A depth rather than a flag, so that nested b and strong tags close one at a time; a
            // stray closing tag cannot take it below 0.
            m_vet = sluit ? std::max(0, m_vet - 1) : m_vet + 1;
        } else if (naam == u"br" && !sluit) {
            // After a closed paragraph the break itself opens the next line; if the mark stayed
            // set, the next character would add another one.
            m_regelAfgesloten = false;
            NieuweRegel();
        } else if (naam == u"p") {
            // A paragraph starts on a line of its own; its end closes the line only when
            // more follows, so "...</p>" at the end of a cell adds no empty line.
            if (!sluit && (m_regelAfgesloten || !RegelIsLeeg()))
                NieuweRegel();
            m_regelAfgesloten = sluit && !RegelIsLeeg();
            m_inAlinea = !sluit;
            m_rechts = !sluit && AttribuutWaarde(tag, QStringLiteral("align"))
                                         .compare(u"right", Qt::CaseInsensitive) == 0;
            // An opening p sets the line it starts on, which NieuweRegel made with the old
            // alignment. A line just closed is left alone: m_rechts is false by now and would undo
            // its right alignment.
            if (!m_regelAfgesloten) {
                Regel().Rechts = m_rechts;
                Regel().InAlinea = m_inAlinea;
            }
        } else if (naam == u"font") {
            if (sluit) {
                if (!m_kleuren.empty())
                    m_kleuren.pop_back();
            } else {
                const QColor kleur =
                    KleurVanNaam(AttribuutWaarde(tag, QStringLiteral("color")).trimmed(), m_palet);
                // Pushed even when the colour is unknown, because each closing tag takes one entry
                // off; the entry then repeats the surrounding colour.
                m_kleuren.push_back(
                    kleur.isValid() ? kleur : (m_kleuren.empty() ? QColor() : m_kleuren.back()));
            }
        } else if (naam == u"ind" && !sluit) {
            bool ok = false;
            // A negative or unreadable position is ignored, but the tag itself still disappears
            // from the text.
            const int x = AttribuutWaarde(tag, QStringLiteral("x")).toInt(&ok);
            if (ok && x >= 0)
                m_inspringing = x;
        } else {
            return false;
        }
        return true;
    }

    const QPalette& m_palet;
    std::vector<TMarkupRegel> m_regels;
    std::vector<QColor> m_kleuren;
    int m_vet = 0;
    bool m_rechts = false;
    bool m_inAlinea = false;
    // Set when a paragraph has ended and the next character must open a new line.
    bool m_regelAfgesloten = false;
    // Position for the next run; -1 means none is pending, as 0 is a real position.
    int m_inspringing = -1;
};

QFont VetteVersie(const QFont& font) {
    QFont vet = font;
    vet.setBold(true);
    return vet;
}

// Width of a line laid out from x = Marge; indents place a run at their own position, but
// never back over text already written.
qreal Regelbreedte(const TMarkupRegel& regel, const QFontMetricsF& normaal,
                   const QFontMetricsF& vet, bool alleVet, bool rechts) {
    // Indents count from the left edge of the cell, margin included, so x starts at Marge and the
    // margin is taken off at the end. They are skipped for right-aligned text, which has no fixed
    // left start.
    qreal x = TMarkup::Marge;
    for (const TMarkupRun& run : regel.Runs) {
        if (run.Inspringing >= 0 && !rechts)
            x = std::max(x, static_cast<qreal>(run.Inspringing));
        x += (run.Vet || alleVet ? vet : normaal).horizontalAdvance(run.Tekst);
    }
    return x - TMarkup::Marge;
}

} // namespace

TMarkup TMarkup::Parse(const QString& markup, const QPalette& palet) {
    TMarkup resultaat;
    TParser parser(palet);
    resultaat.m_regels = parser.Parse(markup);
    return resultaat;
}

QString TMarkup::PlatteTekst() const {
    QStringList regels;
    for (const TMarkupRegel& regel : m_regels) {
        QString tekst;
        for (const TMarkupRun& run : regel.Runs) {
            // A space stands in for the gap an indent makes on screen, so that two columns do not
            // run together as one word.
            if (run.Inspringing >= 0 && !tekst.isEmpty() && !tekst.endsWith(u' '))
                tekst.append(u' ');
            tekst.append(run.Tekst);
        }
        regels.append(tekst);
    }
    return regels.join(u'\n');
}

QSizeF TMarkup::Grootte(const QFont& font) const {
    const QFontMetricsF normaal(font);
    const QFontMetricsF vet(VetteVersie(font));
    qreal breedte = 0;
    for (const TMarkupRegel& regel : m_regels)
        breedte = std::max(breedte, Regelbreedte(regel, normaal, vet, false, regel.Rechts));
    // The taller of the two fonts sets the height of each line, bold or not; Teken steps down by
    // the same amount.
    const qreal regelhoogte = std::max(normaal.height(), vet.height());
    return {breedte + 2 * Marge, regelhoogte * static_cast<qreal>(m_regels.size()) + 2 * Marge};
}

void TMarkup::Teken(QPainter& painter, const QRectF& rechthoek, const QFont& font,
                    const QColor& tekstkleur, bool alleVet, bool rechts) const {
    const QFont vetFont = VetteVersie(font);
    const QFontMetricsF normaal(font);
    const QFontMetricsF vet(vetFont);
    const qreal regelhoogte = std::max(normaal.height(), vet.height());
    // One baseline for both weights, so that normal and bold runs on a line stand level.
    const qreal basislijn = std::max(normaal.ascent(), vet.ascent());

    painter.save();
    // Narrows the clip the caller had set instead of replacing it; restore at the end brings it
    // back.
    painter.setClipRect(rechthoek, Qt::IntersectClip);
    qreal y = rechthoek.top() + Marge;
    for (const TMarkupRegel& regel : m_regels) {
        if (y > rechthoek.bottom())
            break;
        // A line inside a p tag decides for itself: without align="right" it is drawn left even
        // when the caller asks for right.
        const bool regelRechts = regel.Rechts || (!regel.InAlinea && rechts);
        qreal x = rechthoek.left() + Marge;
        // Measured without indents, as the loop below skips them too; otherwise the text would not
        // end at the margin.
        if (regelRechts)
            x = rechthoek.right() - Marge - Regelbreedte(regel, normaal, vet, alleVet, true);
        const qreal rechtsRand = rechthoek.right() - Marge;
        for (const TMarkupRun& run : regel.Runs) {
            if (run.Inspringing >= 0 && !regelRechts)
                x = std::max(x, rechthoek.left() + run.Inspringing);
            const bool isVet = run.Vet || alleVet;
            const QFontMetricsF& maat = isVet ? vet : normaal;
            painter.setFont(isVet ? vetFont : font);
            painter.setPen(run.Kleur.isValid() ? run.Kleur : tekstkleur);
            const qreal breedte = maat.horizontalAdvance(run.Tekst);
            // A line too long for its cell ends in "..." rather than in half a letter, so a
            // cut-off name reads as one.
            if (!regelRechts && x + breedte > rechtsRand + 0.5) {
                // An indent can put x past the right edge, hence the floor of 0 for the width
                // left. Right-aligned lines do not come here: what is too long runs out on the
                // left and is clipped.
                painter.drawText(QPointF(x, y + basislijn),
                                 maat.elidedText(run.Tekst, Qt::ElideRight,
                                                 std::max<qreal>(0.0, rechtsRand - x)));
                // Later runs of this line would land on or after the dots, so they are dropped;
                // the next line still follows.
                break;
            }
            painter.drawText(QPointF(x, y + basislijn), run.Tekst);
            x += breedte;
        }
        y += regelhoogte;
    }
    painter.restore();
}
