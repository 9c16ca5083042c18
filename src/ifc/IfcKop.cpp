/*
 * Checks the text of an IFC file before its contents are used and takes the schema and time stamp
 * from its header. ControleerIfcKop tests in turn the opening line, the end of the header, the
 * schema, the closing line and the data section. The first test that fails throws EIfcFout, so a
 * returned TIfcKop means that all of them passed.
 */
#include "ifc/IfcKop.h"

#include "ifc/IfcGegevens.h"

#include <algorithm>
#include <cctype>

namespace {

// Changes byte for byte and keeps the length, so a position found in the result is also valid in
// the original text. The unsigned char is needed because toupper is undefined for negative values.
std::string Hoofdletters(std::string tekst) {
    std::transform(tekst.begin(), tekst.end(), tekst.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return tekst;
}

size_t EersteTeken(const std::string& tekst) {
    size_t i = 0;
    if (tekst.compare(0, 3, "\xEF\xBB\xBF") == 0) // a byte order mark some tools write
        i = 3;
    while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i])))
        ++i;
    return i;
}

// The first quoted text after `sleutel` in the header, or empty.
std::string EersteTekstNa(const std::string& kop, const std::string& sleutel) {
    const size_t plek = kop.find(sleutel);
    if (plek == std::string::npos)
        return {};
    const size_t begin = kop.find('\'', plek);
    if (begin == std::string::npos)
        return {};
    const size_t eind = kop.find('\'', begin + 1);
    if (eind == std::string::npos)
        return {};
    return kop.substr(begin + 1, eind - begin - 1);
}

} // namespace

TIfcKop ControleerIfcKop(const std::string& inhoud, const std::string& bestand) {
    const size_t begin = EersteTeken(inhoud);
    // The literal is 13 characters long. `begin` is at most the size of the text, so substr also
    // accepts an empty file.
    if (Hoofdletters(inhoud.substr(begin, 13)) != "ISO-10303-21;")
        throw EIfcFout("Het bestand " + bestand + " is geen IFC-bestand: het begint niet met \"ISO-10303-21;\".");
    // Only the first 65536 bytes are searched, which saves copying a large model in capitals; the
    // header must end within them. `kopEinde` counts from the start of the file, not from `begin`.
    const size_t kopEinde = Hoofdletters(inhoud.substr(0, std::min<size_t>(inhoud.size(), 65536))).find("ENDSEC;");
    if (kopEinde == std::string::npos)
        throw EIfcFout("Het IFC-bestand " + bestand + " is beschadigd: de kop (HEADER) is niet afgesloten.");
    const std::string kop = Hoofdletters(inhoud.substr(begin, kopEinde - begin));

    TIfcKop uitkomst;
    // FILE_SCHEMA(('ifc4')) gives "IFC4", since the header is already in capitals. The comparison
    // below is exact, so "IFC4X3" is refused.
    uitkomst.schema = EersteTekstNa(kop, "FILE_SCHEMA");
    if (uitkomst.schema.empty())
        throw EIfcFout("Het IFC-bestand " + bestand + " noemt in zijn kop geen schema (FILE_SCHEMA).");
    if (uitkomst.schema != "IFC2X3" && uitkomst.schema != "IFC4")
        throw EIfcFout("Het IFC-bestand " + bestand + " gebruikt het schema " + uitkomst.schema +
                       "; Zelk leest alleen IFC2X3 en IFC4. Exporteer het model opnieuw als IFC4 of IFC2X3.");
    // FILE_NAME('name','time stamp',...): the second text, in the original case.
    const size_t naam = kop.find("FILE_NAME");
    if (naam != std::string::npos) {
        // In FILE_NAME('a','t') the quotes stand at 10, 12 and 14 from the F; two steps from the
        // first reach the one that opens the second text.
        size_t q = kop.find('\'', naam);
        for (int n = 0; n < 2 && q != std::string::npos; ++n)
            q = kop.find('\'', q + 1);
        if (q != std::string::npos) {
            const size_t eind = kop.find('\'', q + 1);
            // `kop` begins at `begin`, hence the shift back to the original text. Without a second
            // text the date stays empty, which is no error.
            if (eind != std::string::npos)
                uitkomst.datum = inhoud.substr(begin + q + 1, eind - q - 1);
        }
    }

    // A complete exchange file ends with END-ISO-10303-21; the library would otherwise take
    // every entity up to the break and say nothing.
    size_t eind = inhoud.size();
    while (eind > begin && std::isspace(static_cast<unsigned char>(inhoud[eind - 1])))
        --eind;
    const std::string slot = "END-ISO-10303-21;";
    // The length is tested first, as the subtraction would wrap around for a text shorter than the
    // closing line.
    if (eind < slot.size() || Hoofdletters(inhoud.substr(eind - slot.size(), slot.size())) != slot)
        throw EIfcFout("Het IFC-bestand " + bestand +
                       " is onvolledig of beschadigd: het eindigt niet met \"END-ISO-10303-21;\".");
    // Searching from the end of the header keeps a "DATA;" inside the header from counting.
    if (inhoud.find("DATA;", kopEinde) == std::string::npos)
        throw EIfcFout("Het IFC-bestand " + bestand + " is beschadigd: het heeft geen gegevens (DATA).");
    return uitkomst;
}
