#include "circuitfailure.h"

#include "circuitmodel.h"
#include "parameterfields.h"

#include <cmath>

namespace {

bool positiveFinite(double v) { return std::isfinite(v) && v > 0; }

constexpr std::uint8_t bit(std::size_t fieldIndex)
{
    return static_cast<std::uint8_t>(1u << fieldIndex);
}

Failure failure(FailureCause cause, std::uint8_t fields = 0) { return {cause, fields}; }

} // namespace

std::optional<Failure> resistanceFailure(const CircuitParameters& p, Kelvin absolute)
{
    const Ohm r = thermistorResistance(p, absolute);
    if (positiveFinite(r))
        return std::nullopt;
    if (!(p.R25 > 0))
        return failure(FailureCause::R25NotPositive, bit(field::R25));
    if (r == 0)
        return failure(FailureCause::ResistanceUnderflow, bit(field::B));
    return failure(FailureCause::ResistanceOverflow, bit(field::B) | bit(field::R25));
}

std::optional<Failure> frequencyFailure(const CircuitParameters& p, Kelvin absolute)
{
    const Ohm r = thermistorResistance(p, absolute);
    if (positiveFinite(oscillatorFrequency(p, r)))
        return std::nullopt;
    if (!std::isfinite(r))
        return resistanceFailure(p, absolute);
    std::uint8_t zero = 0;
    if (p.C == 0)
        zero |= bit(field::C);
    if (p.K == 0)
        zero |= bit(field::K);
    if (zero)
        return failure(FailureCause::FrequencyInfinite, zero);
    std::uint8_t shorted = 0;
    if (p.Rp == 0)
        shorted |= bit(field::Rp);
    if (r + p.Rs == 0)
        shorted |= bit(field::Rs);
    if ((r + p.Rs) + p.Rp == 0)
        shorted |= bit(field::Rs) | bit(field::Rp);
    if (shorted)
        return failure(FailureCause::NetworkShorted, shorted);
    std::uint8_t negative = 0;
    const struct {
        double value;
        std::size_t field;
    } signs[] = {{p.R25, field::R25},
                 {p.Rs, field::Rs},
                 {p.Rp, field::Rp},
                 {p.C, field::C},
                 {p.K, field::K}};
    for (const auto& s : signs)
        if (s.value < 0)
            negative |= bit(s.field);
    if (negative)
        return failure(FailureCause::NegativeParameter, negative);
    return failure(FailureCause::BeyondDoubleRange);
}

std::optional<Failure> resolutionFailure(const CircuitParameters& p, Celsius temperature)
{
    if (positiveFinite(temperatureResolution(p, temperature)))
        return std::nullopt;
    // The same two samples the resolution takes: the absolute temperature first.
    const Kelvin absolute = temperature + kelvinAtZeroCelsius;
    if (auto f = frequencyFailure(p, absolute))
        return f;
    if (auto f = frequencyFailure(p, absolute + resolutionStep))
        return f;
    if (std::isinf(p.frequencyStep))
        return failure(FailureCause::FrequencyStepInfinite, bit(field::N));
    if (p.frequencyStep < 0)
        return failure(FailureCause::FrequencyStepNegative, bit(field::N));
    const Hertz f1 = oscillatorFrequency(p, thermistorResistance(p, absolute));
    const Hertz f2 = oscillatorFrequency(p, thermistorResistance(p, absolute + resolutionStep));
    if (f2 == f1)
        return p.B == 0 ? failure(FailureCause::BZero, bit(field::B))
                        : failure(FailureCause::FrequencyConstant);
    if (f2 < f1)
        return p.B < 0 ? failure(FailureCause::BNegative, bit(field::B))
                       : failure(FailureCause::FrequencyFalls);
    return failure(FailureCause::BeyondDoubleRange);
}
