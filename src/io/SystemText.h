// Text from the system (an error's description, an environment variable)
// as the program's UTF-8, whatever the system's encoding.
#pragma once

#include <string>
#include <string_view>

// Each byte that starts no well-formed UTF-8 character becomes U+FFFD.
std::string SystemText(std::string_view bytes);

// The system's description of an errno value.
std::string SystemReason(int error);
