// Opening a project file from arbitrary bytes must end in a loaded project or one of our
// errors: never a crash, a hang or a runaway allocation. A project that loads must survive a
// write and read through the binary format unchanged.
#include "model/Project.h"
#include "persistence/LeesSchrijfFactory.h"
#include "persistence/LeesSchrijfFouten.h"
#include "persistence/Projectbestand.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::vector<std::uint8_t> Binair(const TProject& project) {
    TGeheugenStroom stroom;
    auto writer = TWriterFactory::CreateBinWriter(stroom);
    WriteTo(project, *writer);
    return stroom.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TProject project;
    try {
        auto reader = TReaderFactory::CreateTextReaderFromBytes(
            std::string(reinterpret_cast<const char*>(data), size));
        ReadFrom(project, *reader);
    } catch (const EZelkFout&) {
        return 0;
    }
    const std::vector<std::uint8_t> eerste = Binair(project);
    TProject kopie;
    auto reader = TReaderFactory::CreateBinReader(std::make_unique<TGeheugenStroom>(eerste));
    ReadFrom(kopie, *reader);
    if (kopie.IsGewijzigd() || Binair(kopie) != eerste)
        std::abort();
    return 0;
}
