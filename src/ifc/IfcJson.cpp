/*
 * Writes a building model and the proposal made from it to a stream, as JSON or as a plain-text
 * list. Both forms go through the stairwells, their floors and the fields of each floor, leaving
 * out fields that IfcVeldGeldt says do not apply. The small helpers turn numbers and positions
 * into text, and Lijst lays out the outer JSON arrays around a callback that writes one element.
 * The model and the proposal are only read.
 */
#include "ifc/IfcJson.h"

#include "persistence/JsonTekst.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace {

// A JSON string literal; control characters escaped, other bytes passed as they are (the
// reader produces UTF-8).
std::string Getal(double waarde) {
    // JSON has no notation for infinity or NaN.
    if (!std::isfinite(waarde))
        return "null";
    // Ten significant digits hide the rounding noise of a double: 0.1 + 0.2 comes out as 0.3. The
    // longest result, with sign and exponent, fits the buffer easily.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.10g", waarde);
    return buffer;
}

// A missing number becomes null, a present one an object with its value and origin, such as
// {"waarde": 0.18, "bron": "..."}. A present number that is not finite keeps its origin and has
// null as its value.
std::string Getal(const std::optional<TIfcGetal>& waarde) {
    if (!waarde)
        return "null";
    return "{\"waarde\": " + Getal(waarde->waarde) + ", \"bron\": " + JsonTekst(waarde->bron) + "}";
}

// `schrijf` must write exactly one JSON value to the same stream; the brackets, commas and line
// breaks come from here. The comma goes before every element but the first, so none trails at the
// end. The closing bracket is indented for a key of the outermost object, and an empty list gives
// "[]".
template <typename T, typename F>
void Lijst(std::ostream& uit, const std::vector<T>& lijst, F schrijf, const char* inspringing) {
    uit << "[";
    for (size_t i = 0; i < lijst.size(); ++i) {
        uit << (i ? ",\n" : "\n") << inspringing;
        schrijf(lijst[i]);
    }
    uit << (lijst.empty() ? "]" : "\n  ]");
}

// A level as the overview shows it: metres with a decimal comma.
std::string Peil(double hoogte) {
    // Rounded to whole millimetres: 2.79996 m becomes 2800 / 1000 and is shown as "2,8".
    std::string tekst = Getal(std::round(hoogte * 1000.0) / 1000.0);
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

// Gives three members without braces, to be placed inside an object that the caller opens and
// closes.
std::string Plaats(double x, double y, double z) {
    return "\"x\": " + Getal(x) + ", \"y\": " + Getal(y) + ", \"z\": " + Getal(z);
}

} // namespace

void SchrijfIfcJson(std::ostream& uit, const TIfcModel& model, const TIfcVoorstel& voorstel) {
    uit << "{\n  \"bestand\": " << JsonTekst(model.bestand) << ",\n  \"schema\": " << JsonTekst(model.schema)
        << ",\n  \"datum\": " << JsonTekst(model.datum) << ",\n  \"lengteEenheid\": " << JsonTekst(model.lengteEenheid)
        << ",\n  \"bouwlagen\": ";
    // `vloeren` holds positions in `bouwlagen`, but the callback receives only the storey itself.
    // Counting along works because Lijst calls it once for each storey, in order.
    int index = 0;
    Lijst(uit, model.bouwlagen, [&](const TIfcBouwlaag& b) {
        const bool vloer = std::find(voorstel.vloeren.begin(), voorstel.vloeren.end(), index++) != voorstel.vloeren.end();
        uit << "{\"entiteit\": " << b.entiteit << ", \"naam\": " << JsonTekst(b.naam) << ", \"hoogte\": " << Getal(b.hoogte)
            << ", \"vloer\": " << (vloer ? "true" : "false") << "}";
    }, "    ");
    uit << ",\n  \"trappen\": ";
    Lijst(uit, model.trappen, [&](const TIfcTrap& t) {
        // `bouwlaag` is a position in the "bouwlagen" array written above, which has the same
        // order; -1 means no storey.
        uit << "{\"entiteit\": " << t.entiteit << ", \"naam\": " << JsonTekst(t.naam) << ", \"bouwlaag\": " << t.bouwlaag
            << ", " << Plaats(t.x, t.y, t.z) << ", \"zonderSteken\": " << (t.zonderSteken ? "true" : "false")
            << ", \"steken\": [";
        // The flights stay on the line of their stair, so they are joined here and not through
        // Lijst.
        for (size_t i = 0; i < t.steken.size(); ++i) {
            const TIfcSteek& s = t.steken[i];
            uit << (i ? ", " : "") << "{\"entiteit\": " << s.entiteit << ", \"naam\": " << JsonTekst(s.naam)
                << ", \"z\": " << Getal(s.z) << ", \"optreden\": " << Getal(s.optreden) << ", \"treden\": " << Getal(s.treden)
                << ", \"optrede\": " << Getal(s.optrede) << ", \"aantrede\": " << Getal(s.aantrede)
                << ", \"breedte\": " << Getal(s.breedte) << "}";
        }
        uit << "]}";
    }, "    ");
    // Only the doors near a stair matter here; a large model has thousands.
    std::vector<TIfcDeur> deuren;
    // The stairwells name their doors by entity number. The selected doors keep the order of the
    // model.
    for (const TIfcDeur& d : model.deuren)
        for (const TIfcVoorstelTrappenhuis& th : voorstel.trappenhuizen)
            if (std::find(th.deuren.begin(), th.deuren.end(), d.entiteit) != th.deuren.end()) {
                deuren.push_back(d);
                // Stops at the first stairwell that has the door; otherwise a door shared by two
                // stairwells would be listed twice.
                break;
            }
    uit << ",\n  \"deuren\": ";
    Lijst(uit, deuren, [&](const TIfcDeur& d) {
        uit << "{\"entiteit\": " << d.entiteit << ", \"naam\": " << JsonTekst(d.naam) << ", \"bouwlaag\": " << d.bouwlaag
            << ", " << Plaats(d.x, d.y, d.z) << ", \"breedte\": " << Getal(d.breedte)
            << ", \"bediening\": " << JsonTekst(d.bediening) << ", \"bedieningBron\": " << JsonTekst(d.bedieningBron)
            << ", \"extern\": " << (d.extern_ ? "true" : "false") << "}";
    }, "    ");
    std::vector<TIfcRuimte> ruimtes;
    for (const TIfcRuimte& r : model.ruimtes)
        if (r.isTrappenhuis)
            ruimtes.push_back(r);
    uit << ",\n  \"trappenhuisruimtes\": ";
    Lijst(uit, ruimtes, [&](const TIfcRuimte& r) {
        uit << "{\"entiteit\": " << r.entiteit << ", \"naam\": " << JsonTekst(r.naam) << ", \"bouwlaag\": " << r.bouwlaag
            << ", \"oppervlakte\": " << Getal(r.oppervlakte) << ", \"oppervlakteReden\": " << JsonTekst(r.oppervlakteReden) << "}";
    }, "    ");
    uit << ",\n  \"trappenhuizen\": ";
    Lijst(uit, voorstel.trappenhuizen, [&](const TIfcVoorstelTrappenhuis& th) {
        uit << "{\"naam\": " << JsonTekst(th.naam) << ", \"verdiepingen\": [";
        for (size_t f = 0; f < th.verdiepingen.size(); ++f) {
            const TIfcVoorstelVerdieping& v = th.verdiepingen[f];
            uit << (f ? "," : "") << "\n      {\"bouwlaag\": " << v.bouwlaag << ", \"naam\": " << JsonTekst(v.naam)
                << ", \"waarden\": [";
            // The field number cannot tell whether a comma is needed: if field 0 does not apply,
            // the first one written has a higher number and the array would begin with a comma.
            bool eerste = true;
            // The "veld" number in the output is the numeric value of TIfcVeld, so changing the
            // order of that enum changes what readers of the JSON get.
            for (int veld = 0; veld < AantalIfcVelden; ++veld) {
                const auto soort = static_cast<TIfcVeld>(veld);
                // The first floor of a stairwell is a separate case: it decides both which fields
                // apply and what they are called.
                if (!IfcVeldGeldt(soort, f == 0))
                    continue;
                const TIfcVoorstelWaarde& w = v.Waarde(soort);
                uit << (eerste ? "" : ",") << "\n        {\"veld\": " << veld << ", \"naam\": " << JsonTekst(IfcVeldNaam(soort, f == 0))
                    << ", \"waarde\": " << Getal(w.waarde) << ", \"status\": " << JsonTekst(IfcStatusTekst(w.status))
                    << ", \"bron\": " << JsonTekst(w.bron) << ", \"reden\": " << JsonTekst(w.reden) << "}";
                eerste = false;
            }
            uit << "]}";
        }
        uit << "]}";
    }, "    ");
    uit << ",\n  \"meldingen\": ";
    // These are the messages of the proposal; those in model.meldingen are not written from here.
    Lijst(uit, voorstel.meldingen, [&](const std::string& m) { uit << JsonTekst(m); }, "    ");
    uit << "\n}\n";
}

// Follows the order of the JSON but shows less: stairs, spaces and doors appear only as counts,
// and the details are given per stairwell and floor.
void SchrijfIfcOverzicht(std::ostream& uit, const TIfcModel& model, const TIfcVoorstel& voorstel) {
    uit << "IFC-bestand: " << model.bestand << " (" << model.schema << ", lengte in " << model.lengteEenheid << ")\n\n";
    uit << "Bouwlagen (* = voorgesteld als verdieping):\n";
    for (size_t i = 0; i < model.bouwlagen.size(); ++i) {
        // The cast is there because `vloeren` holds int positions while the loop counts in size_t.
        const bool vloer = std::find(voorstel.vloeren.begin(), voorstel.vloeren.end(), static_cast<int>(i)) != voorstel.vloeren.end();
        uit << "  " << (vloer ? "* " : "  ") << model.bouwlagen[i].naam << "  (#" << model.bouwlagen[i].entiteit
            << ", peil " << Peil(model.bouwlagen[i].hoogte) << " m)\n";
    }
    uit << "\nTrappen: " << model.trappen.size() << ", trappenhuisruimtes: ";
    size_t ruimtes = 0;
    for (const TIfcRuimte& r : model.ruimtes)
        ruimtes += r.isTrappenhuis ? 1 : 0;
    // This counts all doors of the model, unlike the JSON, which lists only those belonging to a
    // proposed stairwell.
    uit << ruimtes << ", deuren: " << model.deuren.size() << "\n";
    for (const TIfcVoorstelTrappenhuis& th : voorstel.trappenhuizen) {
        uit << "\nTrappenhuis \"" << th.naam << "\"\n";
        for (size_t f = 0; f < th.verdiepingen.size(); ++f) {
            const TIfcVoorstelVerdieping& v = th.verdiepingen[f];
            uit << "  " << v.naam << "\n";
            for (int veld = 0; veld < AantalIfcVelden; ++veld) {
                const auto soort = static_cast<TIfcVeld>(veld);
                if (!IfcVeldGeldt(soort, f == 0))
                    continue;
                const TIfcVoorstelWaarde& w = v.Waarde(soort);
                // The value is worded by IfcWaardeTekst for its kind of field, where the JSON has
                // the bare number.
                uit << "    " << IfcVeldNaam(soort, f == 0) << ": " << IfcWaardeTekst(soort, w.waarde) << "  [" << IfcStatusTekst(w.status) << "]";
                // Origin and reason are left out when empty, so that no bare label remains; the
                // JSON writes them as empty strings.
                if (!w.bron.empty())
                    uit << "  bron: " << w.bron;
                if (!w.reden.empty())
                    uit << "  (" << w.reden << ")";
                uit << "\n";
            }
        }
    }
    if (!voorstel.meldingen.empty()) {
        uit << "\nMeldingen:\n";
        for (const std::string& m : voorstel.meldingen)
            uit << "  - " << m << "\n";
    }
}
