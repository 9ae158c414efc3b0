#pragma once
// The entry functions of the fuzz targets. Each takes one input as libFuzzer hands it over and must
// never crash, hang or leak on any input; it returns 0. LibFuzzerMain.cpp wraps one of them per
// fuzzer executable (clang), and the tests replay the committed corpus through them (fuzz/corpus/<name>/).
#include <cstddef>
#include <cstdint>

namespace hl::fuzz {

// A comma-separated table: the loader, every look-up and typed read, and one game table's validation.
int TableLoader(const uint8_t* data, size_t size);
// The level layout contents: sections, road groups, zombie groups and waves, prop lists.
int LevelContent(const uint8_t* data, size_t size);
// A template file: parse, build every template it defines, read every kind of field, destroy.
int TemplateLoader(const uint8_t* data, size_t size);
// A save file. First byte even: the rest is the file as found on disk (Base64 of the cipher text);
// odd: the rest is the document's JSON, enciphered with this installation's key before it is written.
// Then the save data loads it and every accessor reads and changes it.
int SaveLoader(const uint8_t* data, size_t size);

}  // namespace hl::fuzz
