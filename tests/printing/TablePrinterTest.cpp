// Table printing on a fixed 300 dpi A4 device, checked on the recorded display list.
#include "printing/TablePrinter.h"
#include "printing/PrintJob.h"
#include "printing/PrintTableData.h"
#include "support/Paginadump.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Prints small tables through a TPrintJob and checks where their texts and grid lines end up on
// the recorded pages. Tabel builds a table with known font, insets and alignment, PrintTable lays
// it out, and Paginas finishes the job and returns the pages, on which Vind looks up cell texts by
// page and position. Expected row heights and widths are computed with the same text meter and
// device conversions. Paginas therefore has to come after the last print call of a test.
struct JobOpPapier {
    TOpnameUitvoer uitvoer{TApparaat::A4(300)};
    TPrintJob job{uitvoer};
    TTekstmeter meter{TApparaat::A4(300)};

    const std::vector<std::unique_ptr<TPagina>>& Paginas() {
        job.Finish();
        return uitvoer.Paginas();
    }
};

const TLetter Arial7{QStringLiteral("Arial"), 7.0, false};

TPrintTableData Tabel(const std::vector<double>& breedtes, bool grid = false) {
    TPrintTableData t;
    t.SetColumnWidths(breedtes);
    // Set explicitly because columns that the table adds by itself are right aligned, and the x of
    // a text would then depend on its width.
    t.SetAlignments(std::vector<TPrintAlignment>(breedtes.size(), TPrintAlignment::paLeft));
    t.SetGrid(grid);
    t.SetFont(Arial7);
    t.SetHorizontalInset(0.2);
    t.SetVerticalInset(0.2);
    return t;
}

// Page index and text item of each occurrence of a text.
// With `begin`, texts that start with the text (a wrapped line holds several words).
std::vector<std::pair<size_t, TGeplaatsteTekst>>
Vind(const std::vector<std::unique_ptr<TPagina>>& paginas, const QString& tekst,
     bool begin = false) {
    std::vector<std::pair<size_t, TGeplaatsteTekst>> gevonden;
    // Results come in page order. A prefix match needs a space after the text, so "w1" finds a
    // line "w1 w2" but not one that starts with "w10".
    for (size_t p = 0; p < paginas.size(); ++p)
        for (const auto& t : TekstenVan(*paginas[p]))
            if (t.tekst == tekst || (begin && t.tekst.startsWith(tekst + QLatin1Char(' '))))
                gevonden.emplace_back(p, t);
    return gevonden;
}

TEST(PrintTableData, RowsAndColumnsOnlyGrowWithDefaultsForNewColumns) {
    TPrintTableData t;
    t.AddRow({QStringLiteral("a"), QStringLiteral("b")});
    t.AddRow({QStringLiteral("c")});
    EXPECT_EQ(t.ColumnCount(), 2);
    // Row 1 was given one cell, but reads as empty in the column that row 0 brought in.
    EXPECT_EQ(t.Cell(1, 1), QString());
    t.AddRow({QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")});
    EXPECT_EQ(t.ColumnCount(), 3);
    EXPECT_EQ(t.Cell(0, 2), QString()) << "earlier rows widen with empty cells";
    // One width for three columns sets the first and leaves the others at 0.0.
    t.SetColumnWidths({1.0});
    EXPECT_EQ(t.ColumnCount(), 3) << "never narrows";
    EXPECT_EQ(t.ColumnWidth(0), 1.0);
    EXPECT_EQ(t.ColumnWidth(2), 0.0);
    // Column 2 exists and got the default of an added column; column 7 does not exist and gets the
    // fallback for reading outside the list.
    EXPECT_EQ(t.Alignment(2), TPrintAlignment::paRight) << "a widened column is right aligned";
    EXPECT_EQ(t.Alignment(7), TPrintAlignment::paLeft) << "beyond the list reads as left";
    EXPECT_FALSE(t.Wraps(2));
    // A row past the end reads as an empty cell too, not as an error.
    EXPECT_EQ(t.Cell(9, 0), QString());
    EXPECT_TRUE(t.Grid());
    EXPECT_FALSE(t.HasFont());
}

TEST(TablePrinter, TooWideTableShrinksInProportionOneUnitInsideTheSpace) {
    JobOpPapier p;
    // 210 - 10 - 60 leaves 140 mm, while the columns below ask for 6 + 3 + 9 = 18 cm.
    p.job.SetMargins(10, 20, 60, 20); // leaves about 14 cm
    TPrintTableData t = Tabel({6.0, 3.0, 9.0}, true);
    t.AddRow({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    // The page has to be open before SpaceLeft is read, so that it gives the space in which
    // PrintTable will work.
    p.job.EnsureStarted();
    const int ruimte = p.job.SpaceLeft().first;
    p.job.PrintTable(t);
    std::vector<TGeplaatsteLijn> lijnen;
    LeesPagina(*p.Paginas()[0], nullptr, &lijnen);
    // Vertical lines have equal x1 and x2; they are kept relative to the left margin and sorted,
    // so the order of drawing does not matter.
    std::vector<int> verticaal;
    for (const auto& l : lijnen)
        if (l.x1 == l.x2)
            verticaal.push_back(l.x1 - p.job.LeftMargin());
    std::sort(verticaal.begin(), verticaal.end());
    // Three columns have four boundaries.
    ASSERT_EQ(verticaal.size(), 4u);
    EXPECT_EQ(verticaal[0], 0);
    // The last boundary stays one unit inside the space.
    EXPECT_EQ(verticaal[3], ruimte - 1);
    const int w = ruimte - 1;
    // Boundaries add up the columns before them: 6 of 18, then 6 + 3 = 9 of 18. One unit of play
    // allows for rounding.
    EXPECT_NEAR(verticaal[1], w * 6.0 / 18.0, 1.0);
    EXPECT_NEAR(verticaal[2], w * 9.0 / 18.0, 1.0);
}

TEST(TablePrinter, GridOffDrawsNoLinesAndGridOnRulesEveryBoundary) {
    for (bool grid : {false, true}) {
        JobOpPapier p;
        TPrintTableData t = Tabel({3.0, 3.0}, grid);
        t.AddRow({QStringLiteral("a"), QStringLiteral("b")});
        t.AddRow({QStringLiteral("c")});
        p.job.PrintTable(t);
        std::vector<TGeplaatsteLijn> lijnen;
        LeesPagina(*p.Paginas()[0], nullptr, &lijnen);
        // Two rows and two columns give three horizontal and three vertical lines; the cell
        // missing from the second row does not interrupt them.
        EXPECT_EQ(lijnen.size(), grid ? 3u + 3u : 0u) << "grid " << grid;
    }
}

TEST(TablePrinter, LongCellEndsInEllipsisUnlessItsColumnWraps) {
    const QString lang =
        QStringLiteral("Een omschrijving die veel langer is dan de kolom breed is");
    for (bool wrap : {false, true}) {
        JobOpPapier p;
        TPrintTableData t = Tabel({2.5, 2.0});
        t.SetWrap({wrap, false});
        t.AddRow({lang, QStringLiteral("naast")});
        t.AddRow({QStringLiteral("volgende"), QString()});
        p.job.PrintTable(t);
        const auto& paginas = p.Paginas();
        const auto teksten = TekstenVan(*paginas[0]);
        const auto naast = Vind(paginas, QStringLiteral("naast")).at(0).second;
        const auto volgende = Vind(paginas, QStringLiteral("volgende")).at(0).second;
        // A row of one line is as high as the text, both vertical insets and one extra unit.
        const int standaard = p.meter.Hoogte(Arial7) + 2 * TApparaat::A4(300).CmNaarY(0.2) + 1;
        // Collects the first column by position: both columns are left aligned with the same
        // inset, so its texts lie exactly one column width to the left of "naast".
        std::vector<TGeplaatsteTekst> cel;
        for (const auto& t : teksten)
            if (t.x == naast.x - TApparaat::A4(300).CmNaarX(2.5))
                cel.push_back(t);
        if (!wrap) {
            // The cut text of the first row and "volgende" below it.
            ASSERT_EQ(cel.size(), 2u);
            EXPECT_TRUE(cel[0].tekst.endsWith(QStringLiteral("...")));
            // A single line may use its right inset, never more.
            EXPECT_LE(p.meter.Breedte(Arial7, cel[0].tekst), TApparaat::A4(300).CmNaarX(2.5 - 0.2));
            // The text must not be cut too early either: it comes within 60 units of the width
            // between both insets.
            EXPECT_GT(p.meter.Breedte(Arial7, cel[0].tekst),
                      TApparaat::A4(300).CmNaarX(2.5 - 0.4) - 60);
            EXPECT_EQ(volgende.y - naast.y, standaard);
        } else {
            ASSERT_GT(cel.size(), 3u);
            QStringList woorden;
            for (size_t i = 0; i + 1 < cel.size(); ++i) // the last is "volgende"
                woorden << cel[i].tekst;
            // Joining with single spaces restores the text, so each break took the place of one
            // space and no word was lost.
            EXPECT_EQ(woorden.join(QLatin1Char(' ')), lang) << "every word on a line of its own";
            // The count leaves out "volgende", so five items mean four lines. A row of several
            // lines does not get the extra unit of a single-line row.
            EXPECT_EQ(volgende.y - cel[0].y,
                      static_cast<int>(cel.size() - 1) * p.meter.Hoogte(Arial7) +
                          2 * TApparaat::A4(300).CmNaarY(0.2));
        }
    }
}

// A text that fits one line only by running into the cell's right inset, as single lines
// may: a wrapping column prints it exactly as a column without wrap does.
TEST(TablePrinter, WrapChangesNothingForATextThatFitsOneLine) {
    const QString tekst = QStringLiteral("Trappenhuis A");
    const TApparaat a4 = TApparaat::A4(300);
    TTekstmeter meter{a4};
    // The column is made 1.5 insets wider than the text. Less both insets it is half an inset too
    // narrow, less one inset it has half an inset to spare.
    const int inset = a4.CmNaarX(0.2);
    // Wider than the column less both insets, not wider than the column less one.
    const double kolom = a4.XNaarCm(meter.Breedte(Arial7, tekst) + inset + inset / 2);
    std::string dumps[2];
    for (bool wrap : {false, true}) {
        JobOpPapier p;
        TPrintTableData t = Tabel({kolom, 2.0});
        // Confirms that the width is still too small for both insets after its trip through
        // centimetres and back; otherwise the test would prove nothing.
        ASSERT_GT(meter.Breedte(Arial7, tekst), a4.CmNaarX(kolom) - 2 * inset);
        t.SetWrap({wrap, wrap});
        t.AddRow({tekst, QStringLiteral("naast")});
        t.AddRow({QStringLiteral("volgende")});
        p.job.PrintTable(t);
        dumps[wrap] = DumpPaginas(p.Paginas());
    }
    // Makes sure that the full text was printed, as two dumps with the same cut text would be
    // equal too.
    EXPECT_NE(dumps[0].find("Trappenhuis A |"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[1], dumps[0]);
}

// A word wider than its wrapping column: cut with "..." as always, or, where the table
// breaks long words, whole over as many lines as it needs, its row growing to hold them.
TEST(TablePrinter, AWordWiderThanItsWrappingColumnIsBrokenOnlyWhereTheTableAsksForIt) {
    const QString woord = QStringLiteral("Noordvleugeltrappenhuisgebouwdeel");
    for (bool breken : {false, true}) {
        SCOPED_TRACE(breken ? "breaking long words" : "cutting long words");
        JobOpPapier p;
        TPrintTableData t = Tabel({2.1, 2.1});
        t.SetWrap({true, true});
        t.SetBreakLongWords(breken);
        t.AddRow({QStringLiteral("Trap ") + woord, QStringLiteral("naast")});
        t.AddRow({QStringLiteral("volgende"), QString()});
        p.job.PrintTable(t);
        const auto& paginas = p.Paginas();
        const TGeplaatsteTekst naast = Vind(paginas, QStringLiteral("naast")).at(0).second;
        const int volgende = Vind(paginas, QStringLiteral("volgende")).at(0).second.y;
        // The first column's text lies one column width to the left of the second's.
        const int links = naast.x - TApparaat::A4(300).CmNaarX(2.1);
        // Lines in a wrapping cell keep clear of both insets, unlike a single line, which may use
        // the right one.
        const int ruimte = TApparaat::A4(300).CmNaarX(2.1) - 2 * TApparaat::A4(300).CmNaarX(0.2);
        QStringList regels;
        for (const auto& tekst : TekstenVan(*paginas[0]))
            if (tekst.x == links && tekst.y < volgende) {
                regels << tekst.tekst;
                EXPECT_LE(p.meter.Breedte(Arial7, tekst.tekst), ruimte)
                    << tekst.tekst.toStdString();
            }
        ASSERT_GE(regels.size(), 2);
        EXPECT_EQ(regels[0], QStringLiteral("Trap"));
        EXPECT_EQ(naast.y, Vind(paginas, QStringLiteral("Trap")).at(0).second.y)
            << "the other cells stay level with the first line";
        if (!breken) {
            // "Trap" on its own line and the long word cut on the next.
            EXPECT_EQ(regels.size(), 2);
            EXPECT_TRUE(regels[1].endsWith(QStringLiteral("...")));
        } else {
            EXPECT_GT(regels.size(), 2);
            // The pieces are joined without a separator, so a hyphen added at a break or a lost
            // character would show up here.
            EXPECT_EQ(regels.mid(1).join(QString()), woord);
            EXPECT_EQ(volgende - naast.y, static_cast<int>(regels.size()) * p.meter.Hoogte(Arial7) +
                                              2 * TApparaat::A4(300).CmNaarY(0.2));
        }
    }
}

TEST(TablePrinter, WrappedCellIsMeasuredOnTheWidthItIsDrawnIn) {
    // Wide insets make the difference between the column and the text width large.
    JobOpPapier p;
    // With insets of 0.6 cm the text gets only 1.8 of the 3.0 cm. Counting lines on the full
    // column would find too few, and the row would be too low for its text.
    TPrintTableData t = Tabel({3.0});
    t.SetHorizontalInset(0.6);
    t.SetWrap({true});
    QString tekst;
    for (int i = 0; i < 40; ++i)
        tekst += QStringLiteral("woord%1 ").arg(i);
    // Trimmed because the loop leaves a space after the last word, which the comparison at the end
    // could not match.
    t.AddRow({tekst.trimmed()});
    t.AddRow({QStringLiteral("onder")});
    p.job.PrintTable(t);
    const auto& paginas = p.Paginas();
    const auto teksten = TekstenVan(*paginas[0]);
    const int onder = Vind(paginas, QStringLiteral("onder")).at(0).second.y;
    QStringList gelezen;
    for (const auto& item : teksten) {
        if (item.tekst.startsWith(QStringLiteral("woord"))) {
            gelezen << item.tekst;
            EXPECT_LT(item.y, onder) << "no line runs into the next row";
        }
    }
    EXPECT_EQ(gelezen.join(QLatin1Char(' ')), tekst.trimmed()) << "no line is lost";
}

TEST(TablePrinter, TableLongerThanAPageSplitsBetweenRowsAndGoesOnBelowTheHeader) {
    JobOpPapier p;
    p.job.HeaderFooter().Lines(TKopVoet::Kop) << QStringLiteral("Kop");
    p.job.WriteLn(QStringLiteral("boven de tabel"));
    TPrintTableData t = Tabel({3.0, 3.0});
    // Far more rows than one page holds; the numbers make each text unique, so a row can be traced
    // to its page.
    for (int i = 0; i < 150; ++i)
        t.AddRow({QStringLiteral("rij %1").arg(i), QStringLiteral("cel %1").arg(i)});
    p.job.PrintTable(t);
    // Read before Paginas finishes the job.
    const int grens = p.job.BottomLimit();
    const auto& paginas = p.Paginas();
    ASSERT_GE(paginas.size(), 2u);
    // Distance between two rows of one line: text height, two vertical insets and one unit.
    const int regel = p.meter.Hoogte(Arial7) + 2 * TApparaat::A4(300).CmNaarY(0.2) + 1;
    size_t vorigeBlad = 0;
    int vorigeY = 0;
    for (int i = 0; i < 150; ++i) {
        const auto links = Vind(paginas, QStringLiteral("rij %1").arg(i));
        const auto rechts = Vind(paginas, QStringLiteral("cel %1").arg(i));
        // Exactly one occurrence means that a row is neither lost nor printed again at a page
        // break.
        ASSERT_EQ(links.size(), 1u);
        ASSERT_EQ(rechts.size(), 1u);
        EXPECT_EQ(links[0].first, rechts[0].first) << "row " << i << " is not split";
        EXPECT_EQ(links[0].second.y, rechts[0].second.y);
        EXPECT_LE(links[0].second.y, grens);
        if (i > 0 && links[0].first != vorigeBlad) {
            // The continuation starts right below the header of the next page.
            const int regelhoogte = p.meter.Hoogte(TLetter{});
            // The table moves on one page at a time, without leaving an empty one in between.
            EXPECT_EQ(links[0].first, vorigeBlad + 1);
            // Adds up from the top margin: header line, upper inset, half of the spare height,
            // then the ascent down to the baseline. The spare height is 0 here, because regel is
            // made of the same text height, insets and unit that are taken off again.
            EXPECT_EQ(
                links[0].second.y,
                p.job.TopMargin() + regelhoogte + TApparaat::A4(300).CmNaarY(0.2) +
                    (regel - 1 - 2 * TApparaat::A4(300).CmNaarY(0.2) - p.meter.Hoogte(Arial7)) / 2 +
                    p.meter.Ascent(Arial7));
        } else if (i > 0) {
            EXPECT_EQ(links[0].second.y - vorigeY, regel);
        }
        vorigeBlad = links[0].first;
        vorigeY = links[0].second.y;
    }
}

TEST(TablePrinter, FirstRowThatDoesNotFitStartsTheTableOnTheNextPage) {
    JobOpPapier p;
    // Leaves room for two lines of the job's own font, too little for the wrapped row below.
    while (p.job.LinesLeft() > 2)
        p.job.WriteLn(QStringLiteral("vul"));
    TPrintTableData t = Tabel({4.0});
    t.SetWrap({true});
    t.AddRow({QStringLiteral("een twee drie vier vijf zes zeven acht negen tien elf twaalf")});
    p.job.PrintTable(t);
    const auto& paginas = p.Paginas();
    ASSERT_EQ(paginas.size(), 2u);
    // Searched as a prefix because the wrapped line holds more words than "een".
    const auto eerste = Vind(paginas, QStringLiteral("een"), true);
    ASSERT_EQ(eerste.size(), 1u);
    // The row moves to the second page as a whole instead of starting in the space left on the
    // first.
    EXPECT_EQ(eerste[0].first, 1u);
    for (const auto& item : TekstenVan(*paginas[0]))
        EXPECT_EQ(item.tekst, QStringLiteral("vul")) << "the space above stays empty";
}

TEST(TablePrinter, RowTallerThanAnEmptyPageGetsAPageOfItsOwnAndTheTableGoesOn) {
    JobOpPapier p;
    TPrintTableData t = Tabel({4.0});
    t.SetWrap({true});
    t.AddRow({QStringLiteral("eerste")});
    QString enorm;
    for (int i = 0; i < 2000; ++i)
        enorm += QStringLiteral("w%1 ").arg(i);
    t.AddRow({enorm.trimmed()});
    t.AddRow({QStringLiteral("laatste")});
    p.job.PrintTable(t);
    const auto& paginas = p.Paginas();
    // An upper bound, so that a row that fits on no page cannot go on asking for new ones.
    ASSERT_LE(paginas.size(), 4u);
    // The row is really taller than a page.
    const int hoogte =
        static_cast<int>(TTablePrinter::BreakAtWords(p.meter, Arial7, enorm.trimmed(),
                                                     TApparaat::A4(300).CmNaarX(3.6))
                             .size()) *
        p.meter.Hoogte(Arial7);
    // The height was computed from the lines that BreakAtWords makes in 3.6 cm, which is the 4.0
    // cm column less two insets of 0.2. Without this check a smaller font or wider column could
    // make the row fit, and the test would pass without testing anything.
    ASSERT_GT(hoogte, p.job.BottomLimit() - p.job.TopMargin());
    const auto laatste = Vind(paginas, QStringLiteral("laatste"));
    ASSERT_EQ(laatste.size(), 1u);
    const auto w0 = Vind(paginas, QStringLiteral("w0"), true);
    ASSERT_EQ(w0.size(), 1u);
    // The first page already holds "eerste", so the tall row starts on a later one.
    EXPECT_GT(w0[0].first, 0u);
    // The row after it goes to a further page, as the tall row leaves no room on its own.
    EXPECT_GT(laatste[0].first, w0[0].first);
    // The tall row is cut off at the page's space: a clip region is on its page.
    const auto& items = paginas[w0[0].first]->Items();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const auto& i) { return i.soort == TPagina::TSoort::Knip; }));
}

} // namespace
