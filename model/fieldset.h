/*
 * Holds a set of field indices as one bit per field in a single byte, usable in constant
 * expressions. Inserting and combining sets work on the bits, while iteration walks the indices
 * from 0 up and stops at those whose bit is set. Two sets are equal when their bits are.
 */
#pragma once

#include "parameterfields.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>

// A set of the window's fields, by index (parameterfields.h). Iteration runs in
// index order, the order in which messages name fields.
class FieldSet {
public:
    // Carries its own copy of the bits, so a field inserted after begin() is not visited, and an
    // iterator from before the insertion no longer equals the new end().
    class Iterator {
    public:
        using value_type = std::size_t;
        using difference_type = std::ptrdiff_t;

        constexpr Iterator() = default;
        constexpr Iterator(std::uint8_t bits, std::size_t field)
            : m_bits(bits)
            , m_field(field)
        {
            skipAbsent();
        }
        constexpr std::size_t operator*() const { return m_field; }
        constexpr Iterator& operator++()
        {
            ++m_field;
            skipAbsent();
            return *this;
        }
        constexpr Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

    private:
        // Moves to the next member, or to parameterFieldCount, which is where end() stands. For
        // {R25, Rs} the bits are 0b1001: the walk starts at 0, the increment to 1 skips on to 3,
        // and the next one runs from 4 to 7.
        constexpr void skipAbsent()
        {
            while (m_field < parameterFieldCount && !(m_bits & (1u << m_field)))
                ++m_field;
        }
        std::uint8_t m_bits = 0;
        std::size_t m_field = parameterFieldCount;
    };

    constexpr FieldSet() = default;
    constexpr FieldSet(std::initializer_list<std::size_t> fields)
    {
        for (const std::size_t f : fields)
            insert(f);
    }

    // The index must be below parameterFieldCount: bit 7 would fit the byte but stay unseen by
    // size() and iteration, and the cast drops bit 8.
    constexpr void insert(std::size_t field) { m_bits |= static_cast<std::uint8_t>(1u << field); }
    constexpr bool contains(std::size_t field) const { return m_bits & (1u << field); }
    constexpr bool empty() const { return m_bits == 0; }
    constexpr std::size_t size() const
    {
        std::size_t n = 0;
        for (std::size_t f = 0; f < parameterFieldCount; ++f)
            n += contains(f) ? 1 : 0;
        return n;
    }
    // On an empty set this gives parameterFieldCount, which indexes no field, so check empty()
    // first.
    constexpr std::size_t front() const { return *begin(); }

    constexpr Iterator begin() const { return {m_bits, 0}; }
    constexpr Iterator end() const { return {m_bits, parameterFieldCount}; }

    constexpr FieldSet operator|(FieldSet other) const { return fromBits(m_bits | other.m_bits); }
    constexpr FieldSet operator&(FieldSet other) const { return fromBits(m_bits & other.m_bits); }
    constexpr FieldSet& operator|=(FieldSet other) { return *this = *this | other; }
    friend constexpr bool operator==(FieldSet, FieldSet) = default;

private:
    static constexpr FieldSet fromBits(unsigned bits)
    {
        FieldSet s;
        s.m_bits = static_cast<std::uint8_t>(bits);
        return s;
    }
    std::uint8_t m_bits = 0;
};

static_assert(std::forward_iterator<FieldSet::Iterator>);
