// The page engine on a fixed 300 dpi A4 device: positions are checked on the recorded
// display list in device units.
#include "printing/PrintJob.h"
#include "support/Paginadump.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Drives a TPrintJob against an output that keeps the finished pages, then reads the text, lines
// and regions on them back and compares their positions. JobOpPapier joins the output, the job and
// a text meter for the same device, so expected values come from the same font metrics. A page
// reaches the output only when the job breaks or finishes, so the tests call FormFeed or Finish
// before they look at one. One test swaps in an output that throws, and the last one replays a
// page into an image.
TApparaat Testapparaat() {
    return TApparaat::A4(300);
} // 2480 x 3508 units, 210 x 297 mm

struct JobOpPapier {
    // Must stay declared before job: the job is built on this output and still closes it while
    // being destroyed, and members are destroyed in reverse order.
    TOpnameUitvoer uitvoer{Testapparaat()};
    TPrintJob job{uitvoer};
    TTekstmeter meter{Testapparaat()};

    // Uses at(), so asking for a page that has not been handed on yet throws instead of reading
    // past the end.
    const TPagina& Pagina(size_t i) { return *uitvoer.Paginas().at(i); }
};

// Returns the first exact match, or nullptr. The pointer points into teksten, so a caller that
// reads the item must keep the vector in a variable; passing a temporary will only do for a
// comparison with nullptr.
const TGeplaatsteTekst* Zoek(const std::vector<TGeplaatsteTekst>& teksten, const QString& tekst) {
    for (const auto& t : teksten)
        if (t.tekst == tekst)
            return &t;
    return nullptr;
}

// A printer whose file cannot be opened refuses the first page.
class WeigerendeUitvoer : public IPaginaUitvoer {
public:
    TApparaat Apparaat() const override { return Testapparaat(); }
    void PaginaKlaar(std::unique_ptr<TPagina>) override {
        throw std::runtime_error("het apparaat kan niet getekend worden");
    }
    void Afsluiten() override { ++afgesloten; }
    int afgesloten = 0;
};

TEST(PrintJob, AJobWhoseOutputRefusedAPageEndsWithoutDrawingOnIt) {
    WeigerendeUitvoer uitvoer;
    {
        TPrintJob job(uitvoer);
        // The footer and its rule give the job something it would draw at its end if it still took
        // the refused page for an open one.
        job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("Voet ##");
        job.HeaderFooter().SetRule(TKopVoet::Voet, true);
        job.Write(QStringLiteral("abc"));
        EXPECT_THROW(job.FormFeed(), std::runtime_error);
        // The owner's report gives up here; the job goes out of scope unfinished.
    }
    // Read after the inner block because it is the job's destructor that closes the output,
    // exactly once even after the refusal.
    EXPECT_EQ(uitvoer.afgesloten, 1);
}

TEST(PrintJob, MarginsAreConvertedFromMillimetresWithIntegerDivision) {
    JobOpPapier p;
    // The default margins are 10, 20, 5 and 20 mm. Multiplying before dividing gives 24800 / 210 =
    // 118, 70160 / 297 = 236 and 12400 / 210 = 59 units, with the fraction dropped.
    EXPECT_EQ(p.job.LeftMargin(), 2480 * 10 / 210);
    EXPECT_EQ(p.job.TopMargin(), 3508 * 20 / 297);
    EXPECT_EQ(p.job.RightMargin(), 2480 * 5 / 210);
    EXPECT_EQ(p.job.BottomMargin(), 3508 * 20 / 297);
    EXPECT_EQ(p.job.RightLimit(), 2480 - 59);
    // An empty footer reserves only its 15 units.
    EXPECT_EQ(p.job.BottomLimit(), 3508 - 236 - 15);
}

TEST(PrintJob, LineFeedAndFormFeedMoveThroughLinesAndPages) {
    JobOpPapier p;
    p.job.HeaderFooter().Lines(TKopVoet::Kop) << QStringLiteral("Kop ##");
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("Voet ##");
    p.job.Write(QStringLiteral("abc"));
    // Read after the first Write, since that is what begins the page and places the header; text
    // without a newline leaves Y on its own line.
    const int yNaKop = p.job.Y();
    const int regel = p.job.LineHeight();
    EXPECT_EQ(yNaKop, p.job.TopMargin() + regel) << "the header takes one line of the page";
    p.job.Write(QStringLiteral("\n"));
    EXPECT_EQ(p.job.X(), p.job.LeftMargin());
    EXPECT_EQ(p.job.Y(), yNaKop + regel);
    EXPECT_TRUE(p.uitvoer.Paginas().empty()) << "a page is handed on only when complete";

    p.job.FormFeed();
    ASSERT_EQ(p.uitvoer.Paginas().size(), 1u);
    const auto blad1 = TekstenVan(p.Pagina(0));
    const TGeplaatsteTekst* abc = Zoek(blad1, QStringLiteral("abc"));
    ASSERT_NE(abc, nullptr);
    EXPECT_EQ(abc->x, p.job.LeftMargin());
    // Recorded text carries its baseline as y, while Y() is the top of the line, hence the added
    // ascent.
    EXPECT_EQ(abc->y, yNaKop + p.meter.Ascent(TLetter{}));
    ASSERT_NE(Zoek(blad1, QStringLiteral("Kop 1")), nullptr);
    const TGeplaatsteTekst* voet = Zoek(blad1, QStringLiteral("Voet 1"));
    ASSERT_NE(voet, nullptr);
    // The footer's first line has its top exactly at BottomLimit.
    EXPECT_EQ(voet->y, p.job.BottomLimit() + p.meter.Ascent(TLetter{}));
    EXPECT_EQ(p.job.PageNumber(), 2);

    // Nothing was written on page 2, yet Finish hands it on complete with header and footer.
    p.job.Finish();
    ASSERT_EQ(p.uitvoer.Paginas().size(), 2u);
    const auto blad2 = TekstenVan(p.Pagina(1));
    EXPECT_NE(Zoek(blad2, QStringLiteral("Kop 2")), nullptr);
    EXPECT_NE(Zoek(blad2, QStringLiteral("Voet 2")), nullptr);
}

TEST(PrintJob, LongTextBreaksAtTheLastCharacterThatFitsEvenInAWord) {
    JobOpPapier p;
    // Without a space there is no word boundary to break at, so each break has to fall between two
    // characters.
    const QString woord(200, QLatin1Char('m'));
    p.job.Write(woord);
    p.job.Finish();
    const auto teksten = TekstenVan(p.Pagina(0));
    ASSERT_GE(teksten.size(), 2u);
    const int ruimte = p.job.RightLimit() - p.job.LeftMargin();
    const int perRegel = static_cast<int>(teksten[0].tekst.size());
    // Courier is monospaced: the first line holds exactly the characters that fit.
    EXPECT_LE(p.meter.Breedte(TLetter{}, teksten[0].tekst), ruimte);
    // One more character would be too wide, which shows that the line was not broken too early.
    EXPECT_GT(p.meter.Breedte(TLetter{}, woord.left(perRegel + 1)), ruimte);
    EXPECT_EQ(teksten[1].y - teksten[0].y, p.job.LineHeight());
    QString samen;
    // No header or footer is set, so all the texts on the page are pieces of the word.
    for (const auto& t : teksten)
        samen += t.tekst;
    EXPECT_EQ(samen, woord) << "no character is lost or repeated at a break";
}

TEST(PrintJob, FooterSplitsAtDollarsAndRightAlignsThePageNumberPart) {
    JobOpPapier p;
    // The $$ divides the line and ## becomes the page number, so the recorded items are "A" and "B
    // 1".
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("A$$B ##");
    p.job.WriteLn(QStringLiteral("x"));
    p.job.Finish();
    const auto teksten = TekstenVan(p.Pagina(0));
    const TGeplaatsteTekst* a = Zoek(teksten, QStringLiteral("A"));
    const TGeplaatsteTekst* b = Zoek(teksten, QStringLiteral("B 1"));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->x, p.job.LeftMargin());
    // The item stores its left edge; adding its width in its own font gives the right edge.
    EXPECT_EQ(b->x + p.meter.Breedte(b->letter, b->tekst), p.job.RightLimit());
    EXPECT_EQ(a->y, b->y);
}

TEST(PrintJob, HeaderRuleAndFooterRuleSitAtTheirPlaces) {
    JobOpPapier p;
    p.job.HeaderFooter().Lines(TKopVoet::Kop) << QStringLiteral("Kop");
    p.job.HeaderFooter().SetRule(TKopVoet::Kop, true);
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("Voet");
    p.job.HeaderFooter().SetRule(TKopVoet::Voet, true);
    p.job.WriteLn(QStringLiteral("tekst"));
    const int regel = p.job.LineHeight();
    // The first regel is the header line, the second the line that WriteLn has just completed.
    EXPECT_EQ(p.job.Y(), p.job.TopMargin() + regel + 4 + regel) << "a ruled header adds 4 units";
    p.job.Finish();
    std::vector<TGeplaatsteLijn> lijnen;
    LeesPagina(p.Pagina(0), nullptr, &lijnen);
    // The header rule comes first in the list, as it is drawn when the page begins and the footer
    // rule when it ends.
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(lijnen[0].y1, p.job.TopMargin() + regel);
    EXPECT_EQ(lijnen[1].y1, p.job.BottomLimit() - 12);
    for (const auto& l : lijnen) {
        EXPECT_EQ(l.x1, p.job.LeftMargin());
        EXPECT_EQ(l.x2, p.job.RightLimit());
        EXPECT_EQ(l.breedte, 2);
    }
}

TEST(PrintJob, FooterReserveIsFixedWhenTheFirstPageBegins) {
    JobOpPapier p;
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("voet");
    // Begins the page, which fixes the reserve at one footer line plus 15 units; the line added
    // below must not change it, not even on page 2.
    p.job.WriteLn();
    const int grens = p.job.BottomLimit();
    EXPECT_EQ(grens, 3508 - 236 - (p.meter.Hoogte(TLetter{}) + 15));
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("tweede regel");
    p.job.FormFeed();
    EXPECT_EQ(p.job.BottomLimit(), grens);
}

TEST(PrintJob, LinesLeftCountsWholeLinesOnly) {
    JobOpPapier p;
    p.job.WriteLn();
    const int regel = p.job.LineHeight();
    const int ruimte = 3508 - p.job.Y() - p.job.BottomMargin() - p.job.FooterReserve();
    EXPECT_EQ(p.job.LinesLeft(), ruimte / regel);
    // Writing lines until just before the page breaks leaves the remainder below one line.
    while (p.job.LinesLeft() > 3)
        p.job.WriteLn();
    EXPECT_EQ(p.job.LinesLeft(), 3);
    // Three whole lines left means that the rest is smaller than four line heights.
    EXPECT_LT(3508 - p.job.Y() - p.job.BottomMargin() - p.job.FooterReserve(), 4 * regel);
}

// The lines LinesLeft promises all fit above the footer; one more goes to the top of the
// next page, right below its header.
TEST(PrintJob, LinesLeftLinesFitAndTheNextStartsPageTwo) {
    // With 0 extra the text fills page 1 exactly; with 1 it has one line too many.
    for (const int extra : {0, 1}) {
        SCOPED_TRACE(extra);
        JobOpPapier p;
        p.job.HeaderFooter().Lines(TKopVoet::Kop) << QStringLiteral("Kop");
        p.job.HeaderFooter().SetRule(TKopVoet::Kop, true);
        p.job.HeaderFooter().Lines(TKopVoet::Voet)
            << QStringLiteral("Voet ##") << QStringLiteral("tweede");
        p.job.HeaderFooter().SetRule(TKopVoet::Voet, true);
        // Writing an empty string begins the page without moving down, so Y and LinesLeft below
        // already take the header into account.
        p.job.Write(QString());
        const int bovenaan = p.job.Y();
        const int aantal = p.job.LinesLeft() + extra;
        ASSERT_GT(aantal, 10);
        QStringList regels;
        for (int i = 1; i <= aantal; ++i)
            regels << QStringLiteral("regel %1").arg(i);
        // Joined without a newline at the end, so nothing moves past the last line that fits.
        p.job.Write(regels.join(QLatin1Char('\n')));
        p.job.Finish();

        EXPECT_EQ(p.uitvoer.Paginas().size(), static_cast<size_t>(1 + extra));
        int geschreven = 0;
        for (size_t blad = 0; blad < p.uitvoer.Paginas().size(); ++blad) {
            for (const TGeplaatsteTekst& t : TekstenVan(p.Pagina(blad))) {
                if (!t.tekst.startsWith(QLatin1String("regel ")))
                    continue;
                ++geschreven;
                EXPECT_LE(t.y, p.job.BottomLimit()) << t.tekst.toStdString() << " runs into the footer";
            }
        }
        EXPECT_EQ(geschreven, aantal);
        // The size is checked again because the EXPECT above lets the test run on with a single
        // page.
        if (extra == 1 && p.uitvoer.Paginas().size() == 2) {
            const std::vector<TGeplaatsteTekst> tweede = TekstenVan(p.Pagina(1));
            const TGeplaatsteTekst* eerste = Zoek(tweede, regels.last());
            ASSERT_NE(eerste, nullptr) << "the last line starts page 2";
            EXPECT_EQ(eerste->y, bovenaan + p.meter.Ascent(TLetter{}));
            EXPECT_EQ(Zoek(TekstenVan(p.Pagina(0)), regels.last()), nullptr);
            // The line before the last, at index aantal - 2, is still on page 1.
            EXPECT_NE(Zoek(TekstenVan(p.Pagina(0)), regels[aantal - 2]), nullptr);
        }
    }
}

TEST(PrintJob, ReserveRegionTakesTheRestOrBreaksThePageFirst) {
    JobOpPapier p;
    p.job.WriteLn(QStringLiteral("eerste"));
    const int y = p.job.Y();
    auto [w0, h0] = p.job.SpaceLeft();
    // Zero for height and width, in that order, asks for all the space that is left.
    auto alles = p.job.ReserveRegion(TPrintJob::TRegionKind::FromX, 0.0, 0.0);
    EXPECT_EQ(alles.height, h0);
    EXPECT_EQ(alles.width, w0);
    // The position moves down by the full height when the region is reserved, before EndRegion.
    EXPECT_EQ(p.job.Y(), y + h0);
    p.job.EndRegion();
    EXPECT_EQ(p.job.PageNumber(), 1);

    // 5 cm more than is left: first a new page, then the region at the top of it.
    auto groot = p.job.ReserveRegion(TPrintJob::TRegionKind::FromX, 5.0, 2.0);
    // The first region used up page 1 without breaking it, so the 5 cm can only go on the next
    // page.
    EXPECT_EQ(p.job.PageNumber(), 2);
    EXPECT_EQ(groot.height, p.job.Apparaat().CmNaarY(5.0));
    EXPECT_EQ(groot.width, p.job.Apparaat().CmNaarX(2.0));
    EXPECT_EQ(p.job.Y(), p.job.TopMargin() + p.job.Apparaat().CmNaarY(5.0));
    p.job.EndRegion();
}

TEST(PrintJob, RegionKindsPlaceTheOriginRightCentredOrAtX) {
    struct Geval {
        TPrintJob::TRegionKind kind;
        int verwachtLinks; // with a 2.0 cm region on a fresh line
    };
    const TApparaat a = Testapparaat();
    const int breedte = a.CmNaarX(2.0);
    // With links 118, rechts 2421 and a width of 236, the origins are 2421 - 236 = 2185 against
    // the right limit, 118 + 2067 / 2 = 1151 centred, and 118 from X.
    const int links = a.MmNaarX(10), rechts = a.breedte - a.MmNaarX(5);
    using K = TPrintJob::TRegionKind;
    for (const Geval& g : {Geval{K::AgainstRightLimit, rechts - breedte},
                           Geval{K::Centred, links + (rechts - links - breedte) / 2}, Geval{K::FromX, links}}) {
        JobOpPapier p;
        // Puts the job at the left margin of a fresh line, which is where FromX takes its origin.
        p.job.EnsureStarted();
        p.job.ReserveRegion(g.kind, 1.0, 2.0);
        p.job.EndRegion();
        p.job.Finish();
        const auto& items = p.Pagina(0).Items();
        // A region is recorded as a shift to its origin followed directly by its clip; this looks
        // up the first shift on the page.
        auto it = std::find_if(items.begin(), items.end(),
                               [](const auto& i) { return i.soort == TPagina::TSoort::Verschuif; });
        ASSERT_NE(it, items.end());
        EXPECT_EQ(it->x1, g.verwachtLinks) << "kind " << static_cast<int>(g.kind);
        const auto knip = std::next(it);
        ASSERT_EQ(knip->soort, TPagina::TSoort::Knip);
        // The clip is one unit wider than the region itself.
        EXPECT_EQ(knip->x2, breedte + 1);
    }
}

TEST(PrintJob, PageBreaksAreIgnoredInsideAnOverlongFooter) {
    JobOpPapier p;
    p.job.WriteLn(QStringLiteral("x"));
    // Added after the first page began, so the footer no longer fits above the bottom margin.
    QStringList& voet = p.job.HeaderFooter().Lines(TKopVoet::Voet);
    for (int i = 0; i < 300; ++i)
        voet << QStringLiteral("regel %1").arg(i);
    // Printing these 300 footer lines runs past the bottom limit. If that broke the page, the new
    // break would print the footer again and so on; two pages in all shows that it does not.
    p.job.FormFeed();
    p.job.Finish();
    EXPECT_EQ(p.uitvoer.Paginas().size(), 2u)
        << "the footer runs off the page instead of recursing";
}

TEST(PrintJob, PreviewBoxIsTheWholePrintableAreaFooterIncluded) {
    JobOpPapier p;
    p.job.HeaderFooter().Lines(TKopVoet::Voet) << QStringLiteral("voet");
    p.job.EnsureStarted();
    const auto [breedte, hoogte] = p.job.PreviewBox();
    // Neither margins nor footer are taken off: the box is the full device size.
    EXPECT_EQ(breedte, 2480);
    EXPECT_EQ(hoogte, 3508);
}

TEST(PrintJob, ReplayDrawsThePageOntoAPainter) {
    JobOpPapier p;
    p.job.WriteLn(QStringLiteral("Zichtbaar"));
    p.job.Finish();
    // A quarter of the page in each direction, 620 x 877 pixels, with a matching resolution of 75
    // dpi, or 750000 / 254 = 2952 dots per metre.
    QImage beeld(2480 / 4, 3508 / 4, QImage::Format_RGB32);
    beeld.fill(Qt::white);
    beeld.setDotsPerMeterX(300 / 4 * 10000 / 254);
    beeld.setDotsPerMeterY(300 / 4 * 10000 / 254);
    QPainter painter(&beeld);
    // The page is recorded in 300 dpi units, so the painter scales them down to the image.
    painter.scale(0.25, 0.25);
    p.Pagina(0).Speel(painter);
    painter.end();
    // Counts dark pixels in the top 109 rows and left 310 columns. The text line starts at about
    // row 236 / 4 = 59 and column 118 / 4 = 29, well inside that area.
    int donker = 0;
    for (int y = 0; y < beeld.height() / 8; ++y)
        for (int x = 0; x < beeld.width() / 2; ++x)
            donker += qGray(beeld.pixel(x, y)) < 128;
    EXPECT_GT(donker, 20) << "the text appears near the top left of the page";
}

} // namespace
