/*
 * Composes the Dutch messages for read and write errors from a reason plus, when known, a line and
 * an item. The place may be added after construction, so the full text is stored and rebuilt on
 * each change. Opening a project wraps such an error in one that names the file.
 */
#include "persistence/LeesSchrijfFouten.h"

ERWError::ERWError(const std::string& reden, const std::string& item)
    : EZelkFout(reden), m_reden(reden), m_item(item) {
    Stel();
}

std::string ERWError::Citaat(const std::string& ansi) {
    constexpr std::size_t MaxTekens = 40;
    // Cut before conversion: Windows-1252 has one byte per character, so no UTF-8 sequence gets
    // split. A text of 41 bytes keeps 40 and gains dots; one of 40 stays whole.
    std::string tekst = ansi.substr(0, MaxTekens);
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and accented
    // letters would become blanks.
    for (char& c : tekst)
        if (static_cast<unsigned char>(c) < ' ')
            c = ' ';
    return "'" + AnsiNaarUtf8(tekst) + (ansi.size() > MaxTekens ? "...'" : "'");
}

void ERWError::ZetPlaats(std::int64_t regel, const std::string& item) {
    m_regel = regel;
    if (m_item.empty())
        m_item = item;
    Stel();
}

std::string ERWError::Plaats() const {
    std::string plaats;
    if (m_regel > 0)
        plaats = "regel " + std::to_string(m_regel);
    if (!m_item.empty())
        plaats += plaats.empty() ? AnsiNaarUtf8(m_item) : " (" + AnsiNaarUtf8(m_item) + ")";
    return plaats;
}

void ERWError::Stel() {
    const std::string plaats = Plaats();
    m_bericht = plaats.empty() ? m_reden : plaats + ": " + m_reden;
}

namespace {

// What the reader was looking for, in words.
std::string Verwachting(const std::string& sleutel) {
    if (sleutel == "StartSection")
        return "het begin van een blok";
    if (sleutel == "EndSection")
        return "het einde van het blok";
    if (sleutel == "SectionId" || sleutel == "EndSectionLine")
        return "de regel " + sleutel + " van de kop van een blok";
    return "het item " + AnsiNaarUtf8(sleutel);
}

} // namespace

// The message gets the wording, but m_verwacht keeps the raw key, which VolgtSectie compares with
// "StartSection".
ERWWrongItem::ERWWrongItem(const std::string& verwacht, const std::string& gevonden)
    : ERWError("verwacht werd " + Verwachting(verwacht) + ", gevonden " + gevonden),
      m_verwacht(verwacht) {}

namespace {

std::string OnleesbaarBericht(const std::string& bestandsnaam, bool geenProject,
                              const std::string& plaats, const std::string& reden) {
    if (geenProject)
        return bestandsnaam + " is geen Zelk-projectbestand.";
    return "Het projectbestand " + bestandsnaam + " is beschadigd" +
           (plaats.empty() ? "" : " op " + plaats) + ": " + reden + ".";
}

} // namespace

// The base is initialised before m_geenProject, so the message cannot use that field and the cast
// is done twice.
EOnleesbaarProjectbestand::EOnleesbaarProjectbestand(const std::string& bestandsnaam,
                                                     const ERWError& fout)
    : EZelkFout(OnleesbaarBericht(bestandsnaam,
                                  dynamic_cast<const EGeenProjectbestand*>(&fout) != nullptr,
                                  fout.Plaats(), fout.Reden())),
      m_geenProject(dynamic_cast<const EGeenProjectbestand*>(&fout) != nullptr),
      m_plaats(fout.Plaats()), m_reden(fout.Reden()) {}

std::string EOnleesbaarProjectbestand::Bericht(const std::string& bestandsnaam) const {
    return OnleesbaarBericht(bestandsnaam, m_geenProject, m_plaats, m_reden);
}
