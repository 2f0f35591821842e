#include "platform/jsc/js_value_json.hpp"

#include <glib.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace fenruda::platform::jsc {
namespace {

using bridge::Json;

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using ValuePtr = std::unique_ptr<JSCValue, Unref>;

// Kept as JSON text would read them back: whole numbers as integers.
Json number_of(double number) {
  if (!std::isfinite(number)) return nullptr;
  constexpr double kExactLimit = 9007199254740992.0;  // 2^53
  if (std::trunc(number) == number && std::fabs(number) < kExactLimit) {
    if (number >= 0) return static_cast<std::uint64_t>(number);
    return static_cast<std::int64_t>(number);
  }
  return number;
}

std::string text_of(JSCValue* value) {
  g_autofree char* text = jsc_value_to_string(value);
  return text != nullptr ? std::string(text) : std::string();
}

bool is_left_out(JSCValue* value) {
  return jsc_value_is_undefined(value) || jsc_value_is_function(value);
}

// Empty when the value is nested too deeply to be plain data.
std::optional<Json> convert(JSCValue* value, int depth_left);

std::optional<Json> convert_array(JSCValue* array, int depth_left) {
  ValuePtr length_value(jsc_value_object_get_property(array, "length"));
  const auto length = static_cast<guint>(jsc_value_to_int32(length_value.get()));
  Json items = Json::array();
  for (guint index = 0; index < length; ++index) {
    ValuePtr item(jsc_value_object_get_property_at_index(array, index));
    if (is_left_out(item.get())) {
      items.push_back(nullptr);
      continue;
    }
    auto converted = convert(item.get(), depth_left - 1);
    if (!converted) return std::nullopt;
    items.push_back(std::move(*converted));
  }
  return items;
}

std::optional<Json> convert_object(JSCValue* object, int depth_left) {
  Json members = Json::object();
  g_auto(GStrv) names = jsc_value_object_enumerate_properties(object);
  for (auto* name = names; name != nullptr && *name != nullptr; ++name) {
    ValuePtr member(jsc_value_object_get_property(object, *name));
    if (is_left_out(member.get())) continue;
    auto converted = convert(member.get(), depth_left - 1);
    if (!converted) return std::nullopt;
    members[*name] = std::move(*converted);
  }
  return members;
}

std::optional<Json> convert(JSCValue* value, int depth_left) {
  if (depth_left < 0) return std::nullopt;
  if (jsc_value_is_null(value) || jsc_value_is_undefined(value)) return Json(nullptr);
  if (jsc_value_is_boolean(value)) return Json(jsc_value_to_boolean(value) != FALSE);
  if (jsc_value_is_number(value)) return number_of(jsc_value_to_double(value));
  if (jsc_value_is_string(value)) return Json(text_of(value));
  if (jsc_value_is_array(value)) return convert_array(value, depth_left);
  if (jsc_value_is_object(value)) return convert_object(value, depth_left);
  return Json(nullptr);
}

}  // namespace

bridge::Json json_of(JSCValue* value, int max_depth) {
  auto converted = convert(value, max_depth);
  return converted ? std::move(*converted) : Json(Json::value_t::discarded);
}

}  // namespace fenruda::platform::jsc
