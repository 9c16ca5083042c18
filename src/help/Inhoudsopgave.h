// The table of contents of a help file: the sitemap (.hhc) as a tree of titles and pages.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

struct TInhoudItem {
    QString Naam;
    QString Pagina; // empty for a heading without a page of its own
    std::vector<TInhoudItem> Kinderen;
};

// Reads the nested lists of sitemap objects; anything else in the file is skipped, and a
// damaged file gives whatever could be read before the damage.
std::vector<TInhoudItem> LeesInhoudsopgave(const QByteArray& sitemap);

// "&euml;" -> "ë", "&#38;" -> "&": the entities a sitemap uses in its values.
QString VertaalEntiteiten(const QString& tekst);
