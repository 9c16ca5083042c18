// A small strict JSON reader for checking the output of zelk-cli: objects keep their key
// order, numbers are kept as text and as a double. Throws std::runtime_error on bad input.
#pragma once

#include "model/Ansi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// One value of any kind. `soort` tells which of the other fields counts; the rest keep their
// defaults, so a string has an empty `lijst` and a `getal` of 0.
struct JsonWaarde {
    enum class Soort { Null, Waarheid, Getal, Tekst, Lijst, Object } soort = Soort::Null;
    bool waarheid = false;
    double getal = 0;
    // The number as it was spelled, so that 15 and 15.0 can be told apart although `getal` is
    // equal for both.
    std::string getalTekst;
    std::string tekst;
    std::vector<JsonWaarde> lijst;
    std::vector<std::pair<std::string, JsonWaarde>> object;

    // Judged by spelling and not by value: 15 is whole, 15.0 and 1e3 are not.
    bool IsGeheelGetal() const {
        return soort == Soort::Getal && getalTekst.find_first_of(".eE") == std::string::npos;
    }
    // The keys in the order of the text, with a repeated key listed as often as it occurs, so a
    // test can check both order and duplicates.
    std::vector<std::string> Sleutels() const {
        std::vector<std::string> sleutels;
        for (const auto& [sleutel, waarde] : object)
            sleutels.push_back(sleutel);
        return sleutels;
    }
    // Searches from the front, so of a repeated key the first value is returned. On a value that
    // is no object the list is empty and the lookup throws.
    const JsonWaarde& operator[](const std::string& sleutel) const {
        for (const auto& [s, waarde] : object)
            if (s == sleutel)
                return waarde;
        throw std::runtime_error("key missing: " + sleutel);
    }
    // Throws std::out_of_range past the end, and so also for a value that is no list.
    const JsonWaarde& operator[](size_t index) const { return lijst.at(index); }
};

// Recursive descent over one text: Waarde looks at the first character, reads that kind of value
// and calls itself for what is nested. All methods share `m_pos`, the position of the next unread
// character, and errors report it.
class JsonLezer {
public:
    static JsonWaarde Lees(const std::string& tekst) {
        JsonLezer lezer(tekst);
        JsonWaarde waarde = lezer.Waarde();
        // Blanks after the value are allowed, anything else is not: `{} x` is refused.
        lezer.Spaties();
        if (lezer.m_pos != tekst.size())
            lezer.Fout("text after the value");
        return waarde;
    }

private:
    explicit JsonLezer(const std::string& tekst) : m_tekst(tekst) {}

    [[noreturn]] void Fout(const std::string& wat) const {
        throw std::runtime_error("JSON: " + wat + " at " + std::to_string(m_pos));
    }
    void Spaties() {
        while (m_pos < m_tekst.size() && (m_tekst[m_pos] == ' ' || m_tekst[m_pos] == '\n' ||
                                          m_tekst[m_pos] == '\r' || m_tekst[m_pos] == '\t'))
            ++m_pos;
    }
    // Skips blanks and returns the next character without taking it. The end of the text is an
    // error here, so after a call `m_tekst[m_pos]` can be read.
    char Kijk() {
        Spaties();
        if (m_pos >= m_tekst.size())
            Fout("unexpected end");
        return m_tekst[m_pos];
    }
    void Verwacht(char c) {
        if (Kijk() != c)
            Fout(std::string("expected ") + c);
        ++m_pos;
    }
    // Moves on only when the word matches in full; otherwise the position is unchanged and the
    // caller can try another. It skips no blanks, which Tekst relies on when it looks for a second
    // escape directly after the first.
    bool Woord(const char* woord) {
        const std::string w(woord);
        if (m_tekst.compare(m_pos, w.size(), w) == 0) {
            m_pos += w.size();
            return true;
        }
        return false;
    }

    JsonWaarde Waarde() {
        JsonWaarde w;
        const char c = Kijk();
        if (c == '{') {
            w.soort = JsonWaarde::Soort::Object;
            ++m_pos;
            // The empty object is handled before the loop, so that inside it a key is required
            // after every comma: `{"a":1,}` is refused.
            if (Kijk() == '}') {
                ++m_pos;
                return w;
            }
            for (;;) {
                if (Kijk() != '"')
                    Fout("expected a key");
                std::string sleutel = Tekst();
                Verwacht(':');
                w.object.emplace_back(std::move(sleutel), Waarde());
                if (Kijk() == ',') {
                    ++m_pos;
                    continue;
                }
                Verwacht('}');
                return w;
            }
        }
        if (c == '[') {
            w.soort = JsonWaarde::Soort::Lijst;
            ++m_pos;
            if (Kijk() == ']') {
                ++m_pos;
                return w;
            }
            for (;;) {
                // A comma must be followed by a value: in `[1,]` the nested call meets the bracket
                // and reports a bad value.
                w.lijst.push_back(Waarde());
                if (Kijk() == ',') {
                    ++m_pos;
                    continue;
                }
                Verwacht(']');
                return w;
            }
        }
        if (c == '"') {
            w.soort = JsonWaarde::Soort::Tekst;
            w.tekst = Tekst();
            return w;
        }
        if (Woord("true") || Woord("false")) {
            w.soort = JsonWaarde::Soort::Waarheid;
            // The position is just past the word, so the two characters before it decide: "ue"
            // ends true, "se" ends false.
            w.waarheid = m_tekst[m_pos - 1] == 'e' && m_tekst[m_pos - 2] == 'u';
            return w;
        }
        // `soort` is Null from the start, so nothing needs to be set.
        if (Woord("null"))
            return w;
        const size_t begin = m_pos;
        if (m_tekst[m_pos] == '-')
            ++m_pos;
        if (m_pos >= m_tekst.size() || !isdigit(static_cast<unsigned char>(m_tekst[m_pos])))
            Fout("bad value");
        // A zero may stand alone or before a point, as in 0 and 0.5, but 01 is refused.
        if (m_tekst[m_pos] == '0' && m_pos + 1 < m_tekst.size() && isdigit(static_cast<unsigned char>(m_tekst[m_pos + 1])))
            Fout("leading zero");
        while (m_pos < m_tekst.size() && (isdigit(static_cast<unsigned char>(m_tekst[m_pos])) ||
                                          std::string(".eE+-").find(m_tekst[m_pos]) != std::string::npos))
            ++m_pos;
        w.soort = JsonWaarde::Soort::Getal;
        w.getalTekst = m_tekst.substr(begin, m_pos - begin);
        w.getal = std::stod(w.getalTekst);
        return w;
    }

    std::uint32_t Hex4() {
        if (m_pos + 4 > m_tekst.size())
            Fout("short \\u escape");
        const std::uint32_t c = static_cast<std::uint32_t>(std::stoul(m_tekst.substr(m_pos, 4), nullptr, 16));
        m_pos += 4;
        return c;
    }

    // Returns the string with its escapes resolved. After the opening quote the characters are
    // read directly and not through Kijk, which would drop blanks that belong to the string.
    std::string Tekst() {
        Verwacht('"');
        std::string uit;
        for (;;) {
            if (m_pos >= m_tekst.size())
                Fout("unterminated string");
            const char c = m_tekst[m_pos++];
            if (c == '"')
                return uit;
            // The cast matters where char is signed: the bytes of a UTF-8 character such as €
            // would be negative there and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20)
                Fout("control character in string");
            if (c != '\\') {
                uit += c;
                continue;
            }
            const char e = m_tekst.at(m_pos++);
            switch (e) {
            case '"': uit += '"'; break;
            case '\\': uit += '\\'; break;
            case '/': uit += '/'; break;
            case 'b': uit += '\b'; break;
            case 'f': uit += '\f'; break;
            case 'n': uit += '\n'; break;
            case 'r': uit += '\r'; break;
            case 't': uit += '\t'; break;
            case 'u': {
                std::uint32_t code = Hex4();
                if (code >= 0xD800 && code < 0xDC00 && Woord("\\u")) {
                    const std::uint32_t laag = Hex4();
                    code = 0x10000 + ((code - 0xD800) << 10) + (laag - 0xDC00);
                }
                VoegUtf8Toe(uit, code);
                break;
            }
            default: Fout("bad escape");
            }
        }
    }

    // A reference, not a copy: the text must outlive the reader. Lees keeps to this, as its reader
    // is gone when it returns, and the values hold strings of their own.
    const std::string& m_tekst;
    size_t m_pos = 0;
};
