/*
 * Pins down the binary project format byte by byte and checks that the reader takes back what the
 * writer wrote. Written bytes land in a memory stream, which is compared with literal arrays or
 * handed to a reader; hand-made arrays go straight to a reader to provoke its errors. The item
 * names passed along leave no trace in the bytes, so reads have to come in the order of the
 * writes. Sections carry their content size, and reads are held to it.
 */
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"

#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The stream is handed over to the reader, so a test can use a temporary reader without keeping
// the bytes alive itself.
std::shared_ptr<IReader> Lezer(Bytes bytes) {
    return TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(std::move(bytes)));
}

} // namespace

TEST(BinFormat, FileIdIntegerAndEmptySectionGiveSeventeenBytes) {
    TGeheugenStroom stroom;
    {
        auto w = TWriterFactory::CreateBinWriter(stroom);
        w->WriteFileId("A");
        w->WriteInteger(5, "ignored");
        w->StartSection("", "ignored too");
        w->EndSection();
    }
    // 5 bytes for the id (length 1, then 'A'), 4 for the integer and 8 for the section: an id
    // length of 0 and a content size of 0.
    EXPECT_EQ(stroom.Bytes(), (Bytes{1, 0, 0, 0, 0x41, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BinFormat, SectionWithOneBooleanRecordsItsContentSize) {
    TGeheugenStroom stroom;
    auto w = TWriterFactory::CreateBinWriter(stroom);
    w->StartSection("", "S");
    w->WriteBoolean(true, "");
    // The size stands ahead of the content but is known only here, so this call has to settle it;
    // the bytes are compared while the writer still exists.
    w->EndSection();
    EXPECT_EQ(stroom.Bytes(), (Bytes{0, 0, 0, 0, 1, 0, 0, 0, 1}));
}

TEST(BinFormat, EveryKindRoundTripsLittleEndian) {
    TGeheugenStroom inhoud(Bytes{9, 8, 7});
    const std::uint8_t blob[3] = {1, 2, 3};
    TGeheugenStroom stroom;
    {
        auto w = TWriterFactory::CreateBinWriter(stroom);
        // The id takes 4 + 4 bytes and the string after it 4 + 16, which puts the integers at
        // offset 28, where the bytes are checked below.
        w->WriteFileId("Zelk");
        // The explicit length 16 keeps the text after the zero character, where a plain literal
        // would stop.
        w->WriteString(std::string("tekst met \0 erin", 16), "");
        w->WriteInteger(-2, "");
        w->WriteInt64(0x0102030405060708LL, "");
        w->WriteFloat(-1.25, "");
        w->StartSection("id", "");
        w->WriteBoolean(false, "");
        w->WriteStrings({"a", "", "bc"}, "");
        w->WriteStream(inhoud, "");
        w->WriteBlob(blob, 3, "");
        w->EndSection();
    }
    // Integers are stored little-endian.
    EXPECT_EQ(Bytes(stroom.Bytes().begin() + 28, stroom.Bytes().begin() + 40),
              (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 8, 7, 6, 5, 4, 3, 2, 1}));

    auto r = TReaderFactory::CreateBinReader(stroom);
    stroom.SetPosition(0);
    EXPECT_EQ(r->ReadFileId(), "Zelk");
    EXPECT_EQ(r->ReadString(""), std::string("tekst met \0 erin", 16));
    EXPECT_EQ(r->ReadInteger(""), -2);
    EXPECT_EQ(r->ReadInt64(""), 0x0102030405060708LL);
    EXPECT_EQ(r->ReadFloat(""), -1.25);
    std::string id, naam = "?";
    r->PeekSection(id, naam);
    EXPECT_EQ(id, "id");
    EXPECT_EQ(naam, ""); // names are not stored
    EXPECT_EQ(r->StartSection("whatever"), "id");
    EXPECT_FALSE(r->ReadBoolean(""));
    TStringList lijst{"oud"};
    r->ReadStrings(lijst, "");
    EXPECT_EQ(lijst, (TStringList{"a", "", "bc"}));
    // Longer than the three stored bytes, so that leftovers of the old content would show.
    TGeheugenStroom langer(Bytes(10, 0xEE));
    r->ReadStream(langer, "");
    EXPECT_EQ(langer.Bytes(), (Bytes{9, 8, 7})); // exactly the stored bytes
    EXPECT_EQ(langer.Position(), 0);
    std::uint8_t terug[3] = {};
    r->ReadBlob(terug, 3, "");
    EXPECT_EQ(std::memcmp(terug, blob, 3), 0);
    EXPECT_TRUE(r->AtSectionEnd());
    r->EndSection();
    EXPECT_TRUE(r->AtSectionEnd());
}

TEST(BinFormat, OwnedStreamsAreRewoundCallersStreamsUsedFromTheirPosition) {
    TGeheugenStroom stroom(Bytes{0xAA, 0xBB});
    stroom.SetPosition(2);
    {
        auto w = TWriterFactory::CreateBinWriter(stroom);
        w->WriteBoolean(true, "");
    }
    EXPECT_EQ(stroom.Bytes(), (Bytes{0xAA, 0xBB, 1}));

    auto eigen = std::make_unique<TGeheugenStroom>(Bytes{0xAA, 0xBB, 0xCC});
    eigen->SetPosition(3);
    auto w = TWriterFactory::CreateBinWriter(std::move(eigen));
    w->WriteBoolean(true, ""); // overwrites the first byte

    // Read from position 0 these bytes would give 1792; from position 1 they give 7.
    TGeheugenStroom lees(Bytes{0, 7, 0, 0, 0});
    lees.SetPosition(1);
    EXPECT_EQ(TReaderFactory::CreateBinReader(lees)->ReadInteger(""), 7);
    auto eigenLees = std::make_unique<TGeheugenStroom>(Bytes{7, 0, 0, 0});
    // Already at the end: reading 7 works only because the reader rewinds a stream it owns.
    eigenLees->SetPosition(4);
    EXPECT_EQ(TReaderFactory::CreateBinReader(std::move(eigenLees))->ReadInteger(""), 7);
}

TEST(BinFormat, ReadsStopAtTheSectionEnd) {
    // A section holding one boolean, then an integer after it.
    auto r = Lezer({0, 0, 0, 0, 1, 0, 0, 0, 1, 5, 0, 0, 0});
    r->StartSection("");
    r->ReadBoolean("");
    EXPECT_TRUE(r->AtSectionEnd());
    EXPECT_THROW(r->ReadInteger(""), ERWBlockSizeMismatch);
    r->EndSection();
    EXPECT_EQ(r->ReadInteger(""), 5);

    // A section read only partly fails at EndSection and can be skipped instead.
    auto s = Lezer({0, 0, 0, 0, 2, 0, 0, 0, 1, 1, 5, 0, 0, 0});
    s->StartSection("");
    s->ReadBoolean("");
    try {
        s->EndSection();
        FAIL() << "no error";
    } catch (const ERWBlockSizeMismatch& fout) {
        EXPECT_STREQ(fout.what(), "het blok eindigt niet waar zijn kop aangeeft");
    }
    // The failed EndSection leaves the section open, so SkipSection can still jump over the unread
    // byte to the integer.
    s->SkipSection();
    EXPECT_EQ(s->ReadInteger(""), 5);

    // An integer that would reach over the section end is not read halfway.
    auto t = Lezer({0, 0, 0, 0, 2, 0, 0, 0, 1, 1, 5, 0, 0, 0});
    t->StartSection("");
    EXPECT_THROW(t->ReadInteger(""), ERWBlockSizeMismatch);
}

TEST(BinFormat, DamagedStreamsGiveTheirErrors) {
    // A section whose recorded size reaches past the end of the stream.
    try {
        Lezer({0, 0, 0, 0, 9, 0, 0, 0, 1})->StartSection("");
        FAIL() << "no error";
    } catch (const ERWFileTruncated& fout) {
        EXPECT_STREQ(fout.what(), "het bestand houdt midden in een blok op");
    }
    // A blob of another size than asked for.
    std::uint8_t buffer[4];
    try {
        Lezer({3, 0, 0, 0, 1, 2, 3})->ReadBlob(buffer, 4, "");
        FAIL() << "no error";
    } catch (const ERWBlobSizeMismatch& fout) {
        EXPECT_STREQ(fout.what(), "de opgeslagen lengte van de gegevens klopt niet");
    }
    // Lengths and counts far beyond the stream are refused before anything is allocated.
    EXPECT_THROW(Lezer({0xFF, 0xFF, 0xFF, 0x7F, 'a'})->ReadString(""), ERWBlockSizeMismatch);
    // Read as a signed length this is -1; for a string that is an error, unlike the negative count
    // at the end.
    EXPECT_THROW(Lezer({0xFF, 0xFF, 0xFF, 0xFF, 'a'})->ReadString(""), ERWBlockSizeMismatch);
    TGeheugenStroom stroom;
    EXPECT_THROW(Lezer({0xFF, 0xFF, 0xFF, 0x7F, 1})->ReadStream(stroom, ""), ERWBlockSizeMismatch);
    TStringList lijst;
    EXPECT_THROW(Lezer({0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0})->ReadStrings(lijst, ""),
                 ERWBlockSizeMismatch);
    // One empty string was read before the bytes ran out, and it stays in the list after the
    // error.
    EXPECT_EQ(lijst, TStringList{""});
    // The size reads as -2, which is reported as a mismatch and not as a truncated file.
    EXPECT_THROW(Lezer({0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF})->StartSection(""),
                 ERWBlockSizeMismatch);
    EXPECT_THROW(Lezer({})->EndSection(), ERWBlockSizeMismatch);
    // A negative count is an empty list, as a count of zero.
    Lezer({0xFF, 0xFF, 0xFF, 0xFF})->ReadStrings(lijst, "");
    EXPECT_TRUE(lijst.empty());
}
