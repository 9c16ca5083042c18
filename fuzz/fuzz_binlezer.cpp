// The binary reader on arbitrary bytes. The first byte chooses the mode: an odd byte reads the
// rest as a project in the binary format; an even byte takes the next bytes as a script of
// reader calls (their count in the byte after it) on the stream that follows.
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Projectbestand.h"

#include <cstdint>
#include <vector>

namespace {

void VoerUit(IReader& reader, std::uint8_t opdracht) {
    std::string id;
    std::string naam;
    TStringList lijst{"oud"};
    TGeheugenStroom stroom(std::vector<std::uint8_t>(7, 0xAA));
    std::uint8_t blob[16];
    switch (opdracht % 14) {
    case 0:
        reader.ReadString("");
        break;
    case 1:
        reader.ReadInteger("");
        break;
    case 2:
        reader.ReadInt64("");
        break;
    case 3:
        reader.ReadFloat("");
        break;
    case 4:
        reader.ReadBoolean("");
        break;
    case 5:
        reader.ReadStrings(lijst, "");
        break;
    case 6:
        reader.ReadStream(stroom, "");
        break;
    case 7:
        reader.ReadBlob(blob, (opdracht >> 4), "");
        break;
    case 8:
        reader.StartSection("");
        break;
    case 9:
        reader.EndSection();
        break;
    case 10:
        reader.SkipSection();
        break;
    case 11:
        reader.PeekSection(id, naam);
        break;
    case 12:
        reader.AtSectionEnd();
        break;
    default:
        reader.ReadFileId();
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    try {
        if (data[0] & 1) {
            TProject project;
            auto reader = TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(
                std::vector<std::uint8_t>(data + 1, data + size)));
            ReadFrom(project, *reader);
            return 0;
        }
        const std::size_t aantal = std::min<std::size_t>(data[1], size - 2);
        const std::uint8_t* script = data + 2;
        TGeheugenStroom stroom(std::vector<std::uint8_t>(script + aantal, data + size));
        auto reader = TReaderFactory::CreateBinReader(stroom);
        for (std::size_t i = 0; i < aantal; ++i)
            VoerUit(*reader, script[i]);
    } catch (const EZelkFout&) {
    }
    return 0;
}
