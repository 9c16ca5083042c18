/*
 * Checks the text format of the writer and reader byte for byte, and the conversions between
 * numbers and text apart from any file. The fixture tests write items through an IWriter into one
 * file of a temporary folder and compare the raw bytes, or hand literal text straight to a reader.
 * A reader is a cursor: items have to be asked for in the order in which they stand, so most tests
 * repeat the writing order and read ahead only to reach the line they are about. Cases of refusal
 * compare the exact message, because that wording is part of what is tested.
 */
#include "TijdelijkeMap.h"
#include "persistence/Getaltekst.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"

#include <clocale>
#include <cmath>
#include <functional>
#include <locale>

#include <gtest/gtest.h>

namespace {

const char* const Voorbeeld = "FileId=Demo\r\n"
                              "A=5\r\n"
                              "StartSection=S\r\n"
                              "  SectionId=\r\n"
                              "  EndSectionLine=00000008\r\n"
                              "  Item1=x\r\n"
                              "  B=TRUE\r\n"
                              "EndSection=8\r\n";

// GoogleTest builds a new fixture for each test, so each test has its own folder object. Within
// one test every call of Schrijf uses the same path, and a test that opens Bestand() for reading
// must have called Schrijf first.
class TextFormat : public ::testing::Test {
protected:
    // Writes through a text writer into a file of the test folder and returns the bytes.
    std::string Schrijf(const std::function<void(IWriter&)>& inhoud) {
        {
            // The inner block ends the life of the writer before the file is read back, so the
            // bytes returned are those of a closed file.
            auto writer = TWriterFactory::CreateTextWriter(Bestand());
            inhoud(*writer);
            writer->Close();
        }
        return LeesBytes(Bestand());
    }
    std::string Bestand() const { return m_map.Bestand("t.txt"); }

    // Static, so that lambdas without a capture can call it too.
    static std::shared_ptr<IReader> Lezer(const std::string& tekst) {
        return TReaderFactory::CreateTextReaderFromBytes(tekst);
    }

    TijdelijkeMap m_map;
};

// Returns the message of the expected error type, or "no error" when the action succeeds, so that
// a missing refusal shows up as a readable difference between texts. Fout is named by the caller
// and F is deduced. An exception of an unrelated type is not caught here and fails the test.
template <typename Fout, typename F> std::string Bericht(F&& actie) {
    try {
        actie();
    } catch (const Fout& fout) {
        return fout.what();
    }
    return "no error";
}

} // namespace

TEST_F(TextFormat, ExampleFileByteForByteAndBack) {
    // Writer calls take the value first and the name second; StartSection likewise takes the id
    // before the name. The empty name given to WriteString is what yields the key Item1.
    EXPECT_EQ(Schrijf([](IWriter& w) {
                  w.WriteFileId("Demo");
                  w.WriteInteger(5, "A");
                  w.StartSection("", "S");
                  w.WriteString("x", "");
                  w.WriteBoolean(true, "B");
                  w.EndSection();
              }),
              Voorbeeld);

    auto reader = TReaderFactory::CreateTextReader(Bestand());
    EXPECT_EQ(reader->ReadFileId(), "Demo");
    EXPECT_EQ(reader->ReadInteger("A"), 5);
    EXPECT_EQ(reader->StartSection("S"), "");
    EXPECT_EQ(reader->ReadString(""), "x");
    EXPECT_TRUE(reader->ReadBoolean("B"));
    // True here because the next line is EndSection. After the section is closed it is true again
    // for another reason: at the top level the end of the file counts as the end.
    EXPECT_TRUE(reader->AtSectionEnd());
    reader->EndSection();
    EXPECT_TRUE(reader->AtSectionEnd());
}

// Each section keeps its own counter, and the outer one resumes where it stopped. S numbers 2 and
// the list as Item1 and Item2, T starts again at Item1, and after T the value 5 becomes Item3 of
// S. A list takes one number however many lines it fills. The reader must count in the same way,
// or an unnamed read would ask for the wrong key.
TEST_F(TextFormat, UnnamedItemsAreNumberedPerSectionOnBothSides) {
    const std::string bytes = Schrijf([](IWriter& w) {
        w.WriteFileId("F");
        w.WriteInteger(1, "");
        w.StartSection("buiten", "S");
        w.WriteInteger(2, "");
        w.WriteStrings({"a"}, "");
        w.StartSection("binnen", "T");
        w.WriteInteger(3, "");
        w.WriteInteger(4, "");
        w.EndSection();
        w.WriteInteger(5, "");
        w.EndSection();
        w.WriteInteger(6, "");
    });
    EXPECT_EQ(bytes,
              "FileId=F\r\nItem1=1\r\nStartSection=S\r\n  SectionId=buiten\r\n"
              "  EndSectionLine=00000016\r\n  Item1=2\r\n  Item2_Count=1\r\n  Item2_0=a\r\n"
              "  StartSection=T\r\n    SectionId=binnen\r\n    EndSectionLine=00000014\r\n"
              "    Item1=3\r\n    Item2=4\r\n  EndSection=14\r\n  Item3=5\r\nEndSection=16\r\n"
              "Item2=6\r\n");

    auto r = Lezer(bytes);
    r->ReadFileId();
    EXPECT_EQ(r->ReadInteger(""), 1);
    EXPECT_EQ(r->StartSection("S"), "buiten");
    EXPECT_EQ(r->ReadInteger(""), 2);
    TStringList lijst;
    r->ReadStrings(lijst, "");
    EXPECT_EQ(lijst, TStringList{"a"});
    EXPECT_EQ(r->StartSection("T"), "binnen");
    EXPECT_EQ(r->ReadInteger(""), 3);
    EXPECT_EQ(r->ReadInteger(""), 4);
    r->EndSection();
    EXPECT_EQ(r->ReadInteger(""), 5);
    r->EndSection();
    EXPECT_EQ(r->ReadInteger(""), 6);
    EXPECT_TRUE(r->AtSectionEnd());
}

TEST_F(TextFormat, SectionsNestedThreeDeepAreIndentedTwoSpacesPerLevel) {
    const std::string bytes = Schrijf([](IWriter& w) {
        w.WriteFileId("F");
        w.StartSection("", "A");
        w.StartSection("", "B");
        w.StartSection("", "C");
        w.EndSection();
        w.EndSection();
        w.EndSection();
    });
    // C is at depth two, so its own line has four spaces and the lines of its head have six.
    EXPECT_NE(bytes.find("\r\n    StartSection=C\r\n      SectionId=\r\n"), std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("\r\n    EndSection=11\r\n"), std::string::npos) << bytes;
}

TEST_F(TextFormat, ReadErrorsCarryTheirMessages) {
    // The reader asks A where B was written.
    EXPECT_EQ(Bericht<ERWWrongItem>([] { Lezer("B=1\r\n")->ReadInteger("A"); }),
              "verwacht werd het item A, gevonden het item B");
    // Another section than expected, names compared case-sensitively.
    EXPECT_EQ(Bericht<ERWWrongSection>([] {
                  // Everything before the section has to be read first; otherwise the reader would
                  // stop on FileId or A with a different error.
                  auto r = Lezer(Voorbeeld);
                  r->ReadFileId();
                  r->ReadInteger("A");
                  r->StartSection("s");
              }),
              "verwacht werd het blok s, gevonden het blok 'S'");
    // A file cut after its fourth line: the fifth item is missing.
    std::string kort(Voorbeeld);
    // Cuts just before the third line of the head, so SectionId is still there and StartSection
    // runs into the end of the file.
    kort.resize(kort.find("  EndSectionLine"));
    EXPECT_EQ(Bericht<ERWWrongItem>([&] {
                  auto r = Lezer(kort);
                  r->ReadFileId();
                  r->ReadInteger("A");
                  r->StartSection("S");
              }),
              "verwacht werd de regel EndSectionLine van de kop van een blok, gevonden het einde "
              "van het bestand");
    // An end line changed by hand.
    std::string verschoven(Voorbeeld);
    verschoven.replace(verschoven.find("00000008"), 8, "00000009");
    EXPECT_EQ(Bericht<ERWBlockSizeMismatch>([&] {
                  auto r = Lezer(verschoven);
                  r->ReadFileId();
                  r->ReadInteger("A");
                  r->StartSection("S");
                  r->ReadString("");
                  r->ReadBoolean("B");
                  r->EndSection();
              }),
              "het blok eindigt niet waar zijn kop aangeeft");
    // A blob of another size than asked for.
    EXPECT_EQ(Bericht<ERWBlobSizeMismatch>([] {
                  // The stored size is 3 and the caller asks for 4. A blob has a fixed size, so a
                  // difference is an error, unlike ReadStream, which takes the length from the
                  // data.
                  std::uint8_t buffer[4];
                  Lezer("K_Size=3\r\nK_Data=010203\r\n")->ReadBlob(buffer, 4, "K");
              }),
              "de opgeslagen lengte van de gegevens klopt niet");
}

TEST_F(TextFormat, PartlyReadSectionFailsAtEndSectionButCanBeSkipped) {
    auto r = Lezer(Voorbeeld);
    r->ReadFileId();
    r->ReadInteger("A");
    r->StartSection("S");
    r->ReadString("");
    // B has not been read yet. EndSection insists that everything in the section was consumed,
    // which catches a reader that forgets an item; SkipSection below is the way to leave the rest
    // unread.
    EXPECT_EQ(Bericht<ERWWrongItem>([&] { r->EndSection(); }),
              "verwacht werd het einde van het blok, gevonden het item B");

    // The extra item after the section shows where the skip lands: on the line following
    // EndSection.
    auto s = Lezer(std::string(Voorbeeld) + "Na=1\r\n");
    s->ReadFileId();
    s->ReadInteger("A");
    s->StartSection("S");
    s->ReadString("");
    s->SkipSection();
    EXPECT_EQ(s->ReadInteger("Na"), 1);
    EXPECT_TRUE(s->AtSectionEnd());
}

TEST_F(TextFormat, PeekSectionConsumesNothing) {
    auto r = Lezer(Voorbeeld);
    r->ReadFileId();
    // Starts as "?" because the id in the file is empty; only then does the later check prove that
    // PeekSection filled it in.
    std::string id = "?", naam;
    // The next line is an item, not a section: an error, and the item can still be read.
    EXPECT_THROW(r->PeekSection(id, naam), ERWWrongItem);
    EXPECT_EQ(r->ReadInteger("A"), 5);
    r->PeekSection(id, naam);
    EXPECT_EQ(naam, "S");
    EXPECT_EQ(id, "");
    // StartSection still finds the whole head after the peek and returns the same id.
    EXPECT_EQ(r->StartSection("S"), id);
    EXPECT_EQ(r->ReadString(""), "x");
}

TEST_F(TextFormat, SkipAndPeekJumpThroughLargeSections) {
    // Sections far longer than one block of the line index, and a peek deep in the file.
    const std::string bytes = Schrijf([](IWriter& w) {
        w.WriteFileId("F");
        // The sections hold 1000, 1037 and 1074 items. The different lengths give each head its
        // own distance to its end, so a jump that relied on a fixed length would land wrong.
        for (int s = 0; s < 3; ++s) {
            w.StartSection(std::to_string(s), "S");
            for (int i = 0; i < 1000 + 37 * s; ++i)
                w.WriteInteger(i, "");
            w.EndSection();
        }
        w.WriteString("einde", "Laatste");
    });
    auto r = TReaderFactory::CreateTextReader(Bestand());
    r->ReadFileId();
    r->StartSection("S");
    EXPECT_EQ(r->ReadInteger(""), 0);
    // Skips after one item, then after 500 of 1037, and finally straight after the head, so the
    // jump is tried from the start and from the middle of a section.
    r->SkipSection();
    std::string id, naam;
    r->PeekSection(id, naam);
    EXPECT_EQ(id, "1");
    r->StartSection("S");
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(r->ReadInteger(""), i);
    r->SkipSection();
    r->StartSection("S");
    r->SkipSection();
    EXPECT_EQ(r->ReadString("Laatste"), "einde");
    EXPECT_TRUE(r->AtSectionEnd());
}

TEST_F(TextFormat, SkipSectionNeverJumpsBackwards) {
    std::string terug(Voorbeeld);
    terug.replace(terug.find("00000008"), 8, "00000002");
    auto r = Lezer(terug);
    r->ReadFileId();
    r->ReadInteger("A");
    r->StartSection("S");
    EXPECT_THROW(r->SkipSection(), ERWBlockSizeMismatch);
}

TEST_F(TextFormat, AtSectionEndInEmptySectionAndAfterLastItem) {
    const std::string bytes = Schrijf([](IWriter& w) {
        w.WriteFileId("F");
        w.StartSection("", "Leeg");
        w.EndSection();
        w.WriteInteger(1, "X");
    });
    auto r = Lezer(bytes);
    r->ReadFileId();
    EXPECT_FALSE(r->AtSectionEnd());
    r->StartSection("Leeg");
    // StartSection consumes all three lines of the head, so in an empty section the very next line
    // is EndSection.
    EXPECT_TRUE(r->AtSectionEnd());
    r->EndSection();
    EXPECT_FALSE(r->AtSectionEnd());
    r->ReadInteger("X");
    EXPECT_TRUE(r->AtSectionEnd());
}

TEST_F(TextFormat, ValuesAreTakenAsTheyStandAndKeysTrimmed) {
    const std::string bytes = Schrijf([](IWriter& w) {
        w.WriteFileId("F");
        w.WriteString("  a = b  ", "S");
        w.WriteString("", "Leeg");
        // A carriage return on its own does not end a line, so it may stand inside a value.
        w.WriteString("met\rteruglooop", "CR");
    });
    auto r = Lezer(bytes);
    r->ReadFileId();
    EXPECT_EQ(r->ReadString("S"), "  a = b  ");
    EXPECT_EQ(r->ReadString("Leeg"), "");
    EXPECT_EQ(r->ReadString("CR"), "met\rteruglooop");

    // The line is split at the first equals sign. Blanks and tabs around the key go, while the
    // value keeps everything after that sign, including a second one.
    auto h = Lezer("  \t Sleutel \t=waarde=\r\n");
    EXPECT_EQ(h->ReadString("Sleutel"), "waarde=");
}

TEST_F(TextFormat, LineFeedsAloneReadLikeCarriageReturnLineFeeds) {
    std::string lf(Voorbeeld);
    // Removes the carriage return of each pair and leaves the line feed, until no pair is left.
    for (std::size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.erase(p, 1);
    std::string zonderLaatste(Voorbeeld);
    // Drops the final line end, so the last line stops at the end of the file.
    zonderLaatste.resize(zonderLaatste.size() - 2);
    for (const std::string& tekst : {std::string(Voorbeeld), lf, zonderLaatste}) {
        auto r = Lezer(tekst);
        EXPECT_EQ(r->ReadFileId(), "Demo");
        EXPECT_EQ(r->ReadInteger("A"), 5);
        r->StartSection("S");
        EXPECT_EQ(r->ReadString(""), "x");
        EXPECT_TRUE(r->ReadBoolean("B"));
        r->EndSection();
        EXPECT_TRUE(r->AtSectionEnd());
    }
}

TEST_F(TextFormat, ALineFeedInAValueIsRefusedInsteadOfBreakingTheFile) {
    auto writer = TWriterFactory::CreateTextWriter(Bestand());
    writer->WriteFileId("F");
    EXPECT_THROW(writer->WriteString("twee\nregels", "K"), ERWError);
}

TEST_F(TextFormat, BooleansAreTrueOnlyForUpperCaseTrue) {
    // Anything but the exact text TRUE reads as false without an error. " TRUE" is false because
    // values are not trimmed.
    const std::vector<std::pair<std::string, bool>> gevallen{
        {"TRUE", true},   {"True", false}, {"true", false}, {"1", false},
        {"FALSE", false}, {"", false},     {" TRUE", false}};
    for (const auto& [tekst, verwacht] : gevallen)
        EXPECT_EQ(Lezer("B=" + tekst + "\r\n")->ReadBoolean("B"), verwacht) << tekst;
}

TEST_F(TextFormat, StringListsStreamsAndBlobs) {
    TGeheugenStroom stroom(std::vector<std::uint8_t>{0, 10, 255});
    stroom.SetPosition(2); // written whole, whatever the position
    TGeheugenStroom leeg;
    const std::uint8_t blob[2] = {0xAB, 0x01};
    const std::string bytes = Schrijf([&](IWriter& w) {
        w.WriteFileId("F");
        w.WriteStream(stroom, "K");
        w.WriteStream(leeg, "L");
        w.WriteStrings({}, "Geen");
        w.WriteStrings({"een", " twee "}, "Twee");
        w.WriteBlob(blob, 2, "B");
        w.WriteInt64(-9'000'000'000'000'000'000LL, "Groot");
    });
    EXPECT_EQ(bytes, "FileId=F\r\nK_Size=3\r\nK_Data=000AFF\r\nL_Size=0\r\nL_Data=\r\n"
                     "Geen_Count=0\r\nTwee_Count=2\r\nTwee_0=een\r\nTwee_1= twee \r\n"
                     "B_Size=2\r\nB_Data=AB01\r\nGroot=-9000000000000000000\r\n");

    // The writer produces upper-case digits; the reader must accept lower case as well.
    std::string kleineLetters = bytes;
    kleineLetters.replace(kleineLetters.find("000AFF"), 6, "000aff");
    auto r = Lezer(kleineLetters);
    r->ReadFileId();
    // Longer than the stored three bytes and filled with 7, so that bytes left untouched can be
    // told apart.
    TGeheugenStroom gelezen(std::vector<std::uint8_t>(5, 7));
    r->ReadStream(gelezen, "K");
    // The text format decodes over the start of a longer stream and leaves the rest.
    EXPECT_EQ(gelezen.Bytes(), (std::vector<std::uint8_t>{0, 10, 255, 7, 7}));
    EXPECT_EQ(gelezen.Position(), 0);
    // Items cannot be passed over, so the empty stream is read to reach the next key.
    r->ReadStream(gelezen, "L");
    // Filled beforehand to show that ReadStrings replaces the contents, also when the stored count
    // is 0.
    TStringList lijst{"oud", "oud", "oud"};
    r->ReadStrings(lijst, "Geen");
    EXPECT_TRUE(lijst.empty());
    r->ReadStrings(lijst, "Twee");
    EXPECT_EQ(lijst, (TStringList{"een", " twee "}));
    std::uint8_t terug[2] = {};
    r->ReadBlob(terug, 2, "B");
    EXPECT_EQ(terug[0], 0xAB);
    EXPECT_EQ(terug[1], 0x01);
    EXPECT_EQ(r->ReadInt64("Groot"), -9'000'000'000'000'000'000LL);
}

TEST_F(TextFormat, HexDecodingIsLenient) {
    // Non-hex characters count as 0; an odd last character is ignored.
    auto r = Lezer("K_Size=9\r\nK_Data=1G-fA\r\n");
    // The pairs are 1G, which gives 0x10, and -f, which gives 0x0F; the lone A is dropped. The
    // stored size of 9 does not match these two bytes, and ReadStream accepts that.
    TGeheugenStroom stroom;
    r->ReadStream(stroom, "K");
    EXPECT_EQ(stroom.Bytes(), (std::vector<std::uint8_t>{0x10, 0x0F}));
}

// Plain notation holds from 0.0001 up to fifteen digits before the point; beyond that an exponent
// without plus sign or leading zeros is used. Negative zero loses its sign.
TEST(Getaltekst, FloatsInGeneralFormWithFifteenDigits) {
    const std::vector<std::pair<double, std::string>> gevallen{
        {0.9, "0.9"},
        {3.0, "3"},
        {12.25, "12.25"},
        {0.0, "0"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {2.0 / 3.0, "0.666666666666667"},
        {1e-6, "1E-6"},
        {-1.5e-7, "-1.5E-7"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00009999, "9.999E-5"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.9, "1E15"}, // decided on the rounded value, as %.15g does
        {123456789012345678.0, "1.23456789012346E17"},
        {1e100, "1E100"},
        {1e-300, "1E-300"},
    };
    for (const auto& [waarde, tekst] : gevallen) {
        EXPECT_EQ(FloatNaarTekst(waarde), tekst) << waarde;
        // Compared with the value of the text, not with the original number: fifteen digits do not
        // always restore a double, as 2/3 shows. The comparison is exact, so the parser must round
        // as std::stod does.
        EXPECT_EQ(TekstNaarFloat(tekst), std::stod(tekst)) << tekst;
    }
}

TEST(Getaltekst, FloatsIgnoreTheLocale) {
    // Whatever locale the process runs in, the text has a point. A decimal-comma locale may not
    // be installed, so the C++ locale gets a comma facet and the C locale whichever is there.
    struct Komma : std::numpunct<char> {
        // The locale that receives this facet owns it and deletes it, so the plain new needs no
        // matching delete.
        char do_decimal_point() const override { return ','; }
    };
    const std::locale vorig = std::locale::global(std::locale(std::locale::classic(), new Komma));
    // Copied into a string because later calls of setlocale may overwrite the text behind the
    // returned pointer.
    const std::string vorigC = std::setlocale(LC_ALL, nullptr);
    for (const char* naam : {"nl_NL.UTF-8", "de_DE.UTF-8", "nl_NL", "de_DE"})
        if (std::setlocale(LC_ALL, naam))
            break;
    EXPECT_EQ(FloatNaarTekst(1.25), "1.25");
    EXPECT_EQ(TekstNaarFloat("1.25"), 1.25);
    // The comma makes the whole text invalid; the result is 0 and not the 1 that stands before it.
    EXPECT_EQ(TekstNaarFloat("1,25"), 0.0);
    // Both locales belong to the whole process and must be put back for later tests. The checks
    // above use EXPECT rather than ASSERT, so a failing one still reaches these lines.
    std::setlocale(LC_ALL, vorigC.c_str());
    std::locale::global(vorig);
}

TEST(Getaltekst, FloatTextThatDoesNotParseIsZero) {
    // Blanks around the number are allowed, but the rest must parse completely: "1.5.2" gives 0,
    // not 1.5. Overflow, infinity and not-a-number give 0 too, so no non-finite value comes out of
    // these texts.
    const std::vector<std::pair<std::string, double>> gevallen{
        {" 1.5 ", 1.5}, {"+2", 2.0},  {"-0.25", -0.25}, {"1e3", 1000.0},
        {"1E-6", 1e-6}, {".5", 0.5},  {"abc", 0.0},     {"1,5", 0.0},
        {"", 0.0},      {"inf", 0.0}, {"nan", 0.0},     {"-INF", 0.0},
        {"1e999", 0.0}, {"1e", 0.0},  {"0x10", 0.0},    {"1.5.2", 0.0}};
    for (const auto& [tekst, waarde] : gevallen)
        EXPECT_EQ(TekstNaarFloat(tekst), waarde) << tekst;
}

TEST(Getaltekst, IntegersAreBlanksSignAndDigitsOnly) {
    // Leading zeros do not mean octal: the padded form seen in section heads, 00000008, is 8. Both
    // ends of the 32-bit range are included.
    const std::vector<std::pair<std::string, std::int32_t>> goed{{"5", 5},
                                                                 {" -12", -12},
                                                                 {"+7", 7},
                                                                 {"00000008", 8},
                                                                 {"-2147483648", INT32_MIN},
                                                                 {"2147483647", INT32_MAX}};
    for (const auto& [tekst, waarde] : goed)
        EXPECT_EQ(TekstNaarInteger(tekst), waarde) << tekst;
    // Unlike floats, integers throw on bad text and refuse a blank after the digits. The two
    // ten-digit values lie one step outside the 32-bit range, so they must be refused rather than
    // wrap around.
    for (const std::string tekst : {"", " ", "-", "1.0", "12 ", "0x10", "$10", "2147483648",
                                    "-2147483649", "--1", "1 2", "99999999999999999999", "\t1"}) {
        // A tab is quoted as a blank: a message never holds control characters.
        std::string getoond = tekst;
        std::replace(getoond.begin(), getoond.end(), '\t', ' ');
        EXPECT_EQ(Bericht<EConversieFout>([&] { TekstNaarInteger(tekst); }),
                  "verwacht werd een geheel getal, gevonden '" + getoond + "'");
    }
    EXPECT_EQ(TekstNaarInt64("-9223372036854775808"), INT64_MIN);
    // The same text that is too large for TekstNaarInteger above fits here; the 64-bit version
    // fails only past its own limit.
    EXPECT_EQ(TekstNaarInt64("2147483648"), 2147483648LL);
    EXPECT_THROW(TekstNaarInt64("9223372036854775808"), EConversieFout);
}
