#pragma once

#include <boost/describe/class.hpp>

#include "Vornhollow/Scripts/model/vo/Currency.h"

namespace Vornhollow {

/// An amount of one currency: every price, reward and cost travels as one. Gem amounts are whole numbers.
struct CurrencyData {
    Currency type = Currency::HARD;
    float value = 0;

    CurrencyData() = default;
    CurrencyData(Currency type, float value) : type(type), value(value) {}

    static CurrencyData HC(int total) { return {Currency::HARD, static_cast<float>(total)}; }
    static CurrencyData SC(int total) { return {Currency::SOFT, static_cast<float>(total)}; }

    bool operator==(const CurrencyData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CurrencyData, (), (type, value))

}  // namespace Vornhollow
