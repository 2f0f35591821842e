#pragma once

#include <jsc/jsc.h>

#include <string>

#include "bridge/message_limits.hpp"
#include "bridge/responder.hpp"

namespace fenruda::platform::jsc {

// A page value read as JSON, or why it was not.
struct Reading {
  bridge::Json value;   // discarded when refused
  std::string refusal;  // empty when read
};

// Plain data (objects, arrays, strings, numbers, booleans, null) as JSON.stringify and a JSON parse would give it, read
// straight from the JavaScript value: a photo of megabytes then crosses as one
// string copy instead of being escaped to text and scanned back. Properties
// that JSON leaves out (undefined, functions, symbols) are left out; NaN and
// infinities become null. Reading stops at the first limit passed (a cycle is
// too deep), so an oversized value costs no more than the limit.
Reading read_json(JSCValue* value, const bridge::MessageLimits& limits = {});

// The `id` of a request value, read without touching the rest, so a refused
// request can still be answered to its sender; null when there is none.
bridge::Json request_id_of(JSCValue* value);

}  // namespace fenruda::platform::jsc
