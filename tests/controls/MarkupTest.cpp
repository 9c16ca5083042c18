// The cell mark-up: what the parser makes of the subset the grids write, and where the
// painter puts right-aligned and indented text.
#include "controls/Markup.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

struct TParseGeval {
    const char* Markup;
    const char* Platte; // lines joined with "\n"
};

class MarkupParse : public testing::TestWithParam<TParseGeval> {};

TEST_P(MarkupParse, GeeftDeZichtbareRegels) {
    EXPECT_EQ(TMarkup::Parse(QString::fromUtf8(GetParam().Markup)).PlatteTekst(),
              QString::fromUtf8(GetParam().Platte));
}

// An indent counts as one space in the plain text, but not as a second one: "Deurbreedte " already
// ends in a space and keeps just that, while "Wachttijd" gets one added. A <BR> at the end leaves
// an empty last line, whereas </p> at the end adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Gevallen, MarkupParse,
    testing::Values(TParseGeval{"<b>Gebouw</b><BR>NEN 6089 bijlage E kolom",
                                "Gebouw\nNEN 6089 bijlage E kolom"},
                    // A paragraph that starts on an empty line adds no line of its own.
                    TParseGeval{"<b>T 1</b><BR><p align=\"right\">A<BR>15:00</p>", "T 1\nA\n15:00"},
                    TParseGeval{"<p align=\"right\"><BR>0,90<BR>Geen</p>", "\n0,90\nGeen"},
                    TParseGeval{"=&lt; 1 &amp; &gt;", "=< 1 & >"},
                    // A "<" that starts no known tag is text: names and comparisons stay readable.
                    TParseGeval{"A<B en <x> > 1", "A<B en <x> > 1"},
                    TParseGeval{"<b>A<b</b>", "A<b"},
                    TParseGeval{"Deurbreedte <IND x=\"115\">[m]", "Deurbreedte [m]"},
                    TParseGeval{"Wachttijd<IND x=\"85\">[min.]<BR>", "Wachttijd [min.]\n"},
                    TParseGeval{"", ""}));

// A run is a stretch of text in one style, so a new one begins where the weight or the colour
// changes. The second line gives "rood ", "vet" and "groen".
TEST(Markup, StijlenPerRun) {
    const TMarkup m = TMarkup::Parse(
        QStringLiteral("<b>Kop</b> gewoon<BR><font color=\"clRed\">rood <b>vet</b></font><font "
                       "color=\"#00CA00\">groen</font>"
                       "<BR><font color=\"clgray\">12<font color=\"onbekend\">x</font></font>"));
    // The counts are asserted, not expected, because the indexing below would go out of range on a
    // shorter result.
    ASSERT_EQ(m.Regels().size(), 3u);
    const auto& r0 = m.Regels()[0].Runs;
    ASSERT_EQ(r0.size(), 2u);
    EXPECT_TRUE(r0[0].Vet);
    EXPECT_FALSE(r0[1].Vet);
    const auto& r1 = m.Regels()[1].Runs;
    ASSERT_EQ(r1.size(), 3u);
    EXPECT_EQ(r1[0].Kleur, QColor(255, 0, 0));
    EXPECT_FALSE(r1[0].Vet);
    // Bold inside a font tag changes the weight alone; the red of the surrounding tag stays in
    // force.
    EXPECT_EQ(r1[1].Kleur, QColor(255, 0, 0));
    EXPECT_TRUE(r1[1].Vet);
    EXPECT_EQ(r1[2].Kleur, QColor(0x00, 0xCA, 0x00));
    QPalette palet;
    palet.setColor(QPalette::Text, QColor(1, 2, 3));
    // System colour names are looked up in the palette given to Parse, so the run already holds
    // the final colour before anything is painted.
    const TMarkup venster =
        TMarkup::Parse(QStringLiteral("<font color=\"clWindowText\">n.v.t.</font>"), palet);
    EXPECT_EQ(venster.Regels()[0].Runs[0].Kleur, QColor(1, 2, 3));
    const auto& r2 = m.Regels()[2].Runs;
    // The unknown colour changes nothing, so "12" and "x" stay together in a single run instead of
    // becoming two equal ones.
    ASSERT_EQ(r2.size(), 1u) << "an unknown colour keeps the colour in force";
    EXPECT_EQ(r2[0].Kleur, QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(r2[0].Tekst, QStringLiteral("12x"));
}

TEST(Markup, AlineaUitlijningEnInspringing) {
    const TMarkup m = TMarkup::Parse(QStringLiteral(
        "<b>Verdieping 1</b><BR>Deurbreedte <IND x=\"115\">[m]<BR><p align=\"right\">0,90</p>na"));
    // The four lines are the heading, the width with its unit, the right-aligned 0,90 and "na",
    // which starts a line of its own because </p> ends the one before it.
    ASSERT_EQ(m.Regels().size(), 4u);
    EXPECT_FALSE(m.Regels()[1].Rechts);
    ASSERT_EQ(m.Regels()[1].Runs.size(), 2u);
    // The indent belongs to the run that follows the tag, not to the text in front of it.
    EXPECT_EQ(m.Regels()[1].Runs[1].Inspringing, 115);
    EXPECT_TRUE(m.Regels()[2].Rechts);
    EXPECT_FALSE(m.Regels()[3].Rechts) << "after </p> the text is left-aligned again";
}

// The leftmost and rightmost columns holding ink of a colour in a painted image.
std::pair<int, int> InktBereik(const QImage& beeld, QRgb kleur) {
    // These start values are returned when no pixel has the colour, so callers test that the right
    // column is at least 0 before judging positions. The comparison is exact, so blended edge
    // pixels do not count.
    int links = beeld.width();
    int rechts = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixel(x, y) == kleur) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    return {links, rechts};
}

// Paints mark-up on a white image 40 pixels high. The font size is set in pixels, to be
// independent of the screen resolution, and antialiasing is off so that the ink has exactly the
// colour asked for.
QImage Teken(const QString& markup, int breedte = 200) {
    QImage beeld(breedte, 40, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    QPainter painter(&beeld);
    QFont font;
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    TMarkup::Parse(markup).Teken(painter, QRectF(0, 0, breedte, 40), font, Qt::black);
    return beeld;
}

TEST(Markup, RechtsUitgelijndeRegelEindigtBijDeRechterrand) {
    const auto [links, rechts] = InktBereik(
        Teken(QStringLiteral("<p align=\"right\"><font color=\"#0000FF\">123</font></p>")),
        qRgb(0, 0, 255));
    ASSERT_GE(rechts, 0);
    // For an image 200 wide the last ink must fall in columns 194 to 199, which leaves room for
    // the margin and the blank edge of the last digit.
    EXPECT_GE(rechts, 200 - 2 - 4);
    EXPECT_LE(rechts, 200 - 1);
    // A line that is stretched or starts at the left would also end near the right edge; this
    // rules that out.
    EXPECT_GT(links, 150);
}

TEST(Markup, InspringingZetDeTekstOpDeGevraagdePositie) {
    const auto [links, rechts] =
        InktBereik(Teken(QStringLiteral("ab<IND x=\"115\"><font color=\"#0000FF\">[m]</font>")),
                   qRgb(0, 0, 255));
    ASSERT_GE(rechts, 0);
    EXPECT_GE(links, 115);
    EXPECT_LE(links, 118);
}

TEST(Markup, GrootteTeltRegelsEnBreedsteRegel) {
    QFont font;
    font.setPixelSize(11);
    const QSizeF een = TMarkup::Parse(QStringLiteral("kort")).Grootte(font);
    const QSizeF drie =
        TMarkup::Parse(QStringLiteral("kort<BR>een veel langere regel<BR>")).Grootte(font);
    EXPECT_GT(drie.width(), een.width());
    // The margin is added once above and once below, not per line, so it is taken off before
    // comparing. The second text has three lines because its last <BR> leaves an empty one.
    EXPECT_NEAR(drie.height() - 2 * TMarkup::Marge, 3 * (een.height() - 2 * TMarkup::Marge), 0.01);
    const QSizeF inspringing = TMarkup::Parse(QStringLiteral("a<IND x=\"115\">b")).Grootte(font);
    EXPECT_GT(inspringing.width(), 115);
}

// A line too long for its cell ends in "...", as a list shows a cut-off name, not in half a
// letter at the edge.
TEST(Markup, TeLangeRegelEindigtOpEenBeletselteken) {
    const QString naam = QStringLiteral("Scenario met een heel lange naam");
    const int breedte = 90;
    QFont font;
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    QFont vet = font;
    vet.setBold(true);
    const QFontMetricsF maat(font);
    // The name has to be wider than the cell, or nothing would be cut off and the test would prove
    // nothing.
    ASSERT_GT(maat.horizontalAdvance(naam), breedte);

    QImage verwacht(breedte, 40, QImage::Format_RGB32);
    verwacht.fill(Qt::white);
    {
        // The inner scope ends the painter before the image is compared.
        QPainter painter(&verwacht);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The images are compared pixel by pixel, so the expected one needs the painter's own
        // baseline: the larger of the normal and the bold ascent, even though this text has no
        // bold.
        const qreal basislijn = std::max(maat.ascent(), QFontMetricsF(vet).ascent());
        painter.drawText(QPointF(TMarkup::Marge, TMarkup::Marge + basislijn),
                         maat.elidedText(naam, Qt::ElideRight, breedte - 2 * TMarkup::Marge));
    }
    EXPECT_TRUE(Teken(naam, breedte) == verwacht);
    // A short text must give a different image, which shows that the match above is not one of two
    // blank pictures.
    EXPECT_TRUE(Teken(QStringLiteral("kort"), breedte) != verwacht);
}

} // namespace
