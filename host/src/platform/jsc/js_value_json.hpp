#pragma once

#include <jsc/jsc.h>

#include "bridge/responder.hpp"

namespace fenruda::platform::jsc {

// Plain data (objects, arrays, strings, numbers, booleans, null) as JSON.stringify and a JSON parse would give it, read
// straight from the JavaScript value: a photo of megabytes then crosses as one
// string copy instead of being escaped to text and scanned back. Properties
// that JSON leaves out (undefined, functions, symbols) are left out; NaN and
// infinities become null. A value nested deeper than `max_depth` (or a cycle)
// gives a discarded value, which the dispatcher answers as a bad request.
bridge::Json json_of(JSCValue* value, int max_depth = 64);

}  // namespace fenruda::platform::jsc
