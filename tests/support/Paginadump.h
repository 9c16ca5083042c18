// Reading recorded pages in tests: texts with their absolute positions, and a compact text
// dump of whole jobs (one line per baseline, page breaks marked) to compare with files.
#pragma once

#include "printing/Pagina.h"
#include "printing/PrintJob.h"
#include "printing/Vectorbeeld.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

struct TGeplaatsteTekst {
    QString tekst;
    int x;
    int y; // baseline
    TLetter letter;
};

struct TGeplaatsteLijn {
    int x1, y1, x2, y2, breedte;
};

struct TGeplaatsteFiguur {
    int x, y, breedte, hoogte;
    const TVectorbeeld* beeld;
};

// Texts, lines and pictures of a page in page coordinates (origin moves applied, clipping
// ignored).
inline void LeesPagina(const TPagina& pagina, std::vector<TGeplaatsteTekst>* teksten,
                       std::vector<TGeplaatsteLijn>* lijnen = nullptr,
                       std::vector<TGeplaatsteFiguur>* figuren = nullptr) {
    std::vector<std::pair<int, int>> stapel;
    int ox = 0, oy = 0;
    for (const TPagina::TItem& item : pagina.Items()) {
        switch (item.soort) {
        case TPagina::TSoort::Tekst:
            if (teksten)
                teksten->push_back({pagina.Teksten()[item.index], ox + item.x1, oy + item.y1,
                                    pagina.Lettertypen()[item.x2]});
            break;
        case TPagina::TSoort::Lijn:
            if (lijnen)
                lijnen->push_back({ox + item.x1, oy + item.y1, ox + item.x2, oy + item.y2,
                                   pagina.Pennen()[item.index].breedte});
            break;
        case TPagina::TSoort::Bewaar:
            stapel.emplace_back(ox, oy);
            break;
        case TPagina::TSoort::Herstel:
            if (!stapel.empty()) {
                ox = stapel.back().first;
                oy = stapel.back().second;
                stapel.pop_back();
            }
            break;
        case TPagina::TSoort::Verschuif:
            ox += item.x1;
            oy += item.y1;
            break;
        case TPagina::TSoort::Knip:
            break;
        case TPagina::TSoort::Figuur:
            if (figuren)
                figuren->push_back({ox + item.x1, oy + item.y1, item.x2, item.y2,
                                    pagina.Figuren()[item.index].get()});
            break;
        }
    }
}

inline std::vector<TGeplaatsteTekst> TekstenVan(const TPagina& pagina) {
    std::vector<TGeplaatsteTekst> teksten;
    LeesPagina(pagina, &teksten);
    return teksten;
}

// "A7", "A7b", "C11": face initial, size, b for bold.
inline QString LetterCode(const TLetter& letter) {
    return letter.naam.left(1) + QString::number(letter.grootte) +
           (letter.vet ? QStringLiteral("b") : QString());
}

// One line per baseline, top to bottom, texts left to right as "x:font:text"; rules as
// "rule y x1-x2"; every page starts with "=== page N".
inline std::string DumpPaginas(const std::vector<std::unique_ptr<TPagina>>& paginas) {
    QString uit;
    for (size_t p = 0; p < paginas.size(); ++p) {
        uit += QStringLiteral("=== page %1\n").arg(p + 1);
        std::vector<TGeplaatsteTekst> teksten;
        std::vector<TGeplaatsteLijn> lijnen;
        LeesPagina(*paginas[p], &teksten, &lijnen);
        std::map<int, std::vector<std::pair<int, QString>>> perY;
        for (const auto& t : teksten)
            perY[t.y].emplace_back(
                t.x, QStringLiteral("%1:%2:%3").arg(t.x).arg(LetterCode(t.letter), t.tekst));
        for (const auto& l : lijnen)
            perY[l.y1].emplace_back(
                -1, QStringLiteral("rule %1-%2 w%3").arg(l.x1).arg(l.x2).arg(l.breedte));
        for (auto& [y, items] : perY) {
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            QStringList delen;
            for (const auto& item : items)
                delen << item.second;
            uit += QStringLiteral("%1 | %2\n").arg(y, 5).arg(delen.join(QStringLiteral(" | ")));
        }
    }
    return uit.toStdString();
}
