// The capacity rules of a stairwell floor under both calculation methods. Factors are kept
// in tenths so that the decimal width products stay exact (22.5 -> 225).
#include "calc/Breedteproduct.h"
#include "model/Gebouw.h"

namespace {

// Both fields are in tenths, the unit Breedteproduct takes as factorTienden. The step value is
// stored beside the minute value instead of being halved from it, since the two do not always
// differ by exactly two.
struct Deurfactor {
    std::int32_t perMinuutTienden;
    std::int32_t perTijdstapTienden;
};

// The order of the tests sets the priority: Nen6089 returns before the door's own properties are
// looked at, and an opening angle of 1 outranks the single or double door distinction.
Deurfactor DeurfactorVoor(std::uint8_t methode, std::uint8_t enkeleDeur, std::uint8_t openingshoek) {
    if (methode == rekenmethode::Nen6089)
        return {900, 450};
    if (openingshoek == 1) // ">= 135": 67 per step, not 67.5
        return {1350, 670};
    if (enkeleDeur == 0)
        return {1100, 550};
    return {900, 450};
}

} // namespace

// The fraction is dropped, not rounded: 0.85 m at factor 900 is 76.5 and gives 76.
std::int32_t TTrapVerdDefinitie::DCDeurPerMinuut() const {
    return Breedteproduct(m_deurbreedte,
                          DeurfactorVoor(RekenMethode(), m_enkeleDeur, m_openingshoek).perMinuutTienden);
}

// Truncated from its own factor, so twice this value can fall below the minute value: 1.30 m at 90
// and 45 gives 117 per minute but 58 per step.
std::int32_t TTrapVerdDefinitie::DCDeurPerTijdstap() const {
    return Breedteproduct(m_deurbreedte,
                          DeurfactorVoor(RekenMethode(), m_enkeleDeur, m_openingshoek).perTijdstapTienden);
}

// On floor 0 the stair width field holds the width of the exit door, so that is the width
// multiplied here.
std::int32_t TTrappenhuisDefinitie::DCUitgangPerMinuut() const {
    const Deurfactor factor =
        DeurfactorVoor(m_gebouw->RekenMethode(), m_enkeleDeurUitgang, m_openingshoekUitgang);
    return Breedteproduct(Verdieping(0).Trapbreedte(), factor.perMinuutTienden);
}

// Takes the width from the floor it is called on, so it describes the exit only when called on
// floor 0; door type and opening angle come from the stairwell.
std::int32_t TTrapVerdDefinitie::DCUitgangPerTijdstap() const {
    const Deurfactor factor = DeurfactorVoor(RekenMethode(), m_trappenhuis->EnkeleDeurUitgang(),
                                             m_trappenhuis->OpeningshoekUitgang());
    return Breedteproduct(m_trapbreedte, factor.perTijdstapTienden);
}

// Nen6089 with BBKolomAB 0 gives a fixed 25 whatever the width, and otherwise uses m_trapbreedte.
// The other method works from m_aantrede and doubles the factor when HoogteVerschilTrap is 0.
std::int32_t TTrapVerdDefinitie::DCTrapPerMinuut() const {
    if (RekenMethode() == rekenmethode::Nen6089)
        return m_trappenhuis->BBKolomAB() == 0 ? 25 : Breedteproduct(m_trapbreedte, 450);
    return Breedteproduct(m_aantrede, m_trappenhuis->HoogteVerschilTrap() == 0 ? 900 : 450);
}

std::int32_t TTrapVerdDefinitie::DCTrapPerTijdstap() const {
    if (RekenMethode() == rekenmethode::Nen6089)
        return m_trappenhuis->BBKolomAB() == 0 ? 12 : Breedteproduct(m_trapbreedte, 220);
    return Breedteproduct(m_aantrede, m_trappenhuis->HoogteVerschilTrap() == 0 ? 450 : 225);
}

// Same comparison as in OCBovenbordes, but without writing the flag, so it can be asked on a const
// floor. Both sides stay unrounded: with 25 per minute the limit is 37.5, which 9.5 m² (38)
// exceeds and 9.25 m² (37) does not.
bool TTrapVerdDefinitie::IsBovenbordesBeperkt() const {
    if (RekenMethode() != rekenmethode::Nen6089 || m_isBeganeGrond)
        return false;
    const double a = m_oppBovenBordes / 0.25;
    const double s = DCTrapPerMinuut() * 1.5;
    return a > s;
}

// Besides returning the capacity this records in m_bovenbordesBeperkt whether the stair set it.
// The flag is cleared first, so that a result from earlier input or another method does not
// linger.
std::int32_t TTrapVerdDefinitie::OCBovenbordes() {
    m_bovenbordesBeperkt = false;
    const double a = m_oppBovenBordes / 0.25;
    if (RekenMethode() == rekenmethode::Nen6089) {
        const double s = DCTrapPerMinuut() * 1.5;
        if (a > s && !m_isBeganeGrond) {
            m_bovenbordesBeperkt = true;
            return Afkappen(s);
        }
    }
    return Afkappen(a);
}

std::int32_t TTrapVerdDefinitie::OCTrapMiddenbordes() const {
    double x;
    if (RekenMethode() == rekenmethode::Nen6089) {
        if (m_trappenhuis->BBKolomAB() == 0)
            x = m_aantalTreden * 0.5;
        else
            x = 0.9 * m_trapbreedte * m_aantalTreden;
    } else if (BreedteHoogstens(m_trapbreedte, 110)) {
        // The regulation counts half a person per tread for a stair no wider than 1,10 m,
        // 1,10 m itself included: the most common width must not get the wider stair's share.
        x = m_aantalTreden * 0.5;
    } else {
        // The choice of formula above looks at m_trapbreedte, whereas the share itself is computed
        // from m_aantrede.
        x = 0.9 * m_aantrede * m_aantalTreden;
    }
    // Landing and stair are added before truncating, so their fractions count together: 1.2 m²
    // (4.8) and 15 treads at a half (7.5) make 12, where truncating each apart would give 11.
    return Afkappen(m_oppMiddenBordes / 0.25 + x);
}
