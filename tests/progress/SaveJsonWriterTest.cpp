/*
 * Compares whole output strings, so a change of a single character in the save format shows up
 * here. QuoteText is tried alone on escaping; Write then gets single values, a nested document,
 * and documents that are written and parsed again.
 */
#include "progress/SaveJsonWriter.h"

#include <gtest/gtest.h>

namespace hl {
namespace {
using Json = SaveJsonWriter::Json;

TEST(SaveJsonWriter, EscapesText) {
    struct Case {
        const char* name;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"printable ASCII stays", "Az09 ~!/{}", "\"Az09 ~!/{}\""},
        {"quote and backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
        {"named escapes", "\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
        {"other control characters", std::string("\x01\x1f", 2) + std::string(1, '\0'),
         "\"\\u0001\\u001f\\u0000\""},
        {"delete", "\x7f", "\"\\u007f\""},
        {"Chinese in lower-case hex", "恭喜获得", "\"\\u606d\\u559c\\u83b7\\u5f97\""},
        {"Latin-1 range", "é", "\"\\u00e9\""},
        {"beyond the first plane as two units", "\xF0\x9F\x98\x80", "\"\\ud83d\\ude00\""},
        {"broken UTF-8", "a\xff", "\"a\\ufffd\""},
        {"truncated sequence", "\xe6\x81", "\"\\ufffd\\ufffd\""},
        {"empty", "", "\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveJsonWriter::QuoteText(c.in), c.out) << c.name;
}

TEST(SaveJsonWriter, WritesNumbersInTheirShortForms) {
    struct Case {
        Json value;
        const char* out;
    };
    // Json keeps 0.7f as a double near 0.699999988. Printed at double precision it would show
    // those digits, so the value must be narrowed to 32 bits to come out as 0.7.
    const Case cases[] = {
        {Json(0), "0"},         {Json(-17), "-17"},      {Json(2147483647), "2147483647"},
        {Json(1.0), "1"},                            // a whole float has no decimal point
        {Json(0.7f), "0.7"},    {Json(0.1), "0.1"},  // written as the 32-bit float it stands for
        {Json(-2.5), "-2.5"},   {Json(0.25), "0.25"},    {Json(16777216.0), "16777216"},
        {Json(1e20), "1e+20"},  {Json(1.0e-5), "1e-05"}, {Json(true), "true"},
        {Json(false), "false"}, {Json(), "null"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SaveJsonWriter::Write(c.value), c.out) << c.out;
}

TEST(SaveJsonWriter, KeepsKeyOrderAndWritesNoWhiteSpace) {
    Json doc = Json::parse(R"({ "z": 1, "a": { "y": "文", "b": [1, 2.5] }, "m": false })");
    EXPECT_EQ(SaveJsonWriter::Write(doc), R"({"z":1,"a":{"y":"\u6587","b":[1,2.5]},"m":false})");
}

TEST(SaveJsonWriter, WhatItWritesReadsBackTheSame) {
    Json doc = Json::parse(R"({"n":3,"f":0.3,"t":"a\"\\\n\u00e9\u6587","list":"1|2|3","o":{"x":-1}})");
    Json again = Json::parse(SaveJsonWriter::Write(doc));
    EXPECT_EQ(again["t"], doc["t"]);
    EXPECT_TRUE(again["n"].is_number_integer());
    EXPECT_TRUE(again["f"].is_number_float());
    EXPECT_FLOAT_EQ(again["f"].get<float>(), 0.3f);
    // Covers the members not checked one by one, and shows that a second pass through the writer
    // changes nothing more.
    EXPECT_EQ(SaveJsonWriter::Write(again), SaveJsonWriter::Write(doc));
}

TEST(SaveJsonWriter, WholeFloatReadsBackAsInteger) {
    // The format's known quirk: 1.0 is written 1 and comes back as an integer; the parsed accessors
    // read it as a float again.
    Json again = Json::parse(SaveJsonWriter::Write(Json{{"v", 1.0}}));
    EXPECT_TRUE(again["v"].is_number_integer());
}

}  // namespace
}  // namespace hl
