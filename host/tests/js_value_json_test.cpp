#include "platform/jsc/js_value_json.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using fenruda::bridge::Json;
using fenruda::bridge::MessageLimits;
using fenruda::platform::jsc::read_json;
using fenruda::platform::jsc::request_id_of;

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
    const auto reading = read_json(value.get());
    EXPECT_EQ(reading.value, through_text(source)) << source;
    EXPECT_EQ(reading.refusal, "") << source;
  }
}

TEST_F(JsValueJson, KeepsIntegersAsIntegers) {
  auto value = evaluate("({id: 3, count: -2})");
  const auto json = read_json(value.get()).value;
  EXPECT_TRUE(json["id"].is_number_integer());
  EXPECT_TRUE(json["count"].is_number_integer());
  EXPECT_EQ(json["count"].get<int>(), -2);
}

TEST_F(JsValueJson, CarriesAPhotoSizedStringWhole) {
  auto value = evaluate(R"(({cmd: "pictures.put", args: {mime: "image/jpeg", base64: "QUJD".repeat(1000000)}}))");
  const auto json = read_json(value.get()).value;
  const auto& base64 = json["args"]["base64"].get_ref<const std::string&>();
  ASSERT_EQ(base64.size(), 4000000U);
  EXPECT_EQ(base64.substr(0, 8), "QUJDQUJD");
}

// `innermost` wrapped `wraps` times in `open` ... `close`.
std::string nested(const char* innermost, const char* open, const char* close, int wraps) {
  return "(() => { let v = " + std::string(innermost) + "; for (let i = 0; i < " + std::to_string(wraps) +
         "; i++) v = " + open + "v" + close + "; return v; })()";
}

struct DepthCase {
  std::string source;
  bool read;
};

class JsValueJsonDepth : public JsValueJson, public ::testing::WithParamInterface<DepthCase> {};

// The limit counts every object and array, the outermost included, empty ones too.
TEST_P(JsValueJsonDepth, RefusesNestingPastTheLimit) {
  auto value = evaluate(GetParam().source);
  const auto reading = read_json(value.get());
  if (GetParam().read) {
    EXPECT_EQ(reading.refusal, "");
    EXPECT_EQ(reading.value, through_text(GetParam().source));
  } else {
    EXPECT_TRUE(reading.value.is_discarded());
    EXPECT_EQ(reading.refusal, "the request is nested deeper than 64 levels");
  }
}

INSTANTIATE_TEST_SUITE_P(Nesting, JsValueJsonDepth,
                         ::testing::Values(DepthCase{nested("{}", "{o:", "}", 63), true},
                                           DepthCase{nested("{}", "{o:", "}", 64), false},
                                           DepthCase{nested("[]", "[", "]", 63), true},
                                           DepthCase{nested("[]", "[", "]", 64), false},
                                           DepthCase{nested("{a:[]}", "{a:[", "]}", 31), true},
                                           DepthCase{nested("{a:[]}", "{a:[", "]}", 32), false},
                                           DepthCase{nested("{}", "{o:", "}", 50000), false},
                                           DepthCase{"(() => { const o = {}; o.self = o; return o; })()", false},
                                           DepthCase{"(() => { const a = [1]; a.push(a); return a; })()", false}));

struct SizeCase {
  const char* source;
  bool read;
};

// A limit of 20: texts count their bytes (names too), other values one each.
class JsValueJsonSize : public JsValueJson, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(JsValueJsonSize, RefusesValuesPastTheLimit) {
  auto value = evaluate(GetParam().source);
  const auto reading = read_json(value.get(), MessageLimits{.max_depth = 64, .max_bytes = 20});
  if (GetParam().read) {
    EXPECT_EQ(reading.refusal, "") << GetParam().source;
    EXPECT_EQ(reading.value, through_text(GetParam().source)) << GetParam().source;
  } else {
    EXPECT_TRUE(reading.value.is_discarded()) << GetParam().source;
    EXPECT_TRUE(reading.refusal.starts_with("the request is larger than")) << reading.refusal;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, JsValueJsonSize,
                         ::testing::Values(SizeCase{R"("x".repeat(20))", true}, SizeCase{R"("x".repeat(21))", false},
                                           // 1 (object) + 1 (name) + 18
                                           SizeCase{R"(({k: "x".repeat(18)}))", true},
                                           SizeCase{R"(({k: "x".repeat(19)}))", false},
                                           SizeCase{R"(({longer_name: "x".repeat(10)}))", false},
                                           // 1 (array) + 19 items
                                           SizeCase{"Array(19).fill(0)", true}, SizeCase{"Array(20).fill(0)", false},
                                           // Multi-byte text counts its UTF-8 bytes: 6 × 3 + 2.
                                           SizeCase{R"("日本語日本語ab")", true},
                                           SizeCase{R"("日本語日本語abc")", false},
                                           // Left-out members cost nothing, left-out items are nulls.
                                           SizeCase{R"(({a: undefined, b: undefined, c: "x".repeat(16)}))", true},
                                           SizeCase{"[undefined, 1, 2]", true},
                                           // A vast sparse array is refused without walking it.
                                           SizeCase{"new Array(4294967295)", false}));

// An import accepts backups of up to 512 MiB; exporting or writing one must get through.
TEST(MessageLimits, LetABackupTextThrough) {
  EXPECT_GE(MessageLimits{}.max_bytes, std::size_t{512} * 1024 * 1024 + 1024);
}

TEST_F(JsValueJson, ReadsTheIdOfARequestItRefuses) {
  const std::pair<std::string, Json> cases[] = {
      {"({id: 12, cmd: 'x', args: " + nested("{}", "{o:", "}", 100) + "})", 12},
      {"({cmd: 'x', id: 3.5})", 3.5},
      {"({id: '12'})", nullptr},
      {"({})", nullptr},
      {"[12]", nullptr},
      {"12", nullptr},
      {"null", nullptr},
  };
  for (const auto& [source, id] : cases) {
    auto value = evaluate(source);
    EXPECT_EQ(request_id_of(value.get()), id) << source;
  }
}

}  // namespace
