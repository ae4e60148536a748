#pragma once
// A message sink for programs without a window: every message box text goes to standard
// output in UTF-8, its line breaks as they are and a line end after it, and every question
// is answered with Yes (OK where there is no Yes).

#include "platform/core/MessageSink.h"

#include <cstdio>

namespace platform {

class StdoutMessageSink : public platform::MessageSink {
public:
    explicit StdoutMessageSink(std::FILE* out = stdout) : out_(out) {}

    int ShowMessage(const CString& text, const CString& caption, UINT type) override;
    void Beep(UINT) override {}

private:
    std::FILE* out_;
};

} // namespace platform
