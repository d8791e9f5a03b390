// The manual page of tarvio-drift (section 6, roff), written from the same option table as --help.
#pragma once

#include <string>
#include <string_view>

// `date` as the page's footer shows it ("2026-12-24").
std::string ManPage(std::string_view date);
// Text made safe for roff: backslashes and hyphens escaped, a leading '.' or '\'' not read as a request.
std::string RoffEscape(std::string_view text);
