#pragma once
// A dictionary that authored data can hold, stored as two parallel lists of keys and values: the
// engine's, which keeps the pairs in their authored order and fails on lists of different lengths
// or a repeated key when loaded.
#include "engine/assets/SerializedDictionary.h"

namespace Tolvek::Variable {

template <typename TKey, typename TValue>
using SerializedDictionary = engine::SerializedDictionary<TKey, TValue>;

}  // namespace Tolvek::Variable
