/*
 * Converts a JavaScriptCore value into bridge::Json by walking it directly. A Reader keeps a
 * running byte count and checks nesting depth against the MessageLimits. Scalars and containers
 * count one each, strings count their byte length, and object keys count their name length.
 * read_json runs one Reader from depth zero and returns either the value or a discarded Json with
 * the refusal the Reader recorded. request_id_of reads only the id property and uses the same
 * number conversion.
 */
#include "platform/jsc/js_value_json.hpp"

#include <glib.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace fenruda::platform::jsc {
namespace {

using bridge::Json;

// Each property fetch returns a new reference, which this deleter releases.
struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
using ValuePtr = std::unique_ptr<JSCValue, Unref>;

// Kept as JSON text would read them back: whole numbers as integers.
Json number_of(double number) {
  // NaN and the infinities become null, as JSON.stringify writes them.
  if (!std::isfinite(number)) return nullptr;
  constexpr double kExactLimit = 9007199254740992.0;  // 2^53
  // Example: 3.0 becomes unsigned 3 and -2.0 becomes signed -2. 2.5 and 1e20, which is beyond
  // 2^53, stay doubles.
  if (std::trunc(number) == number && std::fabs(number) < kExactLimit) {
    if (number >= 0) return static_cast<std::uint64_t>(number);
    return static_cast<std::int64_t>(number);
  }
  return number;
}

std::string text_of(JSCValue* value) {
  g_autofree char* text = jsc_value_to_string(value);
  // A null string from JavaScriptCore reads as empty.
  return text != nullptr ? std::string(text) : std::string();
}

bool is_left_out(JSCValue* value) {
  // In arrays such values become null (read_array); in objects the member is skipped
  // (read_object).
  return jsc_value_is_undefined(value) || jsc_value_is_function(value);
}

// One walk over a value, keeping count of its size against the limits.
class Reader {
 public:
  explicit Reader(const bridge::MessageLimits& limits) : limits_(limits) {}

  // `depth` is the number of objects and arrays around `value`. Empty once a
  // limit is passed; take_refusal() then says which.
  std::optional<Json> read(JSCValue* value, int depth) {
    // An undefined value at the top or inside an array becomes null.
    if (jsc_value_is_null(value) || jsc_value_is_undefined(value)) return scalar(Json(nullptr));
    if (jsc_value_is_boolean(value)) return scalar(Json(jsc_value_to_boolean(value) != FALSE));
    if (jsc_value_is_number(value)) return scalar(number_of(jsc_value_to_double(value)));
    if (jsc_value_is_string(value)) {
      auto text = text_of(value);
      // The count is in UTF-8 bytes, so "héllo" counts 6.
      if (!count(text.size())) return std::nullopt;
      return Json(std::move(text));
    }
    // Any value that is neither an array nor an object becomes null and counts one.
    if (!jsc_value_is_array(value) && !jsc_value_is_object(value)) return scalar(Json(nullptr));
    // Example: with max_depth 2, an object holding an array is accepted, but a third nested level
    // gives 3 > 2 and is refused. A cycle nests without end, so it stops here.
    if (depth + 1 > limits_.max_depth) {
      refusal_ = bridge::too_deep_message(limits_);
      return std::nullopt;
    }
    if (!count(1)) return std::nullopt;
    return jsc_value_is_array(value) ? read_array(value, depth + 1) : read_object(value, depth + 1);
  }

  std::string take_refusal() { return std::move(refusal_); }

 private:
  std::optional<Json> scalar(Json value) {
    if (!count(1)) return std::nullopt;
    return value;
  }

  bool count(std::size_t bytes) {
    // Written as a subtraction so size_ + bytes cannot overflow. size_ never exceeds max_bytes, so
    // the subtraction cannot wrap. Example: max 100, size_ 98, 3 bytes: 3 > 2, so the value is
    // refused.
    if (bytes > limits_.max_bytes - size_) {
      refusal_ = bridge::too_large_message(limits_);
      return false;
    }
    size_ += bytes;
    return true;
  }

  std::optional<Json> read_array(JSCValue* array, int depth) {
    ValuePtr length_value(jsc_value_object_get_property(array, "length"));
    const double length = jsc_value_to_double(length_value.get());
    // Every item counts at least one: a huge (even sparse) array is refused
    // before it is walked.
    if (!(length >= 0) || length > static_cast<double>(limits_.max_bytes - size_)) {
      refusal_ = bridge::too_large_message(limits_);
      return std::nullopt;
    }
    const auto items_count = static_cast<guint>(length);
    Json items = Json::array();
    for (guint index = 0; index < items_count; ++index) {
      ValuePtr item(jsc_value_object_get_property_at_index(array, index));
      // Holes, undefined and functions become null items, each counting one.
      auto converted = is_left_out(item.get()) ? scalar(Json(nullptr)) : read(item.get(), depth);
      if (!converted) return std::nullopt;
      items.push_back(std::move(*converted));
    }
    return items;
  }

  std::optional<Json> read_object(JSCValue* object, int depth) {
    Json members = Json::object();
    g_auto(GStrv) names = jsc_value_object_enumerate_properties(object);
    // The vector may be null when there are no properties, which the loop guards against.
    for (auto* name = names; name != nullptr && *name != nullptr; ++name) {
      ValuePtr member(jsc_value_object_get_property(object, *name));
      if (is_left_out(member.get())) continue;
      // The key is counted here; the value counts itself inside read().
      if (!count(std::char_traits<char>::length(*name))) return std::nullopt;
      auto converted = read(member.get(), depth);
      if (!converted) return std::nullopt;
      members[*name] = std::move(*converted);
    }
    return members;
  }

  const bridge::MessageLimits& limits_;
  std::size_t size_ = 0;
  std::string refusal_;
};

}  // namespace

Reading read_json(JSCValue* value, const bridge::MessageLimits& limits) {
  Reader reader(limits);
  auto converted = reader.read(value, 0);
  // A refused value is returned as a discarded Json together with the text saying which limit was
  // passed.
  if (!converted) return {Json(Json::value_t::discarded), reader.take_refusal()};
  return {std::move(*converted), {}};
}

bridge::Json request_id_of(JSCValue* value) {
  // Arrays are objects in JavaScript, so they are excluded by name.
  if (!jsc_value_is_object(value) || jsc_value_is_array(value)) return nullptr;
  ValuePtr id(jsc_value_object_get_property(value, "id"));
  // A missing or non-numeric id gives null.
  if (!jsc_value_is_number(id.get())) return nullptr;
  return number_of(jsc_value_to_double(id.get()));
}

}  // namespace fenruda::platform::jsc
