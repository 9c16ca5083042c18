/*
 * Builds the text and binary readers and writers behind the IReader and IWriter interfaces; for a
 * binary one, a null second argument leaves the stream with the caller and a filled one hands it
 * over.
 */
#include "persistence/LeesSchrijfFactory.h"

#include "persistence/BinReader.h"
#include "persistence/BinWriter.h"
#include "persistence/TextReader.h"
#include "persistence/TextWriter.h"

#include <stdexcept>

namespace {

template <typename T> T& NietLeeg(const std::unique_ptr<T>& stroom) {
    // An empty pointer is refused here, before a reader or writer exists that would refer to
    // nothing.
    if (!stroom)
        throw std::invalid_argument("no stream given");
    return *stroom;
}

} // namespace

std::shared_ptr<IWriter> TWriterFactory::CreateTextWriter(const std::string& fileName) {
    return std::make_shared<TTextWriter>(fileName);
}

std::shared_ptr<IWriter> TWriterFactory::CreateBinWriter(TGeheugenStroom& stream) {
    return std::make_shared<TBinWriter>(stream, nullptr);
}

std::shared_ptr<IWriter> TWriterFactory::CreateBinWriter(std::unique_ptr<TGeheugenStroom> stream) {
    // The move hands over the pointer, not the stream object, which keeps its address, so stroom
    // stays valid afterwards.
    TGeheugenStroom& stroom = NietLeeg(stream);
    return std::make_shared<TBinWriter>(stroom, std::move(stream));
}

std::shared_ptr<IReader> TReaderFactory::CreateTextReader(const std::string& fileName) {
    return std::make_shared<TTextReader>(std::make_unique<TBestandsInvoer>(fileName));
}

std::shared_ptr<IReader> TReaderFactory::CreateTextReaderFromBytes(std::string bytes) {
    return std::make_shared<TTextReader>(std::make_unique<TGeheugenInvoer>(std::move(bytes)));
}

std::shared_ptr<IReader> TReaderFactory::CreateBinReader(TGeheugenStroom& stream) {
    return std::make_shared<TBinReader>(stream, nullptr);
}

std::shared_ptr<IReader> TReaderFactory::CreateBinReader(std::unique_ptr<TGeheugenStroom> stream) {
    TGeheugenStroom& stroom = NietLeeg(stream);
    return std::make_shared<TBinReader>(stroom, std::move(stream));
}
