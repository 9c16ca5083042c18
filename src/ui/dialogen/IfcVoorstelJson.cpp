/*
 * Rebuilds the storeys and the proposal from the reader's JSON in one pass: file data, storeys,
 * stairwells with their values, messages. Members that are absent or of the wrong type become
 * empty text, zero or an empty list; only an unusable document or a stairwell with the wrong
 * number of floors makes it fail. Everything is appended to `gelezen`, which must therefore start
 * empty and may be half filled after a failure.
 */
#include "ui/dialogen/IfcVoorstelJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

std::string Tekst(const QJsonValue& waarde) { return waarde.toString().toStdString(); }

// An unknown or absent status counts as missing, so that it never passes for a value that was
// found.
TIfcStatus Status(const QString& tekst) {
    if (tekst == QLatin1String("gevonden"))
        return TIfcStatus::Gevonden;
    if (tekst == QLatin1String("geschat"))
        return TIfcStatus::Geschat;
    return TIfcStatus::Ontbreekt;
}

} // namespace

bool LeesIfcVoorstelJson(const QByteArray& json, TIfcGelezen& gelezen, QString& fout) {
    QJsonParseError parseFout;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseFout);
    // Valid JSON with an array at the top is refused too: the root must be an object.
    if (parseFout.error != QJsonParseError::NoError || !document.isObject()) {
        fout = QStringLiteral("De IFC-lezer gaf een onleesbaar antwoord (%1).").arg(parseFout.errorString());
        return false;
    }
    const QJsonObject wortel = document.object();
    TIfcModel& model = gelezen.model;
    TIfcVoorstel& voorstel = gelezen.voorstel;
    model.bestand = Tekst(wortel[QStringLiteral("bestand")]);
    model.schema = Tekst(wortel[QStringLiteral("schema")]);
    model.datum = Tekst(wortel[QStringLiteral("datum")]);
    model.lengteEenheid = Tekst(wortel[QStringLiteral("lengteEenheid")]);
    const QJsonArray lagen = wortel[QStringLiteral("bouwlagen")].toArray();
    for (qsizetype i = 0; i < lagen.size(); ++i) {
        const QJsonObject laag = lagen[i].toObject();
        TIfcBouwlaag b;
        b.entiteit = laag[QStringLiteral("entiteit")].toInt();
        b.naam = Tekst(laag[QStringLiteral("naam")]);
        b.hoogte = laag[QStringLiteral("hoogte")].toDouble();
        model.bouwlagen.push_back(b);
        // `vloeren` holds positions in model.bouwlagen, which match i because every storey is
        // added, floor or not. Four storeys with "vloer" set on the second and third give 1 and 2.
        if (laag[QStringLiteral("vloer")].toBool())
            voorstel.vloeren.push_back(static_cast<int>(i));
    }
    for (const QJsonValue& t : wortel[QStringLiteral("trappenhuizen")].toArray()) {
        const QJsonObject trappenhuis = t.toObject();
        TIfcVoorstelTrappenhuis th;
        th.naam = Tekst(trappenhuis[QStringLiteral("naam")]);
        for (const QJsonValue& v : trappenhuis[QStringLiteral("verdiepingen")].toArray()) {
            const QJsonObject verdieping = v.toObject();
            TIfcVoorstelVerdieping vd;
            // -1 keeps an absent number apart from a real 0.
            vd.bouwlaag = verdieping[QStringLiteral("bouwlaag")].toInt(-1);
            vd.naam = Tekst(verdieping[QStringLiteral("naam")]);
            for (const QJsonValue& w : verdieping[QStringLiteral("waarden")].toArray()) {
                const QJsonObject waarde = w.toObject();
                // The number indexes the fixed array `waarden`, so one outside it is skipped, as
                // is an absent one through the -1. Fields not named keep their initial state, and
                // a repeated field overwrites the earlier one.
                const int veld = waarde[QStringLiteral("veld")].toInt(-1);
                if (veld < 0 || veld >= AantalIfcVelden)
                    continue;
                TIfcVoorstelWaarde& doel = vd.waarden[static_cast<size_t>(veld)];
                doel.waarde = waarde[QStringLiteral("waarde")].toDouble();
                doel.status = Status(waarde[QStringLiteral("status")].toString());
                doel.bron = Tekst(waarde[QStringLiteral("bron")]);
                doel.reden = Tekst(waarde[QStringLiteral("reden")]);
            }
            th.verdiepingen.push_back(std::move(vd));
        }
        // Each stairwell must have one entry per chosen floor: with three floors and two entries
        // the whole answer is refused. This is why the storeys are read first.
        if (th.verdiepingen.size() != voorstel.vloeren.size()) {
            fout = QStringLiteral("De IFC-lezer gaf een onvolledig antwoord.");
            return false;
        }
        voorstel.trappenhuizen.push_back(std::move(th));
    }
    for (const QJsonValue& m : wortel[QStringLiteral("meldingen")].toArray())
        voorstel.meldingen.push_back(Tekst(m));
    return true;
}
