#include "platform/jsc/js_value_json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fenruda::bridge::Json;
using fenruda::platform::jsc::json_of;

struct Unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};

class JsValueJson : public ::testing::Test {
 protected:
  std::unique_ptr<JSCContext, Unref> context_{jsc_context_new()};

  std::unique_ptr<JSCValue, Unref> evaluate(const std::string& source) {
    return std::unique_ptr<JSCValue, Unref>(jsc_context_evaluate(context_.get(), source.c_str(), -1));
  }

  // What the page's value read as text and parsed would give.
  Json through_text(const std::string& source) {
    auto text = evaluate("JSON.stringify(" + source + ")");
    g_autofree char* json = jsc_value_to_string(text.get());
    return Json::parse(json);
  }
};

// Every value the page sends must read the same as it did through JSON text.
TEST_F(JsValueJson, ReadsPlainDataAsJsonTextWould) {
  const char* sources[] = {
      R"(({id: 7, cmd: "store.commit", args: {set: {a: "1", "b/2026-01-01": "{\"x\":1}"}, remove: ["c"]}}))",
      R"(({text: "Crème brûlée & \"quotes\" \\ \n tab\t 🥑 日本", empty: ""}))",
      R"(({zero: 0, minusZero: -0, whole: 42, negative: -3, fraction: 2.5, big: 1e21, small: 1e-7, max: 9007199254740991}))",
      R"(({notNumbers: [NaN, Infinity, -Infinity], inObject: {n: NaN}}))",
      R"(({gone: undefined, fn: function () {}, kept: null, list: [undefined, function () {}, 1]}))",
      R"(({yes: true, no: false, nested: [[1, [2, [3]]], {}], none: []}))",
      R"(([1, "two", {three: 3}]))",
      R"("just a string")",
      R"(12.75)",
  };
  for (const char* source : sources) {
    auto value = evaluate(source);
    EXPECT_EQ(json_of(value.get()), through_text(source)) << source;
  }
}

TEST_F(JsValueJson, KeepsIntegersAsIntegers) {
  auto value = evaluate("({id: 3, count: -2})");
  const auto json = json_of(value.get());
  EXPECT_TRUE(json["id"].is_number_integer());
  EXPECT_TRUE(json["count"].is_number_integer());
  EXPECT_EQ(json["count"].get<int>(), -2);
}

TEST_F(JsValueJson, CarriesAPhotoSizedStringWhole) {
  auto value = evaluate(R"(({cmd: "pictures.put", args: {mime: "image/jpeg", base64: "QUJD".repeat(1000000)}}))");
  const auto json = json_of(value.get());
  const auto& base64 = json["args"]["base64"].get_ref<const std::string&>();
  ASSERT_EQ(base64.size(), 4000000U);
  EXPECT_EQ(base64.substr(0, 8), "QUJDQUJD");
}

// A cycle or absurd nesting is not plain data: the dispatcher then answers a bad request.
TEST_F(JsValueJson, RefusesCyclesAndDeepNesting) {
  const char* sources[] = {
      "(() => { const o = {}; o.self = o; return o; })()",
      "(() => { let o = {}; for (let i = 0; i < 100; i++) o = {o}; return o; })()",
      "(() => { let a = []; for (let i = 0; i < 100; i++) a = [a]; return a; })()",
  };
  for (const char* source : sources) {
    auto value = evaluate(source);
    EXPECT_TRUE(json_of(value.get()).is_discarded()) << source;
  }
}

}  // namespace
