/*
 * Turns the text of an IFC file into a TIfcModel of storeys, spaces, stairs, doors and landings,
 * with lengths in metres and the source of a value recorded beside it. Control runs from
 * LeesIfcBestand, which checks and reads the file, to LeesIfcTekst, which gives a short-lived
 * TLezer the text. Its Lees checks the header, lets the IFC library parse, then makes separate
 * passes over the loaded entities. Order matters: units first, then the relation maps, then the
 * storeys, because the later passes convert lengths, walk those maps and look up storey indices.
 * Progress, errors and cancelling reach TLezer through static callbacks.
 */
#include "ifc/IfcLezer.h"

#include "ifc/IfcKop.h"
#include "ifc/IfcNamen.h"
#include "ifc/IfcVoorstel.h"
#include "model/Ansi.h"

#include <ifcpp/IFC4/include/IfcAreaMeasure.h>
#include <ifcpp/IFC4/include/IfcArbitraryClosedProfileDef.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement2D.h>
#include <ifcpp/IFC4/include/IfcAxis2Placement3D.h>
#include <ifcpp/IFC4/include/IfcBoolean.h>
#include <ifcpp/IFC4/include/IfcBuildingStorey.h>
#include <ifcpp/IFC4/include/IfcCartesianPoint.h>
#include <ifcpp/IFC4/include/IfcConversionBasedUnit.h>
#include <ifcpp/IFC4/include/IfcCountMeasure.h>
#include <ifcpp/IFC4/include/IfcDirection.h>
#include <ifcpp/IFC4/include/IfcDoor.h>
#include <ifcpp/IFC4/include/IfcDoorStyle.h>
#include <ifcpp/IFC4/include/IfcDoorStyleOperationEnum.h>
#include <ifcpp/IFC4/include/IfcDoorType.h>
#include <ifcpp/IFC4/include/IfcDoorTypeOperationEnum.h>
#include <ifcpp/IFC4/include/IfcElementQuantity.h>
#include <ifcpp/IFC4/include/IfcExtrudedAreaSolid.h>
#include <ifcpp/IFC4/include/IfcIdentifier.h>
#include <ifcpp/IFC4/include/IfcInteger.h>
#include <ifcpp/IFC4/include/IfcInternalOrExternalEnum.h>
#include <ifcpp/IFC4/include/IfcLabel.h>
#include <ifcpp/IFC4/include/IfcLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcLocalPlacement.h>
#include <ifcpp/IFC4/include/IfcPolyline.h>
#include <ifcpp/IFC4/include/IfcPositiveLengthMeasure.h>
#include <ifcpp/IFC4/include/IfcProductDefinitionShape.h>
#include <ifcpp/IFC4/include/IfcPropertySet.h>
#include <ifcpp/IFC4/include/IfcPropertySingleValue.h>
#include <ifcpp/IFC4/include/IfcQuantityArea.h>
#include <ifcpp/IFC4/include/IfcQuantityCount.h>
#include <ifcpp/IFC4/include/IfcQuantityLength.h>
#include <ifcpp/IFC4/include/IfcReal.h>
#include <ifcpp/IFC4/include/IfcRectangleProfileDef.h>
#include <ifcpp/IFC4/include/IfcRelAggregates.h>
#include <ifcpp/IFC4/include/IfcRelContainedInSpatialStructure.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByProperties.h>
#include <ifcpp/IFC4/include/IfcRelDefinesByType.h>
#include <ifcpp/IFC4/include/IfcRelNests.h>
#include <ifcpp/IFC4/include/IfcRelSpaceBoundary.h>
#include <ifcpp/IFC4/include/IfcRepresentation.h>
#include <ifcpp/IFC4/include/IfcSIPrefix.h>
#include <ifcpp/IFC4/include/IfcSIUnit.h>
#include <ifcpp/IFC4/include/IfcSIUnitName.h>
#include <ifcpp/IFC4/include/IfcSlab.h>
#include <ifcpp/IFC4/include/IfcSlabTypeEnum.h>
#include <ifcpp/IFC4/include/IfcSpace.h>
#include <ifcpp/IFC4/include/IfcStair.h>
#include <ifcpp/IFC4/include/IfcStairFlight.h>
#include <ifcpp/IFC4/include/IfcText.h>
#include <ifcpp/IFC4/include/IfcUnitAssignment.h>
#include <ifcpp/IFC4/include/IfcUnitEnum.h>
#include <ifcpp/model/BuildingModel.h>
#include <ifcpp/reader/ReaderSTEP.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using TEntiteit = shared_ptr<BuildingEntity>;

// Converts one wide character at a time. The cast to unsigned turns a negative wchar_t into a huge
// number, so that it fails the range test and is dropped along with values past the last Unicode
// code point.
std::string Utf8(const std::wstring& tekst) {
    std::string uit;
    for (const wchar_t w : tekst)
        if (static_cast<std::uint32_t>(w) < 0x110000)
            VoegUtf8Toe(uit, static_cast<char32_t>(w));
    return uit;
}

// Works for the library's text types that hold a wide string in m_value. A null pointer gives an
// empty string, so callers cannot tell an absent text from an empty one.
template <typename T>
std::string Tekst(const shared_ptr<T>& waarde) {
    return waarde ? Utf8(waarde->m_value) : std::string();
}

// An enumeration as the file writes it, without the dots: "SINGLE_SWING_LEFT".
std::string EnumTekst(const BuildingObject* waarde) {
    // An attribute left out of the file arrives as null; the empty result lets callers fall
    // through to their next source.
    if (!waarde)
        return {};
    std::stringstream stroom;
    waarde->getStepParameter(stroom);
    std::string tekst = stroom.str();
    tekst.erase(std::remove(tekst.begin(), tekst.end(), '.'), tekst.end());
    return tekst;
}

// False for NaN and for both infinities. Numbers from the file are tested with it before they take
// part in sorting or sums, where one NaN would spoil the result.
bool Eindig(double waarde) { return std::isfinite(waarde); }

// Where the reader stands and what it was asked; the IFC library calls back into it.
class TLezer {
public:
    // The name is copied but the options are held by reference, so they must outlive the reader.
    // LeesIfcTekst meets that by keeping the reader local to the call.
    TLezer(const std::string& bestand, const TIfcLeesopties& opties) : m_bestand(bestand), m_opties(opties) {}

    // Meant to run once per object: the relation maps, the error count and the property cache are
    // filled and not reset. It also empties `inhoud` as soon as the library has parsed it.
    TIfcModel Lees(std::string& inhoud);

    // Static because the library calls back through a plain function and a void pointer; `zelf` is
    // the `this` that Lees registered, so the cast back is exact.
    static void Bericht(void* zelf, shared_ptr<StatusCallback::Message> bericht) {
        static_cast<TLezer*>(zelf)->OntvangBericht(*bericht);
    }
    // Registered as the cancel check in Lees, so that a long parse can be stopped from inside the
    // library.
    static bool IsAfgebroken(void* zelf) { return static_cast<TLezer*>(zelf)->Afgebroken(); }

private:
    // A position in metres with a turn about the vertical axis. The default is the origin without
    // rotation, which is also what a product without a local placement gets.
    struct TPlaats {
        double x = 0.0, y = 0.0, z = 0.0;
        double cos = 1.0, sin = 0.0; // rotation in plan
        // Places a child given in this frame: its offset is turned by this rotation and then
        // added, and the two angles are summed by the sine and cosine rules. From (10, 5) turned
        // 90 degrees (cos 0, sin 1), an offset of (2, 0) lands at (10, 7). Height is simply added,
        // as the turn is in plan.
        TPlaats Na(double lx, double ly, double lz, double c, double s) const {
            return {x + cos * lx - sin * ly, y + sin * lx + cos * ly, z + lz, cos * c - sin * s, sin * c + cos * s};
        }
    };
    // One property or quantity, flattened so that ZoekGetal need not know which of the two it came
    // from. Lengths are already in metres here; areas are still in the file's own unit, which
    // Oppervlakte settles later.
    struct TEigenschap {
        std::string set;
        std::string naam;
        // The number of the set rather than of the element, so that the source text points to the
        // line where the value's set is written.
        int setEntiteit = 0;
        // Decides which field counts: Tekst fills `tekst` and leaves `getal` at 0, the others fill
        // `getal`, with Waarheid as 1 or 0.
        enum class Soort { Lengte, Oppervlakte, Aantal, Getal, Waarheid, Tekst } soort = Soort::Getal;
        double getal = 0.0;
        bool eigenEenheid = false; // the value names a unit of its own: not converted, not used
        std::string tekst;
    };

    void OntvangBericht(const StatusCallback::Message& bericht);
    // A null flag means that the caller cannot cancel.
    bool Afgebroken() const { return m_opties.afbreken && m_opties.afbreken->load(); }
    void ControleerAfbreken() const;
    // The callback is optional, and the clamp holds a caller's progress bar within 0 to 1 whatever
    // the library reports.
    void Voortgang(double waarde) const {
        if (m_opties.voortgang)
            m_opties.voortgang(std::clamp(waarde, 0.0, 1.0));
    }

    // Has to run before anything that reads a length, since m_lengte stays at 1.0 until then.
    void LeesEenheden();
    void LeesRelaties();
    TPlaats Plaats(const shared_ptr<IfcObjectPlacement>& plaatsing, int diepte = 0) const;
    TPlaats Plaats(const shared_ptr<IfcProduct>& product) const { return Plaats(product->m_ObjectPlacement); }
    double Lengte(const shared_ptr<IfcLengthMeasure>& maat) const { return maat ? maat->m_value * m_lengte : 0.0; }
    // An index into TIfcModel::bouwlagen, or -1 when no storey can be reached.
    int Bouwlaag(int entiteit) const;
    // The reference points into the cache and stays valid when other entities are added, because a
    // std::map does not move its elements.
    const std::vector<TEigenschap>& Eigenschappen(int entiteit) const;
    // `namen` is in order of preference: an earlier name wins over a later one.
    std::optional<TIfcGetal> ZoekGetal(int entiteit, const std::vector<const char*>& namen,
                                       TEigenschap::Soort soort) const;
    std::optional<TIfcGetal> Oppervlakte(int entiteit, std::string& reden) const;
    std::optional<TIfcPlattegrond> Plattegrond(const shared_ptr<IfcProduct>& product) const;

    void LeesBouwlagen(TIfcModel& model);
    void LeesTrappen(TIfcModel& model);
    TIfcSteek LeesSteek(const shared_ptr<IfcStairFlight>& steek) const;
    void LeesDeuren(TIfcModel& model);
    void LeesRuimtes(TIfcModel& model);
    void LeesBordessen(TIfcModel& model);

    std::string m_bestand;
    // A reference, not a copy; see the constructor for the lifetime it asks of the caller.
    const TIfcLeesopties& m_opties;
    shared_ptr<BuildingModel> m_model;
    // Counts the errors the library reports while parsing; they do not stop the read, but Lees
    // turns them into one message.
    int m_fouten = 0;
    std::string m_eersteFout;

    // Metres per length unit of the file: 0.001 for a model in millimetres. Stays at metres when
    // no unit is recognised, and m_lengteGevonden tells that case apart from a file that really
    // says metres.
    double m_lengte = 1.0;
    bool m_lengteGevonden = false;
    std::string m_lengteNaam = "m";
    // Square metres per area unit of the file. Empty means that none was recognised, which is not
    // the same as 1.0: Oppervlakte then makes an assumption and records it.
    std::optional<double> m_oppervlakte;

    // Keyed by entity number, like the maps below. An element has one container here; if several
    // relations name it, the one visited last stands.
    std::map<int, int> m_bevatIn;                 // element -> spatial structure
    std::map<int, int> m_deelVan;                 // part -> whole (aggregation, nesting)
    std::map<int, std::vector<int>> m_delen;      // whole -> parts
    std::map<int, std::vector<shared_ptr<IfcPropertySetDefinition>>> m_sets; // object -> sets
    std::map<int, shared_ptr<IfcTypeObject>> m_type;                           // object -> type
    std::map<int, std::vector<std::pair<int, bool>>> m_grenzen; // element -> (space, external)
    // Filled by LeesBouwlagen; until that has run, Bouwlaag finds nothing and returns -1.
    std::map<int, int> m_bouwlaagIndex;           // storey entity -> index in the model
    // Mutable because const lookups fill it on first use. Those const methods therefore write
    // without a lock, so one reader must not be used from several threads at once.
    mutable std::map<int, std::vector<TEigenschap>> m_eigenschappen;
};

// Receives the messages of both the library's reader and its model, which Lees registers with the
// same function.
void TLezer::OntvangBericht(const StatusCallback::Message& bericht) {
    switch (bericht.m_message_type) {
    case StatusCallback::MESSAGE_TYPE_PROGRESS_VALUE:
        // Negative values carry no progress and are skipped. The library's 0 to 1 is mapped onto
        // 0.05 to 0.85, so 0.5 is shown as 0.45; the rest of the scale is for the header check
        // before it and the passes after it.
        if (bericht.m_progress_value >= 0.0)
            Voortgang(0.05 + 0.8 * bericht.m_progress_value);
        break;
    case StatusCallback::MESSAGE_TYPE_ERROR:
        // The old count is compared, so just the first error keeps its text while later ones are
        // still counted.
        if (m_fouten++ == 0)
            m_eersteFout = Utf8(bericht.m_message_text);
        break;
    default:
        break;
    }
}

// Called between the stages and once per stair; the exception has its own type, so that a caller
// can tell cancelling from a bad file.
void TLezer::ControleerAfbreken() const {
    if (Afgebroken())
        throw EIfcAfgebroken("Het lezen van " + m_bestand + " is afgebroken.");
}

TIfcModel TLezer::Lees(std::string& inhoud) {
    TIfcModel model;
    model.bestand = m_bestand;
    // Comes before the library is involved, and throws on text that is not worth parsing.
    const TIfcKop kop = ControleerIfcKop(inhoud, m_bestand);
    model.schema = kop.schema;
    model.datum = kop.datum;
    Voortgang(0.05);
    ControleerAfbreken();

    m_model = std::make_shared<BuildingModel>();
    ReaderSTEP lezer;
    // The library reports nothing unless it is given an object to report to.
    lezer.setMessageCallBack(this, &TLezer::Bericht);
    // The model gets the callback as well as the reader, so that messages raised by either arrive
    // here.
    m_model->setMessageCallBack(this, &TLezer::Bericht);
    lezer.setCancelCheck(this, &TLezer::IsAfgebroken);
    try {
        lezer.loadModelFromString(inhoud, m_model);
    } catch (const std::bad_alloc&) {
        // Caught ahead of std::exception, its base class; otherwise running out of memory would be
        // reported as a damaged file.
        throw EIfcFout("Onvoldoende geheugen om het IFC-bestand " + m_bestand + " te lezen.");
    } catch (const std::exception& e) {
        // A cancelled parse may surface as an exception too. Testing the flag first reports it as
        // cancelled instead of calling the file damaged.
        ControleerAfbreken();
        throw EIfcFout("Het IFC-bestand " + m_bestand + " is beschadigd: " + e.what());
    }
    // The entities are in the model now, so the text, possibly hundreds of megabytes in a large
    // export, can go before the passes need memory. Clearing alone would keep the capacity;
    // shrink_to_fit asks for its release.
    inhoud.clear();
    inhoud.shrink_to_fit();
    // The library may also return normally after a cancel. Without this test a partly loaded model
    // would go on as if it were whole.
    ControleerAfbreken();
    // No entities at all is a failure, explained by the first library error if there was one.
    // Errors next to usable entities are only a message, added below.
    if (m_model->getMapIfcEntities().empty())
        throw EIfcFout("Het IFC-bestand " + m_bestand + " bevat geen leesbare gegevens" +
                       (m_eersteFout.empty() ? std::string(".") : " (" + m_eersteFout + ")."));
    if (m_fouten > 0)
        model.meldingen.push_back(IfcAantal(static_cast<std::size_t>(m_fouten), "regel", "regels") + " van het bestand " +
                                  (m_fouten == 1 ? "kon" : "konden") + " niet worden gelezen, de eerste: " + m_eersteFout);

    // First of the passes, because the lengths read by the others are multiplied by m_lengte as
    // they are taken.
    LeesEenheden();
    if (!m_lengteGevonden)
        model.meldingen.push_back("Het bestand noemt geen lengte-eenheid; meter aangenomen.");
    model.lengteEenheid = m_lengteNaam;
    // Fills the maps from which the passes below find storeys, parts, property sets and types.
    LeesRelaties();
    Voortgang(0.88);
    ControleerAfbreken();
    // Ahead of spaces, stairs and doors: they store a storey index, and that exists only once the
    // storeys have been sorted.
    LeesBouwlagen(model);
    LeesRuimtes(model);
    LeesTrappen(model);
    Voortgang(0.94);
    ControleerAfbreken();
    LeesDeuren(model);
    LeesBordessen(model);
    Voortgang(1.0);
    return model;
}

// The factor from a prefixed SI unit to the plain one. MILLI gives 0.001, so that 2500 in the file
// becomes 2.5 m; no prefix gives 1.
double VoorvoegselFactor(const shared_ptr<IfcSIPrefix>& voorvoegsel) {
    if (!voorvoegsel)
        return 1.0;
    switch (voorvoegsel->m_enum) {
    case IfcSIPrefix::ENUM_KILO: return 1e3;
    case IfcSIPrefix::ENUM_HECTO: return 1e2;
    case IfcSIPrefix::ENUM_DECA: return 1e1;
    case IfcSIPrefix::ENUM_DECI: return 1e-1;
    case IfcSIPrefix::ENUM_CENTI: return 1e-2;
    case IfcSIPrefix::ENUM_MILLI: return 1e-3;
    case IfcSIPrefix::ENUM_MICRO: return 1e-6;
    default: return 1.0;
    }
}

// Looks through the unit assignments among all entities instead of starting from the project. If
// several name a length or area unit, the one visited last stands.
void TLezer::LeesEenheden() {
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        const auto toewijzing = std::dynamic_pointer_cast<IfcUnitAssignment>(entiteit);
        if (!toewijzing)
            continue;
        for (const auto& eenheid : toewijzing->m_Units) {
            // An assignment may also hold derived or monetary units; these are not named units and
            // fall out here.
            const auto benoemd = std::dynamic_pointer_cast<IfcNamedUnit>(eenheid);
            if (!benoemd || !benoemd->m_UnitType)
                continue;
            const auto soort = benoemd->m_UnitType->m_enum;
            if (const auto si = std::dynamic_pointer_cast<IfcSIUnit>(eenheid)) {
                if (!si->m_Name)
                    continue;
                const double factor = VoorvoegselFactor(si->m_Prefix);
                // Both the kind of unit and its name must fit, so that a metre listed under some
                // other kind does not set the scale.
                if (soort == IfcUnitEnum::ENUM_LENGTHUNIT && si->m_Name->m_enum == IfcSIUnitName::ENUM_METRE) {
                    m_lengte = factor;
                    m_lengteGevonden = true;
                    // Comparing doubles for equality works because the factor comes straight from
                    // the same literals in VoorvoegselFactor. Other prefixes show the factor
                    // itself: DECI gives "m x 0.100000".
                    m_lengteNaam = factor == 1e-3 ? "mm" : factor == 1e-2 ? "cm" : factor == 1.0 ? "m" : "m x " + std::to_string(factor);
                } else if (soort == IfcUnitEnum::ENUM_AREAUNIT && si->m_Name->m_enum == IfcSIUnitName::ENUM_SQUARE_METRE) {
                    // The prefix belongs to the metre and is squared with it: MILLI makes 0.001 x
                    // 0.001, or 0.000001 m² per unit.
                    m_oppervlakte = factor * factor;
                }
            } else if (const auto omgerekend = std::dynamic_pointer_cast<IfcConversionBasedUnit>(eenheid)) {
                std::string naam = Tekst(omgerekend->m_Name);
                // Upper case makes "Foot" and "foot" match alike. The lambda takes an unsigned
                // char because toupper is undefined for negative values, which the bytes of a
                // non-ASCII name could be.
                std::transform(naam.begin(), naam.end(), naam.begin(), [](unsigned char c) { return std::toupper(c); });
                if (soort == IfcUnitEnum::ENUM_LENGTHUNIT && (naam == "FOOT" || naam == "INCH")) {
                    // The factor follows from the name: a foot is 0.3048 m and an inch 0.0254 m.
                    m_lengte = naam == "FOOT" ? 0.3048 : 0.0254;
                    m_lengteGevonden = true;
                    m_lengteNaam = naam == "FOOT" ? "ft" : "in";
                } else if (soort == IfcUnitEnum::ENUM_AREAUNIT && (naam == "SQUARE FOOT" || naam == "SQUARE INCH")) {
                    // The squares of the length factors: 0.3048 x 0.3048 = 0.09290304 and 0.0254 x
                    // 0.0254 = 0.00064516.
                    m_oppervlakte = naam == "SQUARE FOOT" ? 0.09290304 : 0.00064516;
                }
            }
        }
    }
}

// IFC keeps links between objects in entities of their own. One pass here turns them into maps by
// entity number, so that later lookups need not search the whole file.
void TLezer::LeesRelaties() {
    // Shared by aggregation and nesting, which are treated alike: both make one object part of
    // another.
    const auto koppelDelen = [this](const shared_ptr<IfcObjectDefinition>& geheel,
                                   const std::vector<shared_ptr<IfcObjectDefinition>>& delen) {
        if (!geheel)
            return;
        for (const auto& deel : delen) {
            // An object listed as its own part is left out, since it would send the upward walk in
            // Bouwlaag round in place.
            if (deel && deel->m_entity_id != geheel->m_entity_id) {
                // Upwards a part keeps a single whole, the last one visited; downwards it is
                // listed under each whole that names it.
                m_deelVan[deel->m_entity_id] = geheel->m_entity_id;
                m_delen[geheel->m_entity_id].push_back(deel->m_entity_id);
            }
        }
    };
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        if (const auto bevat = std::dynamic_pointer_cast<IfcRelContainedInSpatialStructure>(entiteit)) {
            if (!bevat->m_RelatingStructure)
                continue;
            for (const auto& element : bevat->m_RelatedElements)
                if (element)
                    m_bevatIn[element->m_entity_id] = bevat->m_RelatingStructure->m_entity_id;
        } else if (const auto geheel = std::dynamic_pointer_cast<IfcRelAggregates>(entiteit)) {
            koppelDelen(geheel->m_RelatingObject, geheel->m_RelatedObjects);
        } else if (const auto nest = std::dynamic_pointer_cast<IfcRelNests>(entiteit)) {
            koppelDelen(nest->m_RelatingObject, nest->m_RelatedObjects);
        } else if (const auto eigen = std::dynamic_pointer_cast<IfcRelDefinesByProperties>(entiteit)) {
            // The relation may point to something other than a single property set definition;
            // such links are passed over.
            const auto set = std::dynamic_pointer_cast<IfcPropertySetDefinition>(eigen->m_RelatingPropertyDefinition);
            if (!set)
                continue;
            for (const auto& object : eigen->m_RelatedObjects)
                if (object)
                    m_sets[object->m_entity_id].push_back(set);
        } else if (const auto type = std::dynamic_pointer_cast<IfcRelDefinesByType>(entiteit)) {
            if (!type->m_RelatingType)
                continue;
            for (const auto& object : type->m_RelatedObjects)
                if (object)
                    m_type[object->m_entity_id] = type->m_RelatingType;
        } else if (const auto grens = std::dynamic_pointer_cast<IfcRelSpaceBoundary>(entiteit)) {
            // A boundary can also belong to something that is not an IfcSpace; only real spaces
            // are recorded for a door.
            const auto ruimte = std::dynamic_pointer_cast<IfcSpace>(grens->m_RelatingSpace);
            if (!ruimte || !grens->m_RelatedBuildingElement)
                continue;
            // Anything but INTERNAL and NOTDEFINED counts as external, which takes in the IFC4
            // values for earth, water and fire beside plain EXTERNAL. A boundary that does not say
            // is taken as not external.
            const bool extern_ = grens->m_InternalOrExternalBoundary &&
                                 grens->m_InternalOrExternalBoundary->m_enum != IfcInternalOrExternalEnum::ENUM_INTERNAL &&
                                 grens->m_InternalOrExternalBoundary->m_enum != IfcInternalOrExternalEnum::ENUM_NOTDEFINED;
            // One entry per boundary, so a space with two boundaries on the same element is listed
            // twice.
            m_grenzen[grens->m_RelatedBuildingElement->m_entity_id].emplace_back(ruimte->m_entity_id, extern_);
        }
    }
}

// In the file's own unit; callers apply m_lengte. A missing coordinate counts as 0, which lets a
// two-dimensional point be asked for its z.
double Coordinaat(const shared_ptr<IfcCartesianPoint>& punt, size_t i) {
    if (!punt || i >= punt->m_Coordinates.size() || !punt->m_Coordinates[i])
        return 0.0;
    const double waarde = punt->m_Coordinates[i]->m_value;
    return Eindig(waarde) ? waarde : 0.0;
}

// The plan direction of an x axis as cosine and sine; none given is the x axis itself.
std::pair<double, double> Richting(const shared_ptr<IfcDirection>& richting) {
    // A direction with fewer than two ratios has no usable plan part.
    if (!richting || richting->m_DirectionRatios.size() < 2 || !richting->m_DirectionRatios[0] ||
        !richting->m_DirectionRatios[1])
        return {1.0, 0.0};
    const double x = richting->m_DirectionRatios[0]->m_value;
    const double y = richting->m_DirectionRatios[1]->m_value;
    // Direction ratios need not have length 1: (3, 4) has length 5 and becomes (0.6, 0.8).
    const double lengte = std::hypot(x, y);
    // An axis that points straight up, such as (0, 0, 1), has no direction in plan, and dividing
    // by its length would give NaN. It counts as unrotated.
    if (!Eindig(lengte) || lengte < 1e-12)
        return {1.0, 0.0};
    return {x / lengte, y / lengte};
}

// Placements are nested, for instance door in wall in storey. The recursion climbs to the
// outermost one and then applies each step on the way back, so that the result is in the
// coordinates of the whole model.
TLezer::TPlaats TLezer::Plaats(const shared_ptr<IfcObjectPlacement>& plaatsing, int diepte) const {
    const auto lokaal = std::dynamic_pointer_cast<IfcLocalPlacement>(plaatsing);
    // A placement relative to itself, however far round, would never end.
    if (!lokaal || diepte > 32)
        return {};
    // At the top m_PlacementRelTo is null, which the test above answers with the origin; that ends
    // the recursion.
    const TPlaats ouder = Plaats(lokaal->m_PlacementRelTo, diepte + 1);
    const auto as = std::dynamic_pointer_cast<IfcAxis2Placement3D>(lokaal->m_RelativePlacement);
    // Without a three-dimensional axis placement this level adds nothing, and the object stands
    // where its parent does.
    if (!as)
        return ouder;
    const auto [c, s] = Richting(as->m_RefDirection);
    // The offsets are scaled here, level by level, because `ouder` is already in metres.
    return ouder.Na(Coordinaat(as->m_Location, 0) * m_lengte, Coordinaat(as->m_Location, 1) * m_lengte,
                    Coordinaat(as->m_Location, 2) * m_lengte, c, s);
}

// Climbs from an entity towards its storey. A flight, for example, is part of a stair, and the
// stair is contained in a storey, so the index is found at the third lookup.
int TLezer::Bouwlaag(int entiteit) const {
    // The limit ends the climb when relations form a ring, such as A part of B and B part of A.
    for (int stap = 0; stap < 32; ++stap) {
        // Tested before climbing, so a storey's own number gives its own index.
        if (const auto laag = m_bouwlaagIndex.find(entiteit); laag != m_bouwlaagIndex.end())
            return laag->second;
        // Direct containment is tried before part-of, so an element placed in a storey of its own
        // is not assigned to that of its whole.
        if (const auto in = m_bevatIn.find(entiteit); in != m_bevatIn.end())
            entiteit = in->second;
        else if (const auto deel = m_deelVan.find(entiteit); deel != m_deelVan.end())
            entiteit = deel->second;
        else
            return -1;
    }
    return -1;
}

// Gathers the properties and quantities of an element and its type into one list, once per entity,
// as several lookups ask for the same one.
const std::vector<TLezer::TEigenschap>& TLezer::Eigenschappen(int entiteit) const {
    if (const auto gevonden = m_eigenschappen.find(entiteit); gevonden != m_eigenschappen.end())
        return gevonden->second;
    // The entry is made before it is filled, so an entity without properties is remembered with an
    // empty list and not searched again.
    std::vector<TEigenschap>& lijst = m_eigenschappen[entiteit];
    // A copy, because the type's sets are appended to it; m_sets itself must keep only the
    // element's own.
    std::vector<shared_ptr<IfcPropertySetDefinition>> sets;
    if (const auto eigen = m_sets.find(entiteit); eigen != m_sets.end())
        sets = eigen->second;
    // The type's sets come after the element's own, so that the element's values win.
    if (const auto type = m_type.find(entiteit); type != m_type.end())
        for (const auto& set : type->second->m_HasPropertySets)
            if (set)
                sets.push_back(set);
    using Soort = TEigenschap::Soort;
    for (const auto& set : sets) {
        const std::string setNaam = Tekst(set->m_Name);
        if (const auto eigenschappen = std::dynamic_pointer_cast<IfcPropertySet>(set)) {
            for (const auto& eigenschap : eigenschappen->m_HasProperties) {
                const auto enkel = std::dynamic_pointer_cast<IfcPropertySingleValue>(eigenschap);
                // A property without a name cannot be looked up, and one without a value has
                // nothing to give.
                if (!enkel || !enkel->m_Name || !enkel->m_NominalValue)
                    continue;
                TEigenschap e;
                e.set = setNaam;
                e.naam = Tekst(enkel->m_Name);
                e.setEntiteit = set->m_entity_id;
                // Such a unit would replace the file's general one, so the number cannot be scaled
                // with m_lengte or m_oppervlakte; ZoekGetal skips it.
                e.eigenEenheid = enkel->m_Unit != nullptr;
                const auto& waarde = enkel->m_NominalValue;
                if (const auto lengte = std::dynamic_pointer_cast<IfcLengthMeasure>(waarde)) {
                    e.soort = Soort::Lengte;
                    e.getal = lengte->m_value * m_lengte;
                } else if (const auto opp = std::dynamic_pointer_cast<IfcAreaMeasure>(waarde)) {
                    e.soort = Soort::Oppervlakte;
                    // Left unscaled on purpose: whether the file declares an area unit is weighed
                    // in Oppervlakte, which can also report what it assumed.
                    e.getal = opp->m_value;
                } else if (const auto aantal = std::dynamic_pointer_cast<IfcCountMeasure>(waarde)) {
                    e.soort = Soort::Aantal;
                    e.getal = aantal->m_value;
                } else if (const auto geheel = std::dynamic_pointer_cast<IfcInteger>(waarde)) {
                    // Plain integers are filed as counts, so a number of risers is found whether
                    // it was written as a count measure or an integer.
                    e.soort = Soort::Aantal;
                    e.getal = geheel->m_value;
                } else if (const auto reeel = std::dynamic_pointer_cast<IfcReal>(waarde)) {
                    e.soort = Soort::Getal;
                    e.getal = reeel->m_value;
                } else if (const auto waar = std::dynamic_pointer_cast<IfcBoolean>(waarde)) {
                    e.soort = Soort::Waarheid;
                    e.getal = waar->m_value ? 1.0 : 0.0;
                } else if (const auto label = std::dynamic_pointer_cast<IfcLabel>(waarde)) {
                    e.soort = Soort::Tekst;
                    e.tekst = Tekst(label);
                } else {
                    // Kinds of value without a place in TEigenschap are dropped rather than stored
                    // as something else.
                    continue;
                }
                if (Eindig(e.getal))
                    lijst.push_back(std::move(e));
            }
        } else if (const auto hoeveelheden = std::dynamic_pointer_cast<IfcElementQuantity>(set)) {
            // Quantities carry their kind in their class instead of in the value, so the tests
            // differ from those above, but the entries come out the same.
            for (const auto& hoeveelheid : hoeveelheden->m_Quantities) {
                if (!hoeveelheid || !hoeveelheid->m_Name)
                    continue;
                TEigenschap e;
                e.set = setNaam;
                e.naam = Tekst(hoeveelheid->m_Name);
                e.setEntiteit = set->m_entity_id;
                // The second condition matters: an area quantity without a value must not be
                // dereferenced, and falls through to the final else.
                if (const auto opp = std::dynamic_pointer_cast<IfcQuantityArea>(hoeveelheid); opp && opp->m_AreaValue) {
                    e.soort = Soort::Oppervlakte;
                    e.getal = opp->m_AreaValue->m_value;
                    e.eigenEenheid = opp->m_Unit != nullptr;
                } else if (const auto lengte = std::dynamic_pointer_cast<IfcQuantityLength>(hoeveelheid);
                           lengte && lengte->m_LengthValue) {
                    e.soort = Soort::Lengte;
                    e.getal = lengte->m_LengthValue->m_value * m_lengte;
                    e.eigenEenheid = lengte->m_Unit != nullptr;
                } else if (const auto aantal = std::dynamic_pointer_cast<IfcQuantityCount>(hoeveelheid);
                           aantal && aantal->m_CountValue) {
                    e.soort = Soort::Aantal;
                    e.getal = aantal->m_CountValue->m_value;
                } else {
                    continue;
                }
                if (Eindig(e.getal))
                    lijst.push_back(std::move(e));
            }
        }
    }
    return lijst;
}

// Tells a user where a number was found: 42, "Pset_StairCommon" and "RiserHeight" give "#42
// Pset_StairCommon.RiserHeight".
std::string Bron(int entiteit, const std::string& set, const std::string& naam) {
    return "#" + std::to_string(entiteit) + " " + set + "." + naam;
}

std::optional<TIfcGetal> TLezer::ZoekGetal(int entiteit, const std::vector<const char*>& namen,
                                           TEigenschap::Soort soort) const {
    const auto& eigenschappen = Eigenschappen(entiteit);
    // The names are the outer loop, so preference between names comes before the order of the
    // sets. Asked for NetArea and then GrossArea, a NetArea on the type wins over a GrossArea on
    // the element; for one and the same name the element's own comes first.
    for (const char* naam : namen) {
        for (const TEigenschap& e : eigenschappen) {
            // The kind must match as well as the name, so a text or a bare number called
            // RiserHeight is not taken for a length.
            if (e.soort != soort || e.eigenEenheid || !ZelfdeNaam(e.naam, naam))
                continue;
            return TIfcGetal{e.getal, Bron(e.setEntiteit, e.set, e.naam)};
        }
    }
    return std::nullopt;
}

std::optional<TIfcGetal> TLezer::Oppervlakte(int entiteit, std::string& reden) const {
    // Net areas stand before gross ones, and the specific names before the general "Area".
    auto opp = ZoekGetal(entiteit, {"NetFloorArea", "NetArea", "GrossFloorArea", "GrossArea", "Area", "Oppervlakte",
                                    "Netto oppervlakte", "Fläche", "NettoFläche"},
                         TEigenschap::Soort::Oppervlakte);
    if (!opp)
        return std::nullopt;
    // A declared unit settles it, and `reden` stays as the caller passed it: a text there means
    // that the unit was assumed.
    if (m_oppervlakte) {
        opp->waarde *= *m_oppervlakte;
        return opp;
    }
    // One exporter declares no area unit and writes square millimetres: a stairwell or
    // landing of more than 10 000 "square metres" in a model drawn in millimetres is one.
    if (m_lengte < 0.01 && opp->waarde > 10000.0) {
        // In a millimetre model 15 000 000 becomes 15 000 000 x 0.001 x 0.001 = 15 m². A
        // centimetre model has 0.01, which is not below the limit, and keeps its value.
        opp->waarde *= m_lengte * m_lengte;
        reden = "het bestand noemt geen oppervlakte-eenheid; de waarde is als mm² gelezen";
    } else {
        reden = "het bestand noemt geen oppervlakte-eenheid; m² aangenomen";
    }
    return opp;
}

// The upright rectangle, in model coordinates and metres, around the outline of the first extruded
// solid it can use; further solids are not added to it. Nothing is returned when no solid has a
// supported outline.
std::optional<TIfcPlattegrond> TLezer::Plattegrond(const shared_ptr<IfcProduct>& product) const {
    if (!product->m_Representation)
        return std::nullopt;
    const TPlaats plaats = Plaats(product);
    for (const auto& weergave : product->m_Representation->m_Representations) {
        if (!weergave)
            continue;
        for (const auto& item : weergave->m_Items) {
            const auto massief = std::dynamic_pointer_cast<IfcExtrudedAreaSolid>(item);
            if (!massief || !massief->m_SweptArea)
                continue;
            // The outline passes through up to three frames: the profile within the solid, the
            // solid within the product, and the product within the model. `vorm` combines the last
            // two.
            TPlaats vorm = plaats;
            if (massief->m_Position) {
                const auto [c, s] = Richting(massief->m_Position->m_RefDirection);
                // Height is given as 0, as the result is a plan and z is not read from it.
                vorm = plaats.Na(Coordinaat(massief->m_Position->m_Location, 0) * m_lengte,
                                 Coordinaat(massief->m_Position->m_Location, 1) * m_lengte, 0.0, c, s);
            }
            std::vector<std::pair<double, double>> punten;
            if (const auto rechthoek = std::dynamic_pointer_cast<IfcRectangleProfileDef>(massief->m_SweptArea)) {
                if (!rechthoek->m_XDim || !rechthoek->m_YDim)
                    continue;
                // These stay in the file's unit, as the points of a polyline do, because the
                // common loop below scales both kinds at once.
                double mx = 0.0, my = 0.0, c = 1.0, s = 0.0;
                if (rechthoek->m_Position) {
                    mx = Coordinaat(rechthoek->m_Position->m_Location, 0);
                    my = Coordinaat(rechthoek->m_Position->m_Location, 1);
                    std::tie(c, s) = Richting(rechthoek->m_Position->m_RefDirection);
                }
                // A rectangle profile is centred on its position, hence the corners at plus and
                // minus half of each size.
                const double hx = rechthoek->m_XDim->m_value / 2.0, hy = rechthoek->m_YDim->m_value / 2.0;
                // Each corner is turned and then shifted. With sizes 4 and 2, no shift and a
                // quarter turn (c 0, s 1), the corner (2, 1) becomes (-1, 2).
                for (const auto& [px, py] : {std::pair{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}})
                    punten.emplace_back(mx + c * px - s * py, my + s * px + c * py);
            } else if (const auto vrij = std::dynamic_pointer_cast<IfcArbitraryClosedProfileDef>(massief->m_SweptArea)) {
                // Only outlines made of straight pieces are read; for another curve `punten` stays
                // empty and the search moves on to the next item.
                if (const auto lijn = std::dynamic_pointer_cast<IfcPolyline>(vrij->m_OuterCurve))
                    for (const auto& punt : lijn->m_Points)
                        punten.emplace_back(Coordinaat(punt, 0), Coordinaat(punt, 1));
            }
            if (punten.empty())
                continue;
            // Starts inside out, with minima far above and maxima far below real coordinates, so
            // that the first point sets all four sides.
            TIfcPlattegrond uit{1e300, 1e300, -1e300, -1e300};
            for (const auto& [px, py] : punten) {
                // All points go through the full placement before the extremes are taken; a box
                // made first and turned afterwards would not fit a rotated space.
                const TPlaats p = vorm.Na(px * m_lengte, py * m_lengte, 0.0, 1.0, 0.0);
                uit.minX = std::min(uit.minX, p.x);
                uit.minY = std::min(uit.minY, p.y);
                uit.maxX = std::max(uit.maxX, p.x);
                uit.maxY = std::max(uit.maxY, p.y);
            }
            if (Eindig(uit.minX) && Eindig(uit.maxX) && Eindig(uit.minY) && Eindig(uit.maxY))
                return uit;
        }
    }
    return std::nullopt;
}

void TLezer::LeesBouwlagen(TIfcModel& model) {
    // Collected first and numbered later, because the index of a storey depends on its place after
    // sorting.
    std::vector<std::pair<TIfcBouwlaag, int>> lagen;
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        const auto laag = std::dynamic_pointer_cast<IfcBuildingStorey>(entiteit);
        if (!laag)
            continue;
        TIfcBouwlaag b;
        b.entiteit = id;
        b.naam = Tekst(laag->m_Name);
        // Falls back on the long name, so that a storey is shown without a name only if it has
        // neither.
        if (b.naam.empty())
            b.naam = Tekst(laag->m_LongName);
        // The stated elevation comes first; if it is absent or not finite, the height of the
        // storey's placement stands in.
        b.hoogte = laag->m_Elevation && Eindig(laag->m_Elevation->m_value) ? laag->m_Elevation->m_value * m_lengte
                                                                             : Plaats(laag).z;
        lagen.emplace_back(b, id);
    }
    // From low to high, and stable so that storeys at equal height keep the order in which they
    // were visited. Heights 3.0, 0.0 and -2.8 get the indices 2, 1 and 0.
    std::stable_sort(lagen.begin(), lagen.end(),
                     [](const auto& a, const auto& b) { return a.first.hoogte < b.first.hoogte; });
    for (auto& [laag, id] : lagen) {
        // Taken just before the push, so it is the position at which the storey lands.
        m_bouwlaagIndex[id] = static_cast<int>(model.bouwlagen.size());
        model.bouwlagen.push_back(std::move(laag));
    }
}

// Gathers what is known of one flight. Values missing here stay empty; LeesTrappen may still fill
// in the width from the stair as a whole.
TIfcSteek TLezer::LeesSteek(const shared_ptr<IfcStairFlight>& steek) const {
    using Soort = TEigenschap::Soort;
    TIfcSteek s;
    s.entiteit = steek->m_entity_id;
    s.naam = Tekst(steek->m_Name);
    s.z = Plaats(steek).z;
    // The opening of the source text for values taken from the flight's own attributes rather than
    // from a set.
    const std::string id = "#" + std::to_string(steek->m_entity_id) + " IfcStairFlight.";
    // The property sets come first: one exporter writes the flight's own riser height and
    // tread length in feet while its property sets are right.
    s.optreden = ZoekGetal(steek->m_entity_id, {"NumberOfRiser", "NumberOfRisers"}, Soort::Aantal);
    s.treden = ZoekGetal(steek->m_entity_id, {"NumberOfTreads", "NumberOfTread"}, Soort::Aantal);
    s.optrede = ZoekGetal(steek->m_entity_id, {"RiserHeight"}, Soort::Lengte);
    s.aantrede = ZoekGetal(steek->m_entity_id, {"TreadLength"}, Soort::Lengte);
    s.breedte = ZoekGetal(steek->m_entity_id, TrapbreedteNamen(), Soort::Lengte);
    // The attributes only fill gaps that the property sets left, here and for the treads and the
    // tread length below.
    if (!s.optreden && steek->m_NumberOfRisers)
        s.optreden = TIfcGetal{static_cast<double>(steek->m_NumberOfRisers->m_value), id + "NumberOfRisers"};
    if (!s.treden && steek->m_NumberOfTreads)
        s.treden = TIfcGetal{static_cast<double>(steek->m_NumberOfTreads->m_value), id + "NumberOfTreads"};
    const bool metAttribuut = steek->m_RiserHeight && Eindig(steek->m_RiserHeight->m_value);
    if (metAttribuut) {
        // With a height from a property set as well, the attribute is kept beside it in
        // optredeAttribuut, so that a difference between the two remains visible. Without one it
        // becomes the riser height itself.
        const TIfcGetal attribuut{steek->m_RiserHeight->m_value * m_lengte, id + "RiserHeight"};
        if (s.optrede)
            s.optredeAttribuut = attribuut;
        else
            s.optrede = attribuut;
    }
    if (!s.aantrede && steek->m_TreadLength && Eindig(steek->m_TreadLength->m_value))
        s.aantrede = TIfcGetal{steek->m_TreadLength->m_value * m_lengte, id + "TreadLength"};
    return s;
}

void TLezer::LeesTrappen(TIfcModel& model) {
    using Soort = TEigenschap::Soort;
    const auto& entiteiten = m_model->getMapIfcEntities();
    for (const auto& [id, entiteit] : entiteiten) {
        const auto trap = std::dynamic_pointer_cast<IfcStair>(entiteit);
        if (!trap)
            continue;
        // Asked per stair, so that a cancel is noticed within a long list.
        ControleerAfbreken();
        TIfcTrap t;
        t.entiteit = id;
        t.naam = Tekst(trap->m_Name);
        t.bouwlaag = Bouwlaag(id);
        const TPlaats plaats = Plaats(trap);
        t.x = plaats.x;
        t.y = plaats.y;
        t.z = plaats.z;
        // Read once for the stair and used for flights that give no width of their own.
        const auto trapBreedte = ZoekGetal(id, TrapbreedteNamen(), Soort::Lengte);
        // Looks at direct parts only, and among them only at flights; railings, landings and other
        // parts are passed over here.
        if (const auto delen = m_delen.find(id); delen != m_delen.end()) {
            for (const int deel : delen->second) {
                // A lookup by number that may fail is skipped instead of assumed to succeed.
                const auto gevonden = entiteiten.find(deel);
                if (gevonden == entiteiten.end())
                    continue;
                if (const auto steek = std::dynamic_pointer_cast<IfcStairFlight>(gevonden->second)) {
                    t.steken.push_back(LeesSteek(steek));
                    if (!t.steken.back().breedte)
                        t.steken.back().breedte = trapBreedte;
                }
            }
        }
        if (t.steken.empty()) {
            // A stair exported without flights: its own properties stand for one flight.
            t.zonderSteken = true;
            // Gives users of the model at least one entry in `steken`, while zonderSteken shows
            // that it was made up from the stair.
            TIfcSteek s;
            s.entiteit = id;
            s.naam = t.naam;
            s.z = t.z;
            s.optreden = ZoekGetal(id, {"NumberOfRiser", "NumberOfRisers"}, Soort::Aantal);
            s.treden = ZoekGetal(id, {"NumberOfTreads", "NumberOfTread"}, Soort::Aantal);
            s.optrede = ZoekGetal(id, {"RiserHeight"}, Soort::Lengte);
            s.aantrede = ZoekGetal(id, {"TreadLength"}, Soort::Lengte);
            s.breedte = trapBreedte;
            t.steken.push_back(std::move(s));
        }
        // From bottom to top by height, since the file may list the parts in any order; flights at
        // equal height keep that order.
        std::stable_sort(t.steken.begin(), t.steken.end(), [](const TIfcSteek& a, const TIfcSteek& b) { return a.z < b.z; });
        model.trappen.push_back(std::move(t));
    }
}

void TLezer::LeesDeuren(TIfcModel& model) {
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        const auto deur = std::dynamic_pointer_cast<IfcDoor>(entiteit);
        if (!deur)
            continue;
        TIfcDeur d;
        d.entiteit = id;
        d.naam = Tekst(deur->m_Name);
        d.bouwlaag = Bouwlaag(id);
        const TPlaats plaats = Plaats(deur);
        d.x = plaats.x;
        d.y = plaats.y;
        d.z = plaats.z;
        if (deur->m_OverallWidth && Eindig(deur->m_OverallWidth->m_value))
            d.breedte = TIfcGetal{deur->m_OverallWidth->m_value * m_lengte, "#" + std::to_string(id) + " IfcDoor.OverallWidth"};
        // IFC4 puts the operation on the door or its type, IFC2X3 on the door style.
        const std::string eigen = EnumTekst(deur->m_OperationType.get());
        // NOTDEFINED is set aside for the moment, because the door's type may know more.
        if (!eigen.empty() && eigen != "NOTDEFINED" && eigen != "$") {
            d.bediening = eigen;
            d.bedieningBron = "#" + std::to_string(id) + " IfcDoor.OperationType";
        }
        // Asked only if the door itself gave no definite answer, so that a door's own value goes
        // before its type's.
        if (const auto type = m_type.find(id); d.bediening.empty() && type != m_type.end()) {
            const std::string bron = "#" + std::to_string(type->second->m_entity_id) + " ";
            if (const auto doorType = std::dynamic_pointer_cast<IfcDoorType>(type->second)) {
                d.bediening = EnumTekst(doorType->m_OperationType.get());
                d.bedieningBron = bron + "IfcDoorType.OperationType";
            } else if (const auto stijl = std::dynamic_pointer_cast<IfcDoorStyle>(type->second)) {
                d.bediening = EnumTekst(stijl->m_OperationType.get());
                d.bedieningBron = bron + "IfcDoorStyle.OperationType";
            }
        }
        // Neither door nor type gave a value, so the NOTDEFINED set aside above is used after all:
        // the file did say something, and the source shows where.
        if (d.bediening.empty() && !eigen.empty() && eigen != "$") {
            d.bediening = eigen;
            d.bedieningBron = "#" + std::to_string(id) + " IfcDoor.OperationType";
        }
        for (const auto& e : Eigenschappen(id)) {
            if (e.soort == TEigenschap::Soort::Waarheid && ZelfdeNaam(e.naam, "IsExternal") && e.getal != 0.0) {
                d.extern_ = true;
                d.externBron = Bron(e.setEntiteit, e.set, e.naam);
            }
        }
        // Boundaries tell which spaces the door adjoins, and serve as a second source for whether
        // it is external.
        if (const auto grenzen = m_grenzen.find(id); grenzen != m_grenzen.end()) {
            for (const auto& [ruimte, extern_] : grenzen->second) {
                d.ruimtes.push_back(ruimte);
                // An IsExternal property found above keeps its place as the source; the boundary
                // counts only where that was silent.
                if (extern_ && !d.extern_) {
                    d.extern_ = true;
                    d.externBron = "IfcRelSpaceBoundary EXTERNAL";
                }
            }
        }
        model.deuren.push_back(std::move(d));
    }
}

void TLezer::LeesRuimtes(TIfcModel& model) {
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        const auto ruimte = std::dynamic_pointer_cast<IfcSpace>(entiteit);
        if (!ruimte)
            continue;
        TIfcRuimte r;
        r.entiteit = id;
        const std::string naam = Tekst(ruimte->m_Name);
        const std::string lang = Tekst(ruimte->m_LongName);
        // Name and long name are joined when both exist and differ: "0.12" and "Trappenhuis" give
        // "0.12 Trappenhuis". Equal ones are shown once, and an empty one leaves no stray space.
        r.naam = lang.empty() || lang == naam ? naam : naam.empty() ? lang : naam + " " + lang;
        // One match is enough, as exporters differ in which of the three fields holds the kind of
        // room.
        r.isTrappenhuis = IsTrappenhuisNaam(naam) || IsTrappenhuisNaam(lang) || IsTrappenhuisNaam(Tekst(ruimte->m_ObjectType));
        r.bouwlaag = Bouwlaag(id);
        const TPlaats plaats = Plaats(ruimte);
        r.plattegrond = Plattegrond(ruimte);
        // The middle of the outline is preferred, since a placement's origin may lie at a corner
        // or well away from the space. It is the fallback when no outline could be read.
        r.x = r.plattegrond ? (r.plattegrond->minX + r.plattegrond->maxX) / 2.0 : plaats.x;
        r.y = r.plattegrond ? (r.plattegrond->minY + r.plattegrond->maxY) / 2.0 : plaats.y;
        // Also fills in the reason if the area unit had to be assumed.
        r.oppervlakte = Oppervlakte(id, r.oppervlakteReden);
        model.ruimtes.push_back(std::move(r));
    }
}

void TLezer::LeesBordessen(TIfcModel& model) {
    for (const auto& [id, entiteit] : m_model->getMapIfcEntities()) {
        const auto plaat = std::dynamic_pointer_cast<IfcSlab>(entiteit);
        // IFC has no entity of its own for landings: they are slabs with the predefined type
        // LANDING. A slab without that type is left out, whatever its name.
        if (!plaat || !plaat->m_PredefinedType || plaat->m_PredefinedType->m_enum != IfcSlabTypeEnum::ENUM_LANDING)
            continue;
        TIfcBordes b;
        b.entiteit = id;
        b.naam = Tekst(plaat->m_Name);
        const TPlaats plaats = Plaats(plaat);
        b.x = plaats.x;
        b.y = plaats.y;
        b.z = plaats.z;
        // The same rules as for spaces, including the assumption about square millimetres.
        b.oppervlakte = Oppervlakte(id, b.oppervlakteReden);
        model.bordessen.push_back(std::move(b));
    }
}

} // namespace

// Takes the text by value so that Lees can release it halfway; a caller that no longer needs its
// string should move it in to avoid a second copy.
TIfcModel LeesIfcTekst(std::string inhoud, const std::string& bestand, const TIfcLeesopties& opties) {
    TLezer lezer(bestand, opties);
    return lezer.Lees(inhoud);
}

TIfcModel LeesIfcBestand(const std::string& pad, const TIfcLeesopties& opties) {
    std::error_code fout;
    // Follows symbolic links, so a link to an ordinary file is accepted. With an error code it
    // does not throw, and a path whose status cannot be determined is reported as not found.
    const fs::file_status status = fs::status(pad, fout);
    if (!fs::exists(status))
        throw EIfcFout("IFC-bestand niet gevonden: " + pad);
    // A pipe or device could keep the reader waiting for input that never comes.
    if (!fs::is_regular_file(status))
        throw EIfcFout("Geen gewoon bestand: " + pad);
    // Asked after the test for a regular file, as other kinds of file have no meaningful size.
    const std::uintmax_t grootte = fs::file_size(pad, fout);
    if (fout)
        throw EIfcFout("Kan IFC-bestand " + pad + " niet lezen: " + fout.message());
    // Tested before the buffer is allocated, so that an oversized file costs no memory. The
    // division shows whole megabytes, rounded down.
    if (grootte > MaxIfcBestandsgrootte)
        throw EIfcFout("Het IFC-bestand " + pad + " is te groot (" + std::to_string(grootte / (1024 * 1024)) +
                       " MB); Zelk leest bestanden tot " + std::to_string(MaxIfcBestandsgrootte / (1024 * 1024)) +
                       " MB. Exporteer alleen het gebouw met trappen, deuren en ruimtes.");
    // Read here rather than by the library: its own file reading sets the process's locale.
    std::ifstream in(pad, std::ios::binary);
    if (!in)
        throw EIfcFout("Kan IFC-bestand " + pad + " niet openen.");
    // Sized in one go from the file size, which avoids regrowing and copying while reading.
    std::string inhoud(static_cast<size_t>(grootte), '\0');
    in.read(inhoud.data(), static_cast<std::streamsize>(grootte));
    // Binary mode makes the count comparable with the size on disk, without any change to line
    // endings. Fewer bytes, for example because the file was shortened meanwhile, would leave
    // zeros at the end of the text.
    if (in.gcount() != static_cast<std::streamsize>(grootte))
        throw EIfcFout("Kan IFC-bestand " + pad + " niet volledig lezen.");
    // The text is moved, not copied. Messages from here on name the file without its folder, while
    // those above show the full path.
    return LeesIfcTekst(std::move(inhoud), fs::path(pad).filename().string(), opties);
}
