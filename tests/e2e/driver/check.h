// What a case checks. `expect` records a failure and lets the case go on;
// `require` stops the case when what follows would make no sense without it.
#pragma once

#include <source_location>
#include <string_view>

namespace e2e {

void expect(bool ok, std::string_view what,
            std::source_location where = std::source_location::current());
void require(bool ok, std::string_view what,
             std::source_location where = std::source_location::current());

// Thrown by `require`; the runner reports the case as failed.
struct CaseStopped {};

int failureCount();

}  // namespace e2e
