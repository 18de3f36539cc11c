// The records in which usage is counted and handed to the charts.
#pragma once

#include <string>
#include <vector>

#include "engine/time/date_time.h"

namespace corvane {

// The usage of one day or one month.
struct DateTimeValue {
    corvane::DateTime DateTime;
    float Value = 0;
};

template <class T>
struct KeyValue {
    std::string Key;
    T Value{};
};

template <class T>
struct KeyValueList {
    std::string Key;
    std::vector<T> KeyValueData;
};

using KeyIntegerValue = KeyValue<int>;  // How often an item was chosen.
using KeyFloatValue = KeyValue<float>;  // An item's share, in percent.
using KeyIntegerValueList = KeyValueList<KeyIntegerValue>;
using KeyFloatValueList = KeyValueList<KeyFloatValue>;             // Of one model variant.
using WrappedKeyFloatValueList = KeyValueList<KeyFloatValueList>;  // Of one vehicle.

}  // namespace corvane
