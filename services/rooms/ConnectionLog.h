#pragma once

#include <cstdio>
#include <string_view>

namespace qv::rooms {

// One line per connection event: UTC time, then what happened ("connect 7 127.0.0.1:50213"). Never a message's
// contents, which hold players' names and pictures.
class ConnectionLog {
public:
    explicit ConnectionLog(std::FILE* output) : output_(output) {}
    void Write(std::string_view line);

private:
    std::FILE* output_;
};

}  // namespace qv::rooms
