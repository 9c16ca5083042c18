#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "TijdelijkeMap.h"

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

template <typename F>
std::string Schrijf(const TijdelijkeMap& map, F&& inhoud) {
    const std::string bestand = map.Bestand("t.txt");
    {
        auto writer = TWriterFactory::CreateTextWriter(bestand);
        inhoud(*writer);
        writer->Close();
    }
    return LeesBytes(bestand);
}

} // namespace

TEST(TextFormat, ExampleFileByteForByte) {
    TijdelijkeMap map;
    const std::string bytes = Schrijf(map, [](IWriter& w) {
        w.WriteFileId("Demo");
        w.WriteInteger(5, "A");
        w.StartSection("", "S");
        w.WriteString("x", "");
        w.WriteBoolean(true, "B");
        w.EndSection();
    });
    EXPECT_EQ(bytes, Voorbeeld);

    auto reader = TReaderFactory::CreateTextReader(map.Bestand("t.txt"));
    EXPECT_EQ(reader->ReadFileId(), "Demo");
    EXPECT_EQ(reader->ReadInteger("A"), 5);
    EXPECT_EQ(reader->StartSection("S"), "");
    EXPECT_EQ(reader->ReadString(""), "x");
    EXPECT_TRUE(reader->ReadBoolean("B"));
    EXPECT_TRUE(reader->AtSectionEnd());
    reader->EndSection();
    EXPECT_TRUE(reader->AtSectionEnd());
}
