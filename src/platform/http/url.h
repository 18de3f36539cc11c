// How file names travel in the addresses of the asset host, whose escapes stand for ISO-8859-1 characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace corvane::Url {

bool IsHttp(std::string_view url);

// Whether a name from outside can only mean one file directly inside a folder.
bool IsPlainFileName(std::string_view name);

// The text after the last "/".
std::string_view LastSegment(std::string_view url);

// Escapes every byte but letters, digits and "-._~".
std::string PercentEncode(std::string_view bytes);
// Escapes a file name as ISO-8859-1, or as UTF-8 if it has characters beyond that set.
std::string EncodeSegment(std::string_view name);

// The names that an escaped path can stand for, the likelier first: its ISO-8859-1 reading and, if it could not have
// been written that way, its UTF-8 reading. A plus sign is a blank.
std::vector<std::string> DecodePath(std::string_view path);

}  // namespace corvane::Url
