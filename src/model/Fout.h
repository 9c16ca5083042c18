// Common base of every error the core raises, so that a command in the window or the
// command-line tool can catch one type and show its message.
#pragma once

#include <stdexcept>
#include <string>

class EZelkFout : public std::runtime_error {
public:
    explicit EZelkFout(const std::string& bericht) : std::runtime_error(bericht) {}
};
