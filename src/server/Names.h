#pragma once

#include <string>
#include <string_view>

namespace pixtarn::server {

/// Whether the bytes are 1 to 32 characters of valid UTF-8 without a control character. Every stored name is, also
/// one registered before the rules below, so this is all that a login asks of a name.
[[nodiscard]] bool isWellFormedName(std::string_view name);

/// Whether a new account may take the name: it is well formed, holds a visible character, has no blank at either end,
/// and nothing that draws differently from what it says or draws nothing: no format character (zero-width ones,
/// direction overrides, the byte-order mark), line or paragraph separator, private-use or unassigned code point.
[[nodiscard]] bool isValidNewName(std::string_view name);

/// The form in which names are told apart, so that "alice", "Alice" and a full-width "alice" are one name: NFKC with
/// case folding, which also drops the characters that draw nothing. Takes a well-formed name.
[[nodiscard]] std::string nameKey(std::string_view name);

}  // namespace pixtarn::server
