// Read access to a compiled HTML Help file (.chm): the pages, pictures and style sheets it
// holds, and the contents file and start page it names.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

struct chmFile;

class TChmBestand {
public:
    TChmBestand() = default;
    ~TChmBestand();
    TChmBestand(const TChmBestand&) = delete;
    TChmBestand& operator=(const TChmBestand&) = delete;

    // False when the file is missing or is no readable help file.
    bool Open(const QString& pad);
    bool IsOpen() const { return m_bestand != nullptr; }
    const QString& Pad() const { return m_pad; }

    // The content of an object inside the file ("/0012.htm", "plaatjes/x.png"); nothing when
    // it does not exist or is implausibly large.
    std::optional<QByteArray> Lees(const QString& objectPad) const;
    bool Bevat(const QString& objectPad) const;

    // From the file's system information; empty when the file does not name them.
    const QString& Inhoudsbestand() const { return m_inhoudsbestand; }
    const QString& Startpagina() const { return m_startpagina; }
    const QString& Titel() const { return m_titel; }

    // "/a/b/../c.htm#x" -> "/a/c.htm": the form the file's directory uses.
    static QString NormaliseerPad(const QString& objectPad);

private:
    // An object by its exact name; the internal ones start with '#' or '$'.
    std::optional<QByteArray> LeesObject(const QByteArray& pad) const;
    void LeesSysteemInformatie();

    chmFile* m_bestand = nullptr;
    QString m_pad;
    QString m_inhoudsbestand;
    QString m_startpagina;
    QString m_titel;
};
