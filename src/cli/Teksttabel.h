// Aligned plain-text tables for a terminal, as the command-line tool prints its results.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Width on a terminal: one column per character, not per UTF-8 byte.
inline size_t Breedte(const std::string& tekst) {
    return static_cast<size_t>(std::count_if(tekst.begin(), tekst.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Columns padded to their widest cell; numbers right-aligned.
class TTekstTabel {
public:
    TTekstTabel(std::vector<std::string> koppen, std::vector<bool> rechts)
        : m_rechts(std::move(rechts)) {
        m_regels.push_back(std::move(koppen));
    }
    void VoegToe(std::vector<std::string> cellen) { m_regels.push_back(std::move(cellen)); }

    void Schrijf(std::ostream& uit, const std::string& inspringing) const {
        std::vector<size_t> breedtes(m_rechts.size(), 0);
        for (const auto& regel : m_regels)
            for (size_t k = 0; k < regel.size(); ++k)
                breedtes[k] = std::max(breedtes[k], Breedte(regel[k]));
        for (const auto& regel : m_regels) {
            std::string tekst = inspringing;
            for (size_t k = 0; k < regel.size(); ++k) {
                const std::string opvulling(breedtes[k] - Breedte(regel[k]), ' ');
                if (k)
                    tekst += "  ";
                tekst += m_rechts[k] ? opvulling + regel[k] : regel[k] + opvulling;
            }
            tekst.erase(tekst.find_last_not_of(' ') + 1);
            uit << tekst << '\n';
        }
    }

private:
    std::vector<bool> m_rechts;
    std::vector<std::vector<std::string>> m_regels;
};
